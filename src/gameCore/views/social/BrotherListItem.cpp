/*
 * Fills a brother's row and runs its menu. GetFace supplies the shared columns and DrawOwnColumns
 * the description and brotherhood value. A menu choice passes through OnMenuClicked to RunKinMenu,
 * which handles the kick and leaves the other entries to the common menu.
 */
#include "gameCore/views/social/BrotherListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/ui/ModuleOnlyEntry.h"
#include "gameCore/views/social/SocialView.h"

namespace game {

DAVO_COMPONENT(BrotherListItem, SocialListItem);

namespace {

// What the kick tells when the script module lacks it.
constexpr std::string_view kNoKickScriptKey = "E_Script_3";

}  // namespace

// The choice is acted on by index and the name is ignored, so reordering these entries would
// change what each one runs.
const std::array<std::string, 4> BrotherListItem::MenuNames{"查看", "组队", "私聊", "踢出"};

std::optional<SocialListItem::Face> BrotherListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    // The brother list tells nobody's presence; a brother shows online while he is an online friend.
    return Face{record->dwRoleId, record->byClass, record->nLevel, record->bySex,
                DataCache::Instance().IsOnlineFriend(record->dwRoleId)};
}

// Needs a bound record, since the description and the brotherhood value are read straight from it.
void BrotherListItem::DrawOwnColumns(bool online) {
    const auto record = data();
    ShowColumn(brotherDesc.Get(), DataCache::Instance().GetOtherBrotherDesc(record->byPos, record->bySex),
               SocialView::DefaultBrotherDescColor, online);
    ShowColumn(brotherhood.Get(), std::to_string(record->nBrotherhood), SocialView::DefaultBrotherhoodColor, online);
}

void BrotherListItem::ClearOwnColumns() {
    if (brotherDesc) brotherDesc->SetText("");
    if (brotherhood) brotherhood->SetText("");
}

void BrotherListItem::OnMenuClicked(std::int32_t menuIndex, std::string_view /*menuName*/, const std::any& context) {
    // The target comes from the record carried in the menu's context; without one the choice is
    // dropped.
    if (const auto brother = MenuRecord(context)) RunKinMenu(menuIndex, brother->dwRoleId);
}

void BrotherListItem::RunKinMenu(std::int32_t menuIndex, std::int32_t target) {
    if (menuIndex == kMenuFourth) {
        // The kick itself runs in the script module; returning afterwards keeps the same choice
        // from reaching the common menu.
        ModuleOnlyEntry::Run(HotFix::kMainClass, kKickMethod, kNoKickScriptKey, target);
        return;
    }
    RunCommonMenu(menuIndex, target);
}

}  // namespace game
