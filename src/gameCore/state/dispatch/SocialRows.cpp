/*
 * Keeps friends, mentors, the black list, enemies, sworn brothers and marriage in DataCache, and
 * tells the player, the scene and the script about changes. Whole lists are moved into the cache,
 * and later messages change single entries. Answers that carry an error code pass through
 * Succeeded, which shows the refusal and stops the handler before the cache is touched. A proposal
 * from another role opens a box, and the player's choice goes back to the server through
 * AnswerProposal.
 */
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/marry/Marriage.h"
#include "gameProtocal/master/Apprenticeship.h"
#include "gameProtocal/social/BlackList.h"
#include "gameProtocal/social/Brothers.h"
#include "gameProtocal/social/Enemies.h"
#include "gameProtocal/social/Friends.h"

namespace game {
namespace {

constexpr std::string_view kSocialError = "E_Social";
constexpr std::string_view kFriendMadeKey = "E_Social_64";
constexpr std::string_view kBlockedKey = "E_Social_65";
constexpr std::string_view kOwnProposalKey = "E_Marry_3";
constexpr std::string_view kProposalKey = "E_Marry_0";
// The box result that counts as consent.
constexpr std::uint8_t kAgreeResult = 1;

void ShowTip(std::string_view key) {
    Tip::Show(StringConfig::GetValue(key), Tip::kShowTime);
}

/// A role on the lists came or went: each list that holds it shows the change.
void SetRelationOnline(std::int32_t roleId, bool isOnline) {
    // The notice does not say which list the role is on, and it may be on several, so all four are
    // tried.
    DataCache& model = DataCache::Instance();
    model.TrySetFriendOnline(roleId, isOnline);
    model.TrySetMentorOnline(roleId, isOnline);
    model.TrySetFoeOnline(roleId, isOnline);
    model.TrySetBlackOnline(roleId, isOnline);
}

/// True for an answer without error; otherwise the refusal shows as a tip.
template <class Answer>
bool Succeeded(const Answer& msg) {
    // On false the tip has already been shown, so the caller only has to return. The message type
    // must have a dw_error_code field.
    if (msg.dw_error_code == 0) return true;
    Tip::ShowError(kSocialError, msg.dw_error_code);
    return false;
}

/// The proposed-to role's answer, for every proposal box.
void AnswerProposal(std::uint8_t result, const std::any& param) {
    // The pointer form of any_cast gives null on a type mismatch and does not throw. The box must
    // therefore be given exactly this message type as its parameter, or no reply is sent.
    const auto* proposal = std::any_cast<nolt::marry::NET_SIS_propose_to_both>(&param);
    if (!proposal) return;
    nolt::marry::NET_SIC_propose_reply reply{};
    // The proposer's id is sent back to tell the server which proposal is being answered.
    reply.dwSrcRoleID = proposal->dwSrcRoleID;
    // Any result other than 1 is sent as a refusal, so declining also produces a reply.
    reply.bAgree = result == kAgreeResult;
    NetManager::Send(reply);
}

}  // namespace

// Shows a proposal that arrived without error. The proposer gets a tip, and the other side gets a
// box with two buttons.
void GameSceneManager::OnMarryPropose(const nolt::marry::NET_SIS_propose_to_both& data) {
    // The proposer hears of its own proposal too.
    if (data.dwSrcRoleID == DataCache::Instance().playerRoleId()) {
        ShowTip(kOwnProposalKey);
        return;
    }
    // A proposer whose name is not in the pool still gets the question shown, with the name left
    // empty.
    const std::string name = DataPool::Instance().TryGetRoleName(data.dwSrcRoleID).value_or(std::string());
    // One callback serves every box, because AnswerProposal keeps no state. The proposal it
    // answers travels with the box as its parameter.
    static const MessageBoxView::ResultCallback answer = engine::Unowned(&AnswerProposal);
    MessageBox::Show(StringConfig::GetFormatValue(kProposalKey, name), StringConfig::GetValue("OK"),
                     StringConfig::GetValue("Cancel"), answer, data);
}

namespace dispatch {

void AddSocialRows(DispatchTable& table) {
    using namespace nolt::social;
    using namespace nolt::master;
    using namespace nolt::marry;

    table.Take<NET_SIS_login_to_relation>([](const auto& msg) { SetRelationOnline(msg->dw_role_id, true); });
    // Only the leading role id of the notice counts, so it reads as its counterpart.
    table.Add(sulo::kTypeCode<NET_SIS_logout_to_relation>, [](const sulo::Packet& p) {
        if (auto msg = p.TryGet<NET_SIS_login_to_relation>()) SetRelationOnline(msg->dw_role_id, false);
        return true;
    });

    // Friends
    table.Take<NET_SIS_send_friend_list>([](sulo::Pooled<NET_SIS_send_friend_list>& msg) {
        // The list is moved into the cache, so the message must not be used afterwards.
        DataCache::Instance().InitPlayerFriendList(std::move(*msg));
    });
    table.Take<NET_SIS_role_make_friend>([](const auto& msg) {
        // After a refusal neither the success tip nor the cache update may follow.
        if (!Succeeded(*msg)) return;
        ShowTip(kFriendMadeKey);
        DataCache::Instance().UpdateFriends(*msg);
    });
    table.Take<NET_SIS_role_cancel_friend>([](const auto& msg) {
        if (Succeeded(*msg)) DataCache::Instance().UpdateFriends(*msg);
    });

    // Masters and apprentices
    table.Take<NET_SIS_master_and_prentices>([](sulo::Pooled<NET_SIS_master_and_prentices>& msg) {
        DataCache::Instance().InitPlayerMentorList(std::move(*msg));
    });
    table.Take<NET_SIS_new_prentice>(
        [](sulo::Pooled<NET_SIS_new_prentice>& msg) { DataCache::Instance().UpdateMentors(*msg); });
    table.Take<NET_SIS_master_prentice_break>([](const auto& msg) {
        // The cache is updated first, so that the script finds the changed mentor list when it is
        // called.
        DataCache::Instance().UpdateMentors(*msg);
        HotFix::InvokeMain("OnMasterBreakResult", *msg);
    });
    table.Take<NET_SIS_prentice_graduate>([](const auto& msg) { DataCache::Instance().UpdateMentors(*msg); });

    // The black list
    table.Take<NET_SIS_send_black_list>(
        [](sulo::Pooled<NET_SIS_send_black_list>& msg) { DataCache::Instance().InitPlayerBlacks(std::move(*msg)); });
    table.Take<NET_SIS_move_to_black_list>([](const auto& msg) {
        if (!Succeeded(*msg)) return;
        // Reached only for an accepted request, so a refused role is not listed as blocked.
        DataCache::Instance().UpdateBlacks(*msg);
        ShowTip(kBlockedKey);
    });
    table.Take<NET_SIS_delete_black_list>([](const auto& msg) {
        if (Succeeded(*msg)) DataCache::Instance().UpdateBlacks(*msg);
    });

    // Enemies
    table.Take<NET_SIS_send_enemy_list>(
        [](sulo::Pooled<NET_SIS_send_enemy_list>& msg) { DataCache::Instance().InitPlayerFoes(std::move(*msg)); });
    table.Take<NET_SIS_add_enemy>([](const auto& msg) { DataCache::Instance().UpdateFoes(*msg); });
    // A refused removal leaves the enemy listed, as the server still lists it.
    table.Take<NET_SIS_delete_enemy_list>([](const auto& msg) {
        if (Succeeded(*msg)) DataCache::Instance().UpdateFoes(*msg);
    });

    // Sworn brothers
    table.Take<NET_S2C_SyncBrotherMemberList>([](sulo::Pooled<NET_S2C_SyncBrotherMemberList>& msg) {
        DataCache::Instance().InitPlayerBrotherList(std::move(*msg));
    });

    // Marriage
    table.Take<NET_SIS_propose_reply_to_both>([](const auto& msg) {
        if (!Succeeded(*msg)) return;
        // The cache takes the marriage even when no scene exists. The actors are updated only if
        // there is one.
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
        if (GameScene* scene = GameScene::Current()) {
            // Each partner's actor receives the other's id. With source 10 and destination 20, the
            // two calls are (20, 10) and (10, 20).
            scene->OnActorSpouseIdChanged(msg->dwDesRoleID, msg->dwSrcRoleID);
            scene->OnActorSpouseIdChanged(msg->dwSrcRoleID, msg->dwDesRoleID);
        }
        // Runs last and also without a scene, so the script sees the cache and the actors already
        // changed.
        HotFix::InvokeMain("OnMarrySuccess", msg->dwSrcRoleID, msg->dwDesRoleID);
    });
    table.Take<NET_SIS_propose_to_both>([](const auto& msg) {
        // A refused proposal ends with the tip, so the box opens only for one that can still be
        // answered.
        if (Succeeded(*msg)) GameSceneManager::OnMarryPropose(*msg);
    });
    table.Take<NET_SIS_remote_role_divorce>([](const auto& msg) {
        if (!Succeeded(*msg)) return;
        DataCache::Instance().UpdatePlayerRoleAttData(*msg);
        if (GameScene* scene = GameScene::Current()) {
            // A spouse id of 0 means no spouse. Both partners are cleared, as either may be in the
            // scene.
            scene->OnActorSpouseIdChanged(msg->desc_dw_role_id, 0);
            scene->OnActorSpouseIdChanged(msg->src_dw_role_id, 0);
        }
    });
}

}  // namespace dispatch
}  // namespace game
