#include "gameCore/actors/CEntity.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/map/SceneMapView.h"
#include "gameCore/views/social/TeamAcceptView.h"
#include "gameCore/views/social/TeamInviteView.h"
#include "gameCore/world/GameScene.h"
#include "gameCore/world/GameWorldUI.h"
#include "gameProtocal/team/Applications.h"
#include "gameProtocal/team/Invitations.h"
#include "gameProtocal/team/Members.h"

namespace game::dispatch {

namespace {

constexpr std::string_view kTeamError = "E_Team";
constexpr std::string_view kApplyRefusedKey = "E_Client_303";

bool NamesTeam(std::int32_t teamId) {
    return teamId != 0 && teamId != -1;
}

// The inboxes: applications to the role's team and invitations into another. Both boxes lie among the boxes from the
// start; without the interface nobody could answer, so the notices are not even decoded.

void AddInboxRows(DispatchTable& table) {
    using namespace nolt::team;
    table.Add(sulo::kTypeCode<NET_SIS_apply_data>, [](const sulo::Packet& p) {
        GameUI* root = GameUI::Instance();
        if (!root) return true;
        auto msg = p.TryGet<NET_SIS_apply_data>();
        auto* box = root->GetConfirmBox<TeamAcceptView>();
        if (!msg || !box) return true;
        box->OnNewAcceptData(*msg);
        root->ShowTeamAcceptNotify(true);
        return true;
    });
    table.Add(sulo::kTypeCode<NET_S2C_delete_apply_data>, [](const sulo::Packet& p) {
        GameUI* root = GameUI::Instance();
        if (!root) return true;
        const auto msg = p.TryGet<NET_S2C_delete_apply_data>();
        auto* box = root->GetConfirmBox<TeamAcceptView>();
        if (msg && box) box->RemoveAcceptData(msg->dwRoleID);
        return true;
    });
    // A role in a team takes no invitations.
    table.Add(sulo::kTypeCode<NET_SIS_invite_join_team>, [](const sulo::Packet& p) {
        GameUI* root = GameUI::Instance();
        if (!root || DataCache::Instance().playerTeamId() != 0) return true;
        auto msg = p.TryGet<NET_SIS_invite_join_team>();
        auto* box = root->GetConfirmBox<TeamInviteView>();
        if (!msg || !box) return true;
        box->OnNewAcceptData(*msg);
        root->ShowTeamAcceptNotify(false);
        return true;
    });
}

}  // namespace

void AddTeamRows(DispatchTable& table) {
    using namespace nolt::team;
    AddInboxRows(table);
    // The team as a whole
    table.Take<NET_SIS_team_leader_set>([](const auto& msg) {
        DataCache& model = DataCache::Instance();
        const std::int32_t oldTeamId = model.playerTeamId();
        model.UpdatePlayerTeamData(*msg);
        GameScene* scene = GameScene::Current();
        if (!scene) return;
        if (CPlayerEntity* player = scene->playerActor()) player->RemoteSync(*msg);
        // The units in view learn in the next frame whom they team with now.
        if (NamesTeam(oldTeamId)) scene->OnPlayerActorLeaveTeam(oldTeamId);
        if (NamesTeam(msg->dwTeamID)) scene->OnPlayerActorJoinTeam(msg->dwTeamID);
    });
    table.Take<NET_SIS_change_leader>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError(kTeamError, msg->dw_error_code);
            return;
        }
        DataCache::Instance().UpdatePlayerTeamData(*msg);
    });

    // The members
    table.Take<NET_SIS_role_state_to_team>([](sulo::Pooled<NET_SIS_role_state_to_team>& msg) {
        const std::int32_t roleId = msg->dw_role_id;
        DataCache::Instance().OnRemoteUpdateTeamMember(*msg);
        // A member in view wears the player's team.
        CEntity* unit = SceneUnit(roleId);
        const CPlayerEntity* player = GameScene::CurrentPlayer();
        if (unit && player) unit->ChangeTeamId(player->teamId);
    });
    table.Take<NET_SIS_kick_member>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError(kTeamError, msg->dw_error_code);
            return;
        }
        DataCache& model = DataCache::Instance();
        model.RemoveTeamMember(msg->dwDestRoleID);
        model.ShowOtherLeaveTeam(msg->dwDestRoleID);
        if (CEntity* unit = SceneUnit(msg->dwDestRoleID)) unit->ChangeTeamId(0);
    });
    table.Take<NET_SIS_leave_team>([](const auto& msg) {
        if (msg->dw_error_code != 0) {
            Tip::ShowError(kTeamError, msg->dw_error_code);
            return;
        }
        DataCache& model = DataCache::Instance();
        // A member who left the world is still one.
        if (msg->bLeaveLine) {
            model.OnTeamMemberOffline(msg->dw_role_id);
            return;
        }
        model.RemoveTeamMember(msg->dw_role_id);
        model.ShowOtherKickedFromTeam(msg->dw_role_id);
        if (CEntity* unit = SceneUnit(msg->dw_role_id)) unit->ChangeTeamId(0);
    });
    table.Take<NET_SIS_member_online>(
        [](const auto& msg) { DataCache::Instance().OnTeamMemberOnline(msg->dw_role_id); });

    // Answers to the player's applications and invitations. An application is answered only when refused.
    table.Take<NET_SIS_apply_join_team_reply>([](const auto& msg) {
        GameWorldUI* ui = GameWorldUI::Installed();
        if (msg->dwApplyRoleID != DataCache::Instance().playerRoleId() || !ui || !ui->HasRoot()) return;
        ui->ShowRecord(StringConfig::GetFormatValue(kApplyRefusedKey), false);
    });
    table.Take<NET_SIS_invite_to_leader>([](const auto& msg) {
        if (msg->dw_error_code != 0) Tip::ShowError(kTeamError, msg->dw_error_code);
    });

    // The world map asks for the members' places while it shows; a reply that finds it gone is dropped.
    table.Take<NET_SIS_role_position_to_team>([](const auto& msg) {
        GameUI* root = GameUI::Instance();
        if (auto* view = root ? root->FindView<SceneMapView>(SceneMapView::kViewName) : nullptr) {
            view->UpdateTeammatesPosition(*msg);
        }
    });
}

}  // namespace game::dispatch
