#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameCore/app/NetEventListener.h"
#include "gameProtocal/login/RoleList.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace game {

class CreatRoleView;
class LoginRoleViewAvatar;
class SelectRoleView;

/// The role screen: it asks the game server for the account's roles each time it shows, then shows the selection page
/// when there are roles and the creation page when there are none. A broken game channel is reported here, with a way
/// back to the login scene.
class LoginRoleView : public NetEventListener {
public:
    static constexpr int kMostRoleNameLength = 10;

    /// Null when the name will do, else the text that says why not.
    static const char* CheckRoleNameError(std::string_view rname);

    void RequestRoleList();
    /// The selection page, filled again from a fresh role list, on which it stays even when the list is empty; the
    /// role of that id is selected when the list holds it.
    void ReturnToSelectRole(std::optional<std::int32_t> selectRoleId = std::nullopt);
    void ShowSelectRole();
    void ShowCreateRole();
    /// Back to the main panel; the game channel stays open.
    void CloseView();

    bool OnNetDisconnected(sulo::NetClient::ErrorCode ec) override;
    bool OnNetRecived(const sulo::Packet& p) override;

    engine::Ref<SelectRoleView> selectRoleView;
    engine::Ref<CreatRoleView> createRoleView;
    engine::Ref<LoginRoleViewAvatar> avatarShow;

protected:
    void OnEnabled() override;

private:
    void AskForRoleList(bool picksPage, std::optional<std::int32_t> selectRoleId);
    /// Without `picksPage` the shown page stays.
    void OnRoleList(const nolt::NET_SIS_enum_role* rl, bool picksPage, std::optional<std::int32_t> selectRoleId);

    DAVO_FIELDS(LoginRoleView, selectRoleView, createRoleView, avatarShow, CloseView);
};

}  // namespace game
