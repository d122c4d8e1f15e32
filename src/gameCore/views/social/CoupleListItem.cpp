#include "gameCore/views/social/CoupleListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/views/social/BrotherListItem.h"
#include "gameCore/views/social/SocialView.h"

namespace game {

DAVO_COMPONENT(CoupleListItem, SocialListItem);

const std::array<std::string, 4> CoupleListItem::MenuNames{"查看", "组队", "私聊", "踢出"};
const std::array<std::string_view, 2> CoupleListItem::REL_NAMES{"老婆", "老公"};

std::optional<SocialListItem::Face> CoupleListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    return Face{record->dwFriendID, record->eClassType, record->nLevel, record->bySex, record->bOnline != 0};
}

void CoupleListItem::DrawOwnColumns(bool online) {
    const auto record = data();
    // The sex comes from the wire: one without a word shows none.
    const std::string_view relation = record->bySex < REL_NAMES.size() ? REL_NAMES[record->bySex] : "";
    ShowColumn(roleRel.Get(), relation, SocialView::DefaultMentorShipColor, online);
    ShowColumn(rfrival.Get(), std::to_string(record->dwFriVal), SocialView::DefaultFrivalColor, online);
}

void CoupleListItem::ClearOwnColumns() {
    if (roleRel) roleRel->SetText("");
    if (rfrival) rfrival->SetText("");
}

void CoupleListItem::OnMenuClicked(std::int32_t menuIndex, std::string_view /*menuName*/, const std::any& context) {
    // The script module casts out a spouse by the same entry as a brother.
    if (const auto spouse = MenuRecord(context)) BrotherListItem::RunKinMenu(menuIndex, spouse->dwFriendID);
}

}  // namespace game
