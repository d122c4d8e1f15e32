/*
 * Supplies the friend's part of a social row and acts on its menu. The base's RefreshUI takes the
 * shared columns from GetFace and then draws or clears the friendship value.
 */
#include "gameCore/views/social/FriendListItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/views/social/SocialView.h"
#include "gameProtocal/social/BlackList.h"

namespace game {

DAVO_COMPONENT(FriendListItem, SocialListItem);

// The order is the menu's index order: the fourth text must stay the one that OnMenuClicked
// handles as kMenuBlock.
const std::array<std::string, 4> FriendListItem::MenuNames{"查看", "组队", "私聊", "拉黑"};

std::optional<SocialListItem::Face> FriendListItem::GetFace() const {
    const auto* record = Bound();
    if (!record) return std::nullopt;
    return Face{record->dwFriendID, record->eClassType, record->nLevel, record->bySex, record->bOnline != 0};
}

void FriendListItem::DrawOwnColumns(bool online) {
    ShowColumn(rfrival.Get(), std::to_string(data()->dwFriVal), SocialView::DefaultFrivalColor, online);
}

void FriendListItem::ClearOwnColumns() {
    if (rfrival) rfrival->SetText("");
}

void FriendListItem::OnMenuClicked(std::int32_t menuIndex, std::string_view /*menuName*/, const std::any& context) {
    const auto record = MenuRecord(context);
    if (!record) return;
    const std::int32_t target = record->dwFriendID;
    // Blocking is caught before the shared entries, because RunCommonMenu ignores an index that it
    // does not know.
    if (menuIndex == kMenuBlock) {
        NetManager::Send(nolt::social::NET_SIC_move_to_black_list{.dwDestRoleID = target});
        return;
    }
    RunCommonMenu(menuIndex, target);
}

}  // namespace game
