#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/sdk/SDKCallBack.h"
#include "gameCore/ui/Waitting.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/login/Proof.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"
#include "sulo.CoreModule/Network/NetEventLink.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gamebase {
class StateImage;
}  // namespace gamebase

namespace game {

class AccountView;
class LoginNoticeView;
class LoginRoleView;
class ServerListView;

/// The controller of the login scene: it signs the player in (through the account panels or the channel's own
/// login), keeps the chosen server, proves the account at the login server of the server's zone over a short-lived
/// gate channel, opens the game channel to the game server that the login server names, joins it, and hands over to
/// the role screen.
class LoginScene : public engine::Component, public sulo::INetEventHandler, public SDK::SDKCallBack::ILoginScene {
public:
    static constexpr std::int32_t NET_CODE_C2L_proof_sdk_ticketid_result =
        sulo::kTypeCode<nolt::NET_C2L_proof_sdk_ticketid_result>;
    static constexpr std::int32_t NET_CODE_L2C_proof_result = sulo::kTypeCode<nolt::NET_L2C_proof_result>;
    static constexpr std::string_view kReturnCommand = "/loadscene login";
    /// From the tap on the enter button until the game channel answers.
    static constexpr std::string_view kWaitConnectGameChannel = Waitting::kWaitConnectGameChannel;
    static constexpr float kWaitSeconds = Waitting::kLoginTimeOut;
    static constexpr float kTipSeconds = 3;
    /// The gate's clock advances this much a frame, whatever the frame's length.
    static constexpr int kGateFrameMs = 20;
    static constexpr int kGateHeartbeatTimeoutMs = 100000;
    static constexpr int kGatePingMs = 5000;
    static constexpr std::size_t kGateBufferSize = 512;
    /// After the channel's logout, before its login shows again.
    static constexpr double kReloginDelaySeconds = 1;

    /// Loads the login scene again, as the console's "/loadscene login" does.
    static void ReturnToLoginScene();

    /// How often a login scene has started in this process.
    static int EnterLoginSceneTimes() { return sEnterLoginSceneTimes; }

    void SetSelectServer(const ServItemData* servData);
    const std::optional<ServItemData>& CurrentSelectServ() const { return currentSelectServ; }

    void OnEnterGameClicked();
    void OnChangeServClicked() { ShowServerListView(); }
    void OnSwitchAccountClicked() { ReloginShowAccountView(); }

    void ShowAccountView();
    void ReloginShowAccountView();
    void ShowCustomAccountView();
    void HideCustomAccountView();
    void ShowServerListView();
    void ShowRoleView();
    void ShowMainView();
    void TryShowNoticeView();

    void RequestEnterGame();
    void ConnectGameChannel(std::string_view connstr);
    void ConnectGameChannel(std::int32_t ip, std::int32_t port);
    void RequestJoinGameGameChannel();
    /// Whether the gate channel is there and connected or connecting.
    bool IsGateBusy() const;

    bool OnNetDisconnect(sulo::NetClient::ErrorCode ec) override;
    bool Dispatch(const sulo::Packet& p) override;

    void OnSDKLoginSuccess(const std::string& loginInfo) override;
    void OnSDKLoginFailed(const std::string& error) override;
    void OnSDKLogout(const std::string& error) override;

    engine::Ref<engine::Node> mMainPanel;
    engine::Ref<AccountView> mAccountView;
    engine::Ref<ServerListView> mServerListView;
    engine::Ref<engine::Node> mSelectInfo;
    engine::Ref<engine::Label> mSelectAreaName;
    engine::Ref<engine::Label> mSelectServName;
    engine::Ref<gamebase::StateImage> mSelectServState;
    engine::Ref<LoginRoleView> mRoleView;
    engine::Ref<LoginNoticeView> mNoticeView;

private:
    using Action = std::function<void(LoginScene&)>;
    /// Work that the socket threads hand over, which the scene runs one a frame. The threads hold it, not the scene.
    struct ActionQueue {
        void Push(Action action);
        std::optional<Action> Pop();

        std::mutex mutex;
        std::deque<Action> actions;
    };

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    /// Any thread, maybe inside the connect call: they only queue the work for the main thread.
    /// `gate` counts the gate channels that the scene has opened.
    static void OnGateChannelConnectCallback(ActionQueue& queue, std::uint32_t gate, sulo::ConnectResult cr,
                                             sulo::NetClient* nc);
    static void OnGameChannelConnectCallback(ActionQueue& queue, sulo::ConnectResult cr, sulo::NetClient* nc);
    void OnGateChannelConnected(sulo::ConnectResult cr);
    void OnGameChannelConnected(sulo::ConnectResult cr);
    void OnJoinGame(const nolt::NET_SIS_join_game* reply);
    /// The gate's step has failed: the tip, and the gate closes.
    void FailGate(const std::optional<std::string>& tip);
    void CloseGateChannel();
    static void ShowTip(const std::optional<std::string>& text);

    static inline int sEnterLoginSceneTimes = 0;

    std::optional<ServItemData> currentSelectServ;
    const std::shared_ptr<ActionQueue> callInMainThread = std::make_shared<ActionQueue>();
    std::shared_ptr<sulo::NetClient> gateChannel;
    std::uint32_t mGateSerial = 0;
    /// Last, so that it is cut first.
    sulo::NetEventLink mGateLink;

    DAVO_FIELDS(LoginScene, mMainPanel, mAccountView, mServerListView, mSelectInfo, mSelectAreaName, mSelectServName,
                mSelectServState, mRoleView, mNoticeView, OnEnterGameClicked, OnChangeServClicked,
                OnSwitchAccountClicked, TryShowNoticeView, ShowMainView);
};

}  // namespace game
