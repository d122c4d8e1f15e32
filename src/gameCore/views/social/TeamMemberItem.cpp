/*
 * Shows one slot of the team window and carries out what the player picks for the member in it.
 * SetId stores the role id, and RefreshUI chooses among an empty slot, the player's own row and
 * another member's row, drawing the last two from DataCache and DataPool. A tap goes from OnClick
 * through MenuEntries to the popup, whose answer comes back to the static OnMenuClicked with the
 * role id as its context. The menu texts double as the keys of that dispatch.
 */
#include "gameCore/views/social/TeamMemberItem.h"

#include <optional>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/views/items/ChatView.h"
#include "gameCore/views/items/UIRoleAvatar.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Members.h"

namespace game {

DAVO_COMPONENT(TeamMemberItem, engine::Component);

namespace {

constexpr std::string_view kHandOver = "转移队长";
constexpr std::string_view kKick = "踢出队伍";
constexpr std::string_view kView = "查看玩家";
constexpr std::string_view kBefriend = "加为好友";
constexpr std::string_view kWhisper = "私聊玩家";

std::string LevelText(std::int32_t level) {
    return fmt::format("Lv.{}", level);
}

}  // namespace

// Built from the same constants that OnMenuClicked compares with. An entry written out separately
// here could show in the menu and yet do nothing when picked.
const std::array<std::string, 5> TeamMemberItem::MenuNames{
    std::string(kHandOver), std::string(kKick), std::string(kView), std::string(kBefriend), std::string(kWhisper)};
// Leaves out handing over the lead and kicking, which only the leader's menu offers.
const std::array<std::string, 3> TeamMemberItem::MenuNames2{std::string(kView), std::string(kBefriend),
                                                            std::string(kWhisper)};

void TeamMemberItem::SetId(std::int32_t id) {
    memberRoleId = id;
    // Redraws even when the id is unchanged, because the member's level, class or online state may
    // have changed behind the same id.
    RefreshUI();
}

void TeamMemberItem::RefreshUI() {
    // Zero is tested first, so an empty slot is not taken for the player's own row even if the
    // player's role id is still 0.
    if (memberRoleId == 0) {
        ShowEmpty();
    } else if (memberRoleId == DataCache::Instance().playerRoleId()) {
        ShowSelf();
    } else {
        ShowMember();
    }
}

void TeamMemberItem::ShowEmpty() {
    if (roleName) roleName->SetText("");
    if (roleLev) roleLev->SetText("");
    if (roleProf) roleProf->SetState(0);
    if (btnInvitation) btnInvitation->GetNode().SetShown(true);
    // Rows are reused as pages turn, so whatever the previous member left has to be wiped here.
    if (roleAvatar) roleAvatar->ClearAll();
    if (offlineShow) offlineShow->SetShown(false);
}

void TeamMemberItem::ShowSelf() {
    const DataCache& cache = DataCache::Instance();
    // The player's own row reads the role's own data, so it does not depend on a record in
    // TeamMembersDetail.
    if (roleName) roleName->SetText(engine::LiteralMarkup(cache.playerRoleName().value_or("")));
    if (roleLev) roleLev->SetText(LevelText(cache.playerRoleLevel()));
    if (roleProf) roleProf->SetState(cache.playerRoleProf());
    if (btnInvitation) btnInvitation->GetNode().SetShown(false);
    if (roleAvatar) {
        if (const auto* att = cache.PlayerRoleAttData()) {
            roleAvatar->Setup(att->Avatar.bySex, att->AvatarEquip.sAvatarEquipBase);
        } else {
            roleAvatar->ClearAll();
        }
    }
    // The player's own row never carries the offline mark; it is hidden in case the row showed an
    // offline member before.
    if (offlineShow) offlineShow->SetShown(false);
}

void TeamMemberItem::ShowMember() {
    const auto& details = DataCache::Instance().TeamMembersDetail();
    const auto found = details.find(memberRoleId);
    // Null when no record is found, and the lines below test it before reading the level, class,
    // figure or online state.
    const auto* record = found == details.end() ? nullptr : &found->second;
    if (roleName)
        roleName->SetText(engine::LiteralMarkup(DataPool::Instance().RequestRoleName(memberRoleId).value_or("")));
    if (btnInvitation) btnInvitation->GetNode().SetShown(false);
    // The slot may name a member whose record has not come yet: the row shows the name alone until it does.
    if (roleLev) roleLev->SetText(record ? LevelText(record->nLevel) : "");
    if (roleProf) roleProf->SetState(record ? record->eClassEx : 0);
    if (roleAvatar) {
        if (record) {
            roleAvatar->Setup(*record);
        } else {
            roleAvatar->ClearAll();
        }
    }
    // Without a record the mark stays hidden: a member is shown as offline only when the record
    // says so.
    if (offlineShow) offlineShow->SetShown(record && !record->b_online);
}

void TeamMemberItem::OnInvitationClicked() {
    if (GameUI* root = GameUI::Instance()) root->OpenConfirmBox(kInvitationBoxName);
}

std::span<const std::string> TeamMemberItem::MenuEntries() const {
    const DataCache& cache = DataCache::Instance();
    // The empty span makes OnClick stop before it opens a menu.
    if (memberRoleId == 0 || memberRoleId == cache.playerRoleId()) return {};
    // Leadership is read at the moment of the tap, so a change of leader takes effect without a
    // redraw. The returned spans point into static arrays and stay valid after the call.
    if (cache.playerTeamLeaderId() == cache.playerRoleId()) return MenuNames;
    return MenuNames2;
}

void TeamMemberItem::OnClick(const engine::PointerEvent& event) {
    const std::span<const std::string> entries = MenuEntries();
    GameUI* root = GameUI::Instance();
    if (entries.empty() || !root || !root->menuPopup) return;
    // The role id travels as a std::int32_t inside std::any. OnMenuClicked casts to exactly that
    // type, so passing another integer type would make each choice do nothing.
    root->menuPopup->Show(entries, engine::Unowned(&TeamMemberItem::OnMenuClicked), memberRoleId, event.position);
}

void TeamMemberItem::OnMenuClicked(std::int32_t /*menuIndex*/, std::string_view menuName, const std::any& context) {
    const auto* roleId = std::any_cast<std::int32_t>(&context);
    if (!roleId || *roleId == 0) return;
    const std::int32_t target = *roleId;
    // The choice is recognised by its text and the index is ignored, since the same entry has
    // different positions in the two menus: viewing a player is entry 2 for a leader and entry 0
    // for others.
    if (menuName == kHandOver) {
        NetManager::Send(nolt::team::NET_SIC_change_leader{.dwNewLeader = target});
    } else if (menuName == kKick) {
        NetManager::Send(nolt::team::NET_SIC_kick_member{.dwDestRoleID = target});
    } else if (menuName == kView) {
        if (GameUI* root = GameUI::Instance()) root->TryOpenOtherRoleView(target);
    } else if (menuName == kBefriend) {
        NetManager::Send(nolt::social::NET_SIC_role_make_friend{.dwDestRoleID = target});
    } else if (menuName == kWhisper) {
        GameUI* root = GameUI::Instance();
        auto* chat = root ? root->FindView<ChatView>(ChatView::kName) : nullptr;
        if (!chat) return;
        // The target is set before the chat opens, so that it opens on this member.
        chat->SetChatTarget(target);
        chat->Open(std::nullopt);
    }
}

}  // namespace game
