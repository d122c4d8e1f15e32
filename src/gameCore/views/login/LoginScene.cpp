/*
 * Drives the player from sign-in to the role screen as a chain of callbacks. A tap on enter opens
 * the gate, the account's ticket goes out once it connects, and two answers come back through
 * Dispatch; the second names the game server, whose channel is then opened and joined. Connect
 * results may arrive on socket threads, so they pass through a shared queue from which OnUpdate
 * runs one action a frame. LoginDataCache carries the account and the proofs between the steps,
 * and one waiting indicator spans the chain from the gate request to the game channel's result.
 */
#include "gameCore/views/login/LoginScene.h"

#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/GameVersion.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/ui/GameUI.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "gameCore/ui/Waitting.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/LoginNoticeView.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/ServerListView.h"
#include "gameCore/world/GameAudioManager.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Network/AddressUtils.h"
#include "sulo.CoreModule/Network/NetClientIOCP.h"

namespace game {
namespace {

constexpr std::string_view kSdkLoginSucceeded = "登录成功!";
constexpr std::string_view kSdkLoginFailed = "登录失败!";
constexpr std::string_view kEnterSound = "ui_loading_door";

SDK::ISDKImpl* Sdk() {
    return SDK::SDKImpl::Instance();
}

// False without an SDK instance, so callers that got true may use Sdk() without a null check of
// their own.
bool IsUseSDKLogin() {
    return Sdk() && Sdk()->IsUseSDKLogin();
}

std::int32_t ChannelId() {
    return Sdk() ? Sdk()->GetChannelId() : 0;
}

}  // namespace

DAVO_COMPONENT(LoginScene, engine::Component);

void LoginScene::ActionQueue::Push(Action action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

// The action is moved out under the lock but run by the caller after its release, so an action
// that pushes another does not block on this non-recursive mutex.
std::optional<LoginScene::Action> LoginScene::ActionQueue::Pop() {
    const std::lock_guard lock(mutex);
    if (actions.empty()) return std::nullopt;
    Action action = std::move(actions.front());
    actions.pop_front();
    return action;
}

void LoginScene::ReturnToLoginScene() {
    AppConsole::Instance().SendCommand(kReturnCommand);
}

void LoginScene::OnCreated() {
    HideCustomAccountView();
}

void LoginScene::OnStart() {
    // The world's interface goes with the world; the next map makes a new one.
    GameUI::DestoryInstance();
    // Registered before a login is shown below, so that the login's answer finds this scene as its
    // receiver.
    SDK::SDKCallBack::SetLoginScene(engine::Ref<SDK::SDKCallBack::ILoginScene>(this));
    if (const auto list = CustomServerlistData::Instance()) {
        const auto server = list->GetDefaultSelectServer();
        // SetSelectServer copies the entry, so the pointer into this local optional need not
        // outlive the call.
        SetSelectServer(server ? &*server : nullptr);
    }
    if (mServerListView) mServerListView->InitView();
    if (NetManager* net = NetManager::Instance()) net->ClearGameChannel();

    // The counter is static and outlives the scene: at 1 the notice and a login are shown, from 2
    // on a login that is still held is dropped first.
    ++sEnterLoginSceneTimes;
    if (sEnterLoginSceneTimes == 1) {
        TryShowNoticeView();
        ShowAccountView();
    } else {
        ReloginShowAccountView();
    }
}

// If two results are queued, the second waits for the next frame. The gate's clock moves only
// while it is connected: at 20 ms a call, its 5000 ms ping interval spans 250 updates.
void LoginScene::OnUpdate() {
    if (auto action = callInMainThread->Pop()) (*action)(*this);
    // The handlers may close the gate while it updates.
    if (const auto gate = gateChannel; gate && gate->Connected()) gate->Update(kGateFrameMs);
}

void LoginScene::OnDestroyed() {
    CloseGateChannel();
}

// Null clears the choice and hides the info node but leaves its old texts; the next server
// overwrites them when the node is shown again.
void LoginScene::SetSelectServer(const ServItemData* servData) {
    currentSelectServ = servData ? std::optional(*servData) : std::nullopt;
    if (!servData) {
        if (mSelectInfo) mSelectInfo->SetShown(false);
        return;
    }
    if (mSelectInfo) mSelectInfo->SetShown(true);
    if (mSelectServState) mSelectServState->SetState(servData->status);
    if (mSelectServName) mSelectServName->SetText(engine::LiteralMarkup(servData->name));
    if (mSelectAreaName) mSelectAreaName->SetText(engine::LiteralMarkup(servData->zoneName));
}

// The checks follow the order in which the later steps need things: an account first, then a
// server. A missing one opens its view and ends this tap, so entering takes another tap.
void LoginScene::OnEnterGameClicked() {
    if (LoginDataCache::Instance().HadNoLoginedData()) {
        ShowAccountView();
        return;
    }
    if (!currentSelectServ) {
        ShowServerListView();
        return;
    }
    RequestEnterGame();
}

void LoginScene::ShowAccountView() {
    if (IsUseSDKLogin()) {
        Sdk()->DoLogin();
    } else {
        ShowCustomAccountView();
    }
    if (mServerListView) mServerListView->CloseView();
}

// With the SDK, the held login is not cleared here but in OnSDKLogout, and the new login waits out
// the delay after the logout call. The account panels have no such round trip, so their login is
// cleared and the view shown at once.
void LoginScene::ReloginShowAccountView() {
    LoginDataCache& cache = LoginDataCache::Instance();
    if (!cache.HadNoLoginedData()) {
        if (IsUseSDKLogin()) {
            Sdk()->DoLogout();
            engine::CallAfter(kReloginDelaySeconds, engine::Bind(this, &LoginScene::ShowAccountView));
            return;
        }
        cache.ClearLoginedData();
    }
    ShowAccountView();
}

void LoginScene::ShowCustomAccountView() {
    if (mAccountView) mAccountView->ShowView();
}

void LoginScene::HideCustomAccountView() {
    if (mAccountView) mAccountView->CloseView();
}

// The counterpart of ShowAccountView, which closes this list: each hides the other's view.
void LoginScene::ShowServerListView() {
    HideCustomAccountView();
    if (mServerListView) mServerListView->GetNode().SetShown(true);
}

void LoginScene::ShowRoleView() {
    if (mRoleView) mRoleView->GetNode().SetShown(true);
    if (mMainPanel) mMainPanel->SetShown(false);
}

void LoginScene::ShowMainView() {
    if (mRoleView) mRoleView->GetNode().SetShown(false);
    if (mMainPanel) mMainPanel->SetShown(true);
}

void LoginScene::TryShowNoticeView() {
    const auto list = CustomServerlistData::Instance();
    if (!mNoticeView || !list || list->noticeInfo.empty()) return;
    mNoticeView->InitView(&list->noticeInfo);
}

// A channel object in another state is not busy; RequestEnterGame closes and replaces it.
bool LoginScene::IsGateBusy() const {
    if (!gateChannel) return false;
    const auto status = gateChannel->CurrentStatus();
    return status == sulo::NetClient::Status::Connected || status == sulo::NetClient::Status::Connecting;
}

// Taps are ignored while the gate is connected or connecting, so a second tap does not restart a
// running login.
void LoginScene::RequestEnterGame() {
    if (IsGateBusy() || !currentSelectServ) return;
    // The previous session's data goes before the new one starts. LoginDataCache is left alone,
    // because the account in it is needed once the gate connects.
    DataCache::ClearInstance();
    DataPool::ClearInstance();
    if (NetManager* net = NetManager::Instance()) net->ClearGameChannel();
    Waitting::Start(kWaitConnectGameChannel, kWaitSeconds);

    CloseGateChannel();
    gateChannel = std::make_shared<sulo::NetClientIOCP>(kGateHeartbeatTimeoutMs, kGatePingMs, kGateBufferSize,
                                                        kGateBufferSize, true);
    mGateLink = gateChannel->SetNetEventHandler(*this);
    // The callback holds the queue by shared pointer and not the scene, so a result that comes
    // after the scene is gone still has a queue to go to. The serial is raised while the capture
    // is built, before Connect runs, so even a callback from inside the call carries the current
    // number.
    gateChannel->Connect(currentSelectServ->loginUrl,
                         [queue = callInMainThread, gate = ++mGateSerial](sulo::ConnectResult cr, sulo::NetClient* nc) {
                             OnGateChannelConnectCallback(*queue, gate, cr, nc);
                         });
    // Recorded when the connection is requested, before its result is known.
    if (const auto list = CustomServerlistData::Instance()) list->AddLoginedServer(currentSelectServ->name);
}

// The serial is compared when the action runs, not when it is queued. If gate 1 reports late and
// gate 2 has been opened since, mGateSerial is 2 and the report is dropped.
void LoginScene::OnGateChannelConnectCallback(ActionQueue& queue, std::uint32_t gate, sulo::ConnectResult cr,
                                              sulo::NetClient* /*nc*/) {
    queue.Push([gate, cr](LoginScene& scene) {
        // The result of a gate that has been replaced since is no news of the current one.
        if (gate == scene.mGateSerial) scene.OnGateChannelConnected(cr);
    });
}

void LoginScene::OnGameChannelConnectCallback(ActionQueue& queue, sulo::ConnectResult cr, sulo::NetClient* /*nc*/) {
    queue.Push([cr](LoginScene& scene) { scene.OnGameChannelConnected(cr); });
}

// The channel is checked again besides the result, since the result has waited in the queue and
// the gate may have closed meanwhile. The server and the account are looked up afresh for the same
// reason.
void LoginScene::OnGateChannelConnected(sulo::ConnectResult cr) {
    if (cr != sulo::ConnectResult::success || !gateChannel || !gateChannel->Connected()) {
        Waitting::End(kWaitConnectGameChannel);
        ShowTip(StringConfig::GetValue("E_Client_0"));
        // A refused connection is closed at once, and the next tap makes a fresh one.
        CloseGateChannel();
        return;
    }
    const LoginResponse* account = LoginDataCache::Instance().GetLoginedData();
    if (!currentSelectServ || !account) {
        Waitting::End(kWaitConnectGameChannel);
        CloseGateChannel();
        return;
    }
    LoginDataCache::Instance().SetEnterServInfo(currentSelectServ->name, currentSelectServ->id);

    nolt::NET_C2L_proof_sdk_ticketid proof;
    sulo::CodingHelper::EncodeUTF8(account->token, proof.szTicketid);
    proof.nType = ChannelId();
    proof.eType = 0;
    sulo::CodingHelper::EncodeUnicode(GameVersion::engineVersion, proof.szCurVersion);
    // The field carries the server's id as it stands; no checksum is computed here.
    proof.dw_world_name_crc = currentSelectServ->id;
    // The code travels as decimal text: an SDK login, which stores 0, sends "0".
    sulo::CodingHelper::EncodeUTF8(std::to_string(account->verificationCode), proof.szCode);
    sulo::CodingHelper::EncodeUTF8(account->userId, proof.szUserid);
    gateChannel->SendPacket(proof);
}

// True for the two login answers, even when they report a failure, and false for other codes. A
// good ticket answer is only stored, and the gate stays open for the proof answer that follows.
bool LoginScene::Dispatch(const sulo::Packet& p) {
    // An answer that cannot be read is no answer that the login server could mean: it fails as a refused ticket.
    if (p.msgDataTypeCode == NET_CODE_C2L_proof_sdk_ticketid_result) {
        nolt::NET_C2L_proof_sdk_ticketid_result result{};
        if (p.TryGet(result) && result.dwErrorID == 0) {
            LoginDataCache::Instance().SetSDKProofResult(result);
        } else {
            FailGate(StringConfig::GetValue("E_Client_1"));
        }
        return true;
    }
    if (p.msgDataTypeCode == NET_CODE_L2C_proof_result) {
        nolt::NET_L2C_proof_result result{};
        if (!p.TryGet(result)) {
            FailGate(StringConfig::GetValue("E_Client_1"));
        } else if (result.dw_error_code == 0) {
            LoginDataCache::Instance().SetProofResult(result);
            // The gate has done its work once the proof is stored. The result is a local copy, so
            // its address can still be read after the close.
            CloseGateChannel();
            ConnectGameChannel(sulo::CodingHelper::DecodeUTF8(result.szIP));
        } else {
            FailGate(StringConfig::GetValue("E_Login", result.dw_error_code));
        }
        return true;
    }
    return false;
}

void LoginScene::FailGate(const std::optional<std::string>& tip) {
    ShowTip(tip);
    CloseGateChannel();
    Waitting::End(kWaitConnectGameChannel);
}

bool LoginScene::OnNetDisconnect(sulo::NetClient::ErrorCode /*ec*/) {
    // A broken gate is not reported: the waiting indicator runs out.
    return true;
}

// The handler link is dropped before the disconnect, so the closing channel is no longer linked to
// this scene. With no gate open nothing happens, so failure paths may call this repeatedly.
void LoginScene::CloseGateChannel() {
    mGateLink = {};
    if (gateChannel) gateChannel->Disconnect();
    gateChannel.reset();
}

void LoginScene::ConnectGameChannel(std::string_view connstr) {
    NetManager* net = NetManager::Instance();
    if (!net) {
        Waitting::End(kWaitConnectGameChannel);
        return;
    }
    net->ConnectGameChannel(connstr, [queue = callInMainThread](sulo::ConnectResult cr, sulo::NetClient* nc) {
        OnGameChannelConnectCallback(*queue, cr, nc);
    });
}

// Joins both parts into the text form that the other overload takes, so port 7000 ends it with
// ":7000".
void LoginScene::ConnectGameChannel(std::int32_t ip, std::int32_t port) {
    ConnectGameChannel(sulo::Utils::ConvertIP(ip) + ":" + std::to_string(port));
}

// The wait ends for either result, so the join request that follows is not covered by this
// indicator.
void LoginScene::OnGameChannelConnected(sulo::ConnectResult cr) {
    Waitting::End(kWaitConnectGameChannel);
    if (cr == sulo::ConnectResult::success) {
        RequestJoinGameGameChannel();
        return;
    }
    // Without the configured text there is no tip, not even the result's name.
    if (auto text = StringConfig::GetValue("E_Client_2")) ShowTip(*text + std::string(sulo::ToString(cr)));
}

// The account id and verify code come from the proof that Dispatch stored; without one they keep
// the zeros of the braces. The version is encoded as UTF-8 here, while the gate's proof packet
// takes it through EncodeUnicode.
void LoginScene::RequestJoinGameGameChannel() {
    const auto& proof = LoginDataCache::Instance().GetProofResult();
    nolt::NET_SIC_join_game join{};
    if (proof) {
        join.dw_account_id = proof->dw_account_id;
        join.dwVerifyCode = proof->dwVerifyCode;
    }
    join.n_ThirdType = ChannelId();
    sulo::CodingHelper::EncodeUTF8(SDK::SDKImpl::GetUDID(), join.deviceId);
    join.appId = 0;
    sulo::CodingHelper::EncodeUTF8(GameVersion::engineVersion, join.appVersion);
    sulo::CodingHelper::EncodeUTF8(engine::Device::kPackageIdentifier, join.szChannelType);
    const auto* device = engine::Device::TryInstance();
    // Without a device instance the platform is reported as Android.
    join.nOSType = static_cast<std::int32_t>(device ? device->GetPlatform() : engine::Platform::Android);
    join.bRobot = false;
    join.dwRoleID = 0;
    NetManager::Request<nolt::NET_SIC_join_game, nolt::NET_SIS_join_game>(
        join, engine::Bind(this, [this](sulo::Pooled<nolt::NET_SIS_join_game> reply) { OnJoinGame(reply.Get()); }));
}

// Null stands for a reply that could not be read and is left to NetManager. Only error code 0
// leads on to the role view; other codes leave the main panel up with a tip.
void LoginScene::OnJoinGame(const nolt::NET_SIS_join_game* reply) {
    if (!reply) return NetManager::BreakOnUnreadableReply();
    if (reply->dw_error_code != 0) {
        ShowTip(StringConfig::GetValue("E_SelectRole", reply->dw_error_code));
        return;
    }
    GameAudioManager::Instance().PlayUIAudio(kEnterSound);
    ShowRoleView();
}

void LoginScene::ShowTip(const std::optional<std::string>& text) {
    Tip::Show(text, kTipSeconds);
}

// Stores the account but does not enter the game: the player still has to tap enter, which then
// finds the login data.
void LoginScene::OnSDKLoginSuccess(const std::string& loginInfo) {
    LoginResponse account;
    // Only a login that reads is a success: the player hears of a failure instead.
    if (!SDK::SDKCallBack::ParseLoginInfo(loginInfo, account.userId, account.token)) {
        MessageBox::Show(std::string(kSdkLoginFailed));
        return;
    }
    Tip::Show(std::string(kSdkLoginSucceeded), kTipSeconds);
    account.verificationCode = 0;
    LoginDataCache::Instance().SetLoginedData(std::move(account));
}

// The error goes on a second line under the fixed text, and an empty one adds no blank line.
void LoginScene::OnSDKLoginFailed(const std::string& error) {
    MessageBox::Show(error.empty() ? std::string(kSdkLoginFailed) : std::string(kSdkLoginFailed) + "\n" + error);
}

// With the login cleared, the next tap on enter leads back to the account view.
void LoginScene::OnSDKLogout(const std::string& /*error*/) {
    LoginDataCache::Instance().ClearLoginedData();
}

}  // namespace game
