/*
 * Supplies the part of a social row that tells what a master, apprentice or fellow apprentice is
 * to the player. The base's RefreshUI takes the shared columns from GetFace, then draws the
 * relation word or clears it when no record is bound.
 */
#include "gameCore/views/social/MentorListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "gameCore/views/social/SocialView.h"

namespace game {

DAVO_COMPONENT(MentorListItem, SocialListItem);

const std::array<std::string, 3> MentorListItem::MenuNames{"查看", "组队", "私聊"};
// The position is the member type, so the order must not change: type 1 reads "师傅", and type 3 is
// past the end and reads as empty.
const std::array<std::string_view, 3> MentorListItem::REL_NAME{"徒弟", "师傅", "同门"};

std::optional<SocialListItem::Face> MentorListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    return Face{record->dw_role_id, record->eClass, record->byLevel, record->bySex, record->bOnline != 0};
}

void MentorListItem::DrawOwnColumns(bool online) {
    const auto record = data();
    // The member type comes from the wire: one without a word shows none.
    const std::string_view relation = record->eMemberType < REL_NAME.size() ? REL_NAME[record->eMemberType] : "";
    ShowColumn(roleRel.Get(), relation, SocialView::DefaultMentorShipColor, online);
}

void MentorListItem::ClearOwnColumns() {
    if (roleRel) roleRel->SetText("");
    if (hadPass) hadPass->SetShown(false);
}

void MentorListItem::OnMenuClicked(std::int32_t menuIndex, std::string_view /*menuName*/, const std::any& context) {
    // All three entries are shared ones, so the index goes on unchanged; a context without a
    // record does nothing.
    if (const auto member = MenuRecord(context)) RunCommonMenu(menuIndex, member->dw_role_id);
}

}  // namespace game
