/*
 * Asks for the roles of the entered server and fills the selection page from the reply. Two paths
 * share AskForRoleList: on enabling, the reply also picks the page, while ReturnToSelectRole shows
 * the selection page at once and lets the reply only refill it. A lost connection is answered with
 * a message box that leads back to the login scene.
 */
#include "gameCore/views/login/LoginRoleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/views/login/CreatRoleView.h"
#include "gameCore/views/login/LoginRoleViewAvatar.h"
#include "gameCore/views/login/LoginScene.h"
#include "gameCore/views/login/SelectRoleView.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {
DAVO_COMPONENT(LoginRoleView, NetEventListener);

const char* LoginRoleView::CheckRoleNameError(std::string_view rname) {
    if (rname.empty()) return "role name is null!";
    // The limit counts the units that GetUnicodeChars yields, not the bytes of the string: ten
    // pass, eleven are too long.
    if (sulo::CodingHelper::GetUnicodeChars(rname).size() > kMostRoleNameLength) return "role name too long!";
    return nullptr;
}

void LoginRoleView::OnEnabled() {
    RequestRoleList();
}

void LoginRoleView::RequestRoleList() {
    AskForRoleList(true, std::nullopt);
}

void LoginRoleView::ReturnToSelectRole(std::optional<std::int32_t> selectRoleId) {
    // Shown before the request goes out, so the page keeps its earlier content until the reply
    // arrives.
    ShowSelectRole();
    AskForRoleList(false, selectRoleId);
}

void LoginRoleView::AskForRoleList(bool picksPage, std::optional<std::int32_t> selectRoleId) {
    nolt::NET_SIC_enum_role request;
    request.dw_world_name_crc = LoginDataCache::Instance().GetEnterServId();
    NetManager::Request<nolt::NET_SIC_enum_role, nolt::NET_SIS_enum_role>(
        request, engine::Bind(this, [this, picksPage, selectRoleId](sulo::Pooled<nolt::NET_SIS_enum_role> rl) {
            // Both settings are captured by value, so each reply is handled by the wishes of its
            // own request, even when two are under way.
            OnRoleList(rl.Get(), picksPage, selectRoleId);
        }));
}

void LoginRoleView::OnRoleList(const nolt::NET_SIS_enum_role* rl, bool picksPage,
                               std::optional<std::int32_t> selectRoleId) {
    // Empty slots would tell the player that the roles are gone.
    if (!rl) return NetManager::BreakOnUnreadableReply();
    // An error leaves the page as it was: no refill and no switch.
    if (rl->dw_error_code != 0) {
        Tip::ShowError("E_SelectRole", rl->dw_error_code);
        return;
    }
    if (selectRoleView) {
        // Init must come before SelectRole, since a role that was just created is only in the new
        // list.
        selectRoleView->Init(*rl);
        if (selectRoleId) selectRoleView->SelectRole(*selectRoleId);
    }
    // A return to the selection page stops here, so an empty list does not send the player back to
    // role creation.
    if (!picksPage) return;
    if (rl->bySimpleInfo.empty()) {
        ShowCreateRole();
    } else {
        ShowSelectRole();
    }
}

void LoginRoleView::ShowSelectRole() {
    if (selectRoleView) selectRoleView->Show();
    if (createRoleView) createRoleView->Hide();
}

void LoginRoleView::ShowCreateRole() {
    if (selectRoleView) selectRoleView->Hide();
    if (createRoleView) createRoleView->Show();
}

void LoginRoleView::CloseView() {
    if (auto* scene = GetNode().GetComponentInParents<LoginScene>()) scene->ShowMainView();
}

bool LoginRoleView::OnNetDisconnected(sulo::NetClient::ErrorCode ec) {
    const std::string text = StringConfig::GetFormatValue("E_Client_3", sulo::ToString(ec));
    const std::string ok = StringConfig::GetValue("OK").value_or(std::string(MessageBox::kDefaultOk));
    // The result is ignored, so whichever way the box reports back, the player goes to the login
    // scene. The callback captures nothing and thus does not depend on this view.
    MessageBox::Show(text, ok, std::nullopt, engine::Unowned([](std::uint8_t /*result*/, const std::any& /*param*/) {
                         LoginScene::ReturnToLoginScene();
                     }));
    return true;
}

bool LoginRoleView::OnNetRecived(const sulo::Packet& /*p*/) {
    return false;
}

}  // namespace game
