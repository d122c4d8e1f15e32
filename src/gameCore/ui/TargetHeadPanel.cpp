/*
 * Shows the current target's values and turns taps on its head into requests. SetTarget stores the
 * unit with its scene and runs Refresh, which hides the panel or updates each widget in turn. The
 * refresh methods look the target up again through targetActor and check their own widget, so each
 * also works when called alone. A tap on the head opens the shared popup menu, whose choice
 * returns through the static OnMenuClicked to DoMenuAction.
 */
#include "gameCore/ui/TargetHeadPanel.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectNode.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/IconImage.h"
#include "gameBase/UIKit/ProgressBarHorizontal.h"
#include "gameConfigs/MonsterTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/Constants.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/BarText.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MenuPopup.h"
#include "gameCore/ui/ModuleOnlyEntry.h"
#include "gameCore/ui/PlayerHeadPanel.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Friends.h"
#include "gameProtocal/team/Invitations.h"

namespace game {

DAVO_COMPONENT(TargetHeadPanel, engine::Component);

// DoMenuAction compares the chosen text with these labels, not their positions. The order may
// change freely, but a label changed here must be changed there too, or its entry does nothing.
const std::array<std::string, 7> TargetHeadPanel::MenuNames{"查看", "入会", "关注", "私聊", "拉黑", "交易", "组队"};

namespace {

constexpr std::string_view kCreatureHeadIcons = "head";
constexpr std::string_view kGuildScript = "DAVOHotFix.guild.GuildMgr";
// What a tap tells when the script module lacks the guild or the trade.
constexpr std::string_view kNoGuildScriptKey = "E_Script_1";
constexpr std::string_view kNoTradeScriptKey = "E_Script_2";
constexpr std::string_view kChatViewName = "chatView";
/// The view event that gives the chat view the role to whisper to.
constexpr std::string_view kChatTargetEvent = "SetChatTarget";
// Guild positions that may invite: the leader and the vice-leader.
constexpr std::uint8_t kGuildLeader = 1;
constexpr std::uint8_t kGuildViceLeader = 2;

}  // namespace

// Compares the unit's present scene with the one stored by SetTarget. A unit that has since moved
// to another scene therefore stops being the target, although mTargetActor still refers to it.
CEntity* TargetHeadPanel::targetActor() const {
    CEntity* target = mTargetActor.Get();
    // A unit that went back to its pool reads as null; one whose scene is gone is no target either.
    if (!target || !mTargetScene || target->Scene() != mTargetScene.Get()) return nullptr;
    return target;
}

std::int32_t TargetHeadPanel::targetActorId() const {
    const CEntity* target = targetActor();
    return target ? target->uid : 0;
}

void TargetHeadPanel::SetTarget(CEntity* ta) {
    mTargetActor = ta;
    // Both references are set before Refresh, because targetActor needs the pair; a null unit
    // clears both, and Refresh then hides the panel.
    mTargetScene = ta ? ta->Scene() : nullptr;
    Refresh();
}

void TargetHeadPanel::Refresh() {
    if (!targetActor()) {
        Hide();
        return;
    }
    Show();
    RefreshHeadIcon();
    RefreshNameText();
    RefreshLevelText();
    RefreshHpBar();
    RefreshMpBar();
}

void TargetHeadPanel::Show() {
    GetNode().SetShown(true);
}

void TargetHeadPanel::Hide() {
    GetNode().SetShown(false);
}

// Both names are passed through LiteralMarkup so that markup characters in them are shown as text;
// only the colour tag added here acts as markup. Name "B" with owner "A" gives
// "B<color=#fff500>(A的归属)", the last part saying that it belongs to A.
std::string TargetHeadPanel::NameText(std::string_view name, std::string_view owner) {
    if (owner.empty()) return engine::LiteralMarkup(name);
    return fmt::format("{}<color=#fff500>({}的归属)", engine::LiteralMarkup(name), engine::LiteralMarkup(owner));
}

void TargetHeadPanel::RefreshNameText() {
    if (!roleName) return;
    const CEntity* target = targetActor();
    if (!target) {
        roleName->SetText("");
        return;
    }
    // An owner whose name is not available becomes an empty string, and NameText then shows the
    // target's name alone.
    const std::optional<std::string> owner = DataPool::Instance().RequestRoleName(target->lootBelong);
    roleName->SetText(NameText(target->actorName.value_or(""), owner.value_or("")));
}

void TargetHeadPanel::RefreshLevelText() {
    const CEntity* target = targetActor();
    // The level last shown is kept across targets, so going from one level 30 unit to another
    // leaves the text alone. The initial -1 lets a first level of 0 or more through.
    if (!target || target->level == lev) return;
    lev = target->level;
    if (roleLevel) roleLevel->SetText(fmt::format("Lv.{}", lev));
}

void TargetHeadPanel::RefreshHpBar() {
    const CEntity* target = targetActor();
    if (!hpBar || !target) return;
    SetHpShowText(target->hp, target->hpMax);
    // The fill comes from the unit's own hpPercent and is not computed from the two numbers in the
    // text, so no division by a zero maximum can occur here.
    hpBar->SetFillAmount(target->hpPercent);
}

void TargetHeadPanel::RefreshMpBar() {
    const CEntity* target = targetActor();
    if (!mpBar || !target) return;
    SetMpShowText(target->mp, target->mpMax);
    mpBar->SetFillAmount(target->mpPercent);
}

void TargetHeadPanel::SetHpShowText(std::int32_t hp, std::int32_t maxHp) {
    ShowBarText(hpBarTextInfo, hp, maxHp);
}

void TargetHeadPanel::SetMpShowText(std::int32_t mp, std::int32_t maxMp) {
    ShowBarText(mpBarTextInfo, mp, maxMp);
}

void TargetHeadPanel::RefreshHeadIcon() {
    const CEntity* target = targetActor();
    if (!headIcon || !target) return;
    // Roles and creatures number their faces apart.
    if (target->IsRoleActor()) {
        if (const auto icon = Constants::TryGetHeadIcon(target->prof, target->sex)) {
            headIcon->SetIcon(std::string(PlayerHeadPanel::kRoleHeadIcons), *icon);
        }
    } else if (target->IsMonster() && target->monsterTmpl) {
        headIcon->SetIcon(std::string(kCreatureHeadIcons), target->monsterTmpl->icon);
    }
}

void TargetHeadPanel::OnHeadIconClicked() {
    const CEntity* target = targetActor();
    GameUI* root = GameUI::Instance();
    // Only roles of other players get the menu; a tap on a monster or on the player's own role
    // ends here.
    if (!target || !target->IsOtherRoleActor() || !root || !root->menuPopup || !headIcon) return;
    const auto* place = engine::RectNode::From(&headIcon->GetNode());
    if (!place) return;
    // The handler is static, so the panel travels as the context. It must be wrapped in exactly
    // this Ref type, since OnMenuClicked casts the context back to it.
    root->menuPopup->Show(MenuNames, engine::Unowned(&TargetHeadPanel::OnMenuClicked),
                          engine::Ref<TargetHeadPanel>(this), *place);
}

void TargetHeadPanel::ShowNull() {
    // The panel is not touched here: the target is cleared on the player.
    if (CPlayerEntity* player = GameScene::CurrentPlayer()) player->SetCurrentTarget(nullptr, false);
}

void TargetHeadPanel::OnMenuClicked(std::int32_t /*menuIndex*/, std::string_view menuName, const std::any& context) {
    // The pointer form of any_cast gives null for a context of another type instead of throwing.
    // The second check covers a reference that no longer leads to a panel.
    const auto* panel = std::any_cast<engine::Ref<TargetHeadPanel>>(&context);
    if (panel && *panel) (*panel)->DoMenuAction(menuName);
}

void TargetHeadPanel::DoMenuAction(std::string_view menuName) {
    // The target is looked up when an entry is chosen, not when the menu opened. If it changed in
    // between, the action goes to the new one; if it is gone, nothing is sent.
    const CEntity* target = targetActor();
    if (!target) return;
    const std::int32_t uid = target->uid;
    GameUI* root = GameUI::Instance();
    const DataCache& cache = DataCache::Instance();
    if (menuName == "查看") {
        if (root) root->TryOpenOtherRoleView(uid);
    } else if (menuName == "入会") {
        // Guilds live in a game's own module: without it there is no guild to invite to or to join.
        if (!HotFix::Has(kGuildScript, "SendInviteJoinGuild", 1) &&
            !HotFix::Has(kGuildScript, "SendJoinGuildRecruit", 1)) {
            ModuleOnlyEntry::TellMissing(kNoGuildScriptKey);
        } else if (cache.hadGuild()) {
            // A player in a guild can only invite, and only from position 1 or 2: position 2 sends
            // the invitation, while position 3 gets the tip that he is in a guild already.
            const std::uint8_t position = cache.playerGuildPos();
            if (position == kGuildLeader || position == kGuildViceLeader) {
                ModuleOnlyEntry::Run(kGuildScript, "SendInviteJoinGuild", kNoGuildScriptKey, uid);
            } else {
                Tip::Show("你已经加入行会了!", Tip::kShowTime);
            }
        } else if (CEntity::IsNoId(target->guildId)) {
            Tip::Show("对方没有行会!", Tip::kShowTime);
        } else {
            // This request names the guild, unlike the invitation above, which names the role.
            ModuleOnlyEntry::Run(kGuildScript, "SendJoinGuildRecruit", kNoGuildScriptKey, target->guildId);
        }
    } else if (menuName == "关注") {
        nolt::social::NET_SIC_role_make_friend request;
        request.dwDestRoleID = uid;
        NetManager::Send(request);
    } else if (menuName == "私聊") {
        GameView* chat = root ? root->FindView(kChatViewName) : nullptr;
        if (!chat) return;
        // The role is handed over before the view opens, so the event must be one that the view
        // can take while closed.
        chat->OnViewEvent(kChatTargetEvent, uid);
        chat->Open(std::nullopt);
    } else if (menuName == "拉黑") {
        nolt::social::NET_SIC_move_to_black_list request;
        request.dwDestRoleID = uid;
        NetManager::Send(request);
    } else if (menuName == "交易") {
        ModuleOnlyEntry::Run(HotFix::kMainClass, "SendExchangeRequest", kNoTradeScriptKey, uid);
    } else if (menuName == "组队") {
        nolt::team::NET_SIC_invite_join_team request;
        request.dwDestRoleID = uid;
        NetManager::Send(request);
    }
}

}  // namespace game
