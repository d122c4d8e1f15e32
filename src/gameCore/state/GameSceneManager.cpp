/*
 * Takes the game server's packets and carries the player through role selection, map changes and
 * hops between servers. A map message goes to ChangeScene, which starts a load at once or parks
 * the change in mPendingChange; OnUpdate tries it again each frame and afterwards plays a jump
 * parked in mPendingTransport. A hop clears the role's model, reconnects the game channel and
 * comes back through the network manager's main-thread queue to send the join. Failed hops and
 * lost connections end in the same box, which leads back to the login.
 */
#include "gameCore/state/GameSceneManager.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "gameConfigs/SceneTmpl.h"
#include "gameCore/actors/CPlayerEntity.h"
#include "gameCore/app/AppConsole.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/GameVersion.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/DataCache.h"
#include "gameCore/state/GameStart.h"
#include "gameCore/state/dispatch/DispatchTable.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/DefaultLoadingView.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameCore/ui/GameSceneLoader.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/SceneStallInfoPanel.h"
#include "gameCore/world/GameScene.h"
#include "gameProtocal/login/JoinGame.h"
#include "gameProtocal/session/CrossServer.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game {

using data::config::SceneTmpl;
using engine::Log;

DAVO_COMPONENT(GameSceneManager, NetEventListener);

/// The join on the new server, once the hop's connection is settled.
class GameSceneManager::CrossServJoinGameTask final : public ICallInMainThreadTask {
public:
    explicit CrossServJoinGameTask(sulo::ConnectResult result) : mResult(result) {}

    void Invoke() override {
        // A hop that did not connect leaves the player without a server: the same as a lost connection.
        if (mResult != sulo::ConnectResult::success) {
            ShowDisconnectBox(sulo::ToString(mResult));
            return;
        }
        SendCrossServJoinGame();
    }

private:
    sulo::ConnectResult mResult;
};

// OnDestroyed clears the pointer, so a call after the component's destruction builds a new node
// and manager instead of returning a dead one.
GameSceneManager& GameSceneManager::Instance() {
    if (_instance) return *_instance;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("_GameSceneManager");
    _instance = &node.AddComponent<GameSceneManager>();
    return *_instance;
}

void GameSceneManager::InstallGameStart() {
    // The callback captures nothing and looks the manager up when a role is chosen, so installing
    // it does not create the manager yet.
    GameStart::Install(engine::Unowned([](const nolt::tagSimRole& roleData, bool isNewCreateRole) {
        Instance().RequestStartGame(roleData, isNewCreateRole);
    }));
}

void GameSceneManager::OnDestroyed() {
    // Compared first, so that destroying some other instance does not clear the pointer to the one
    // in use.
    if (_instance == this) _instance = nullptr;
    NetEventListener::OnDestroyed();
}

bool GameSceneManager::OnNetRecived(const sulo::Packet& p) {
    return dispatch::GameRows().Dispatch(p);
}

bool GameSceneManager::OnNetDisconnected(sulo::NetClient::ErrorCode ec) {
    ShowDisconnectBox(sulo::ToString(ec));
    // There may be no player yet, as when the connection drops before the first map has loaded.
    if (CPlayerEntity* player = GameScene::CurrentPlayer()) player->StopLogicState();
    return true;
}

void GameSceneManager::ShowDisconnectBox(std::string_view reason) {
    // Closing comes first, or it would take the new box away as well.
    MessageBox::CloseAll();
    const std::string text = StringConfig::GetFormatValue(kDisconnectText, reason);
    const std::string ok = StringConfig::GetValue("OK").value_or(std::string(MessageBox::kDefaultOk));
    // The result is ignored: however the box is answered, the client goes back to the login.
    MessageBox::Show(text, ok, std::nullopt, engine::Unowned([](std::uint8_t /*result*/, const std::any& /*param*/) {
                         AppConsole::Instance().SendCommand(AppConsole::kBackToLogin);
                     }));
}

void GameSceneManager::RequestStartGame(const nolt::tagSimRole& roleData, bool isNewCreateRole) {
    ServerTime::Instance().RequestAdjustTime();
    nolt::NET_SIC_select_role select{};
    select.dw_role_id = roleData.dw_role_id;
    NetManager::Send(select);

    SDK::ISDKImpl* sdk = SDK::SDKImpl::Instance();
    // From here on there is only reporting. The role has been selected already, so a build without
    // a platform SDK still enters the game.
    if (!sdk) return;
    const auto created = ServerTime::ConvertToUTCTime(roleData.dwDelGuardTime);
    const std::int64_t createdSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(created.time_since_epoch()).count();
    const std::string name = sulo::CodingHelper::DecodeUnicode(roleData.szRoleName);
    const LoginDataCache& login = LoginDataCache::Instance();
    // A new role is reported twice, first as created and then as entering; an existing one only as
    // entering.
    if (isNewCreateRole) {
        sdk->ReportCreateRole(createdSeconds, roleData.dw_role_id, roleData.byLevel, name, login.GetEnterServId(),
                              login.GetEnterServName());
    }
    sdk->ReportEnterGame(createdSeconds, roleData.dw_role_id, roleData.byLevel, name, login.GetEnterServId(),
                         login.GetEnterServName());
}

// Merges the new message with a change that is still waiting. If the first map, left from kind 0,
// waits and a second message arrives, the second map is loaded, but isFirstScene stays true and
// the old kind stays 0.
void GameSceneManager::ChangeScene(const nolt::NET_SIS_goto_new_map& changeSceneData, bool isFirstScene,
                                   std::uint8_t oldSceneCrossType) {
    PendingChange change{changeSceneData, isFirstScene, oldSceneCrossType};
    if (mPendingChange) {
        // Only the latest map counts, but the first one still asks for the role's state.
        change.isFirstScene |= mPendingChange->isFirstScene;
        // The waiting map was never entered, so the kind of server being left is still the one
        // noted with the earlier change.
        change.oldSceneCrossType = mPendingChange->oldSceneCrossType;
    }
    mPendingChange.reset();
    if (!TryChangeScene(change)) mPendingChange = change;
}

// True means that the change is dealt with, even when the map or the view is missing and only an
// error is logged. Returning false there would make OnUpdate repeat the preparations and the error
// every frame. False is kept for a busy view or a pending clean-up, and both of those checks come
// before anything is changed.
bool GameSceneManager::TryChangeScene(const PendingChange& change) {
    AppGUI* gui = AppGUI::Instance();
    LoadingView* view = nullptr;
    if (gui) {
        // Two maps must not load at once, whichever view each runs under.
        const LoadingView* plainView = gui->GetDefaultLoadingView();
        const LoadingView* fadeView = gui->GetFadeLoadingView();
        if ((plainView && plainView->HasTask()) || (fadeView && fadeView->HasTask())) return false;
        // Nor may the last map's clean-up, which waits for a frame without loads, close the next map's bundles.
        if (gamebase::ABManager::HadInstance() && gamebase::ABManager::Instance().IsUnloadAllPending()) return false;
        // A jump that waited for another map is overtaken by this one.
        if (mPendingTransport && mPendingTransport->dwMapID != change.changeSceneData.dwMapID) {
            // A jump that names the map about to load is kept, and OnUpdate plays it once that map
            // is there.
            mPendingTransport.reset();
        }
        const bool isPlain = change.isFirstScene || !GAMECFG::Instance().useFadeLoadingChangeScene;
        view = isPlain ? static_cast<LoadingView*>(gui->GetDefaultLoadingView()) : gui->GetFadeLoadingView();
    }

    const auto& data = change.changeSceneData;
    // Runs before the table lookup, so the role's state is requested and the old plates are
    // cleared even when the map turns out to be unknown.
    OnBeforeGameSceneLoad(data, change.isFirstScene, change.oldSceneCrossType);
    const SceneTmpl* tmpl = SceneTmpl::Find(data.dwMapID);
    if (!tmpl) {
        Log::Error("The scene table has no map {0}", data.dwMapID);
        return true;
    }
    if (!view) {
        Log::Error("No loading view for the map {0}", data.dwMapID);
        return true;
    }
    view->StartLoadingTask(
        std::make_shared<GameSceneLoader>(tmpl->sceneAsset, engine::Unowned(&GameScene::InitSceneScript), data));
    return true;
}

void GameSceneManager::OnUpdate() {
    // The change is passed by reference from inside the optional, so it may be reset only after
    // the call has returned.
    if (mPendingChange && TryChangeScene(*mPendingChange)) mPendingChange.reset();
    if (!mPendingTransport || IsLoadingMap()) return;
    GameScene* scene = GameScene::Current();
    // A jump for a map other than the one that came up is dropped, since its position would mean
    // nothing there.
    if (scene && scene->sceneMapId() == mPendingTransport->dwMapID) scene->OnPlayActorTransport(*mPendingTransport);
    mPendingTransport.reset();
}

bool GameSceneManager::IsLoadingMap() const {
    // This also covers a map held back only by the bundle clean-up, when neither view has a task
    // yet.
    if (mPendingChange) return true;
    AppGUI* gui = AppGUI::Instance();
    if (!gui) return false;
    const LoadingView* plainView = gui->GetDefaultLoadingView();
    const LoadingView* fadeView = gui->GetFadeLoadingView();
    return (plainView && plainView->HasTask()) || (fadeView && fadeView->HasTask());
}

void GameSceneManager::TransportPlayer(const nolt::NET_SIS_goto_new_map& data) {
    if (IsLoadingMap()) {
        // Only one jump is held, so a later one replaces it.
        mPendingTransport = data;
        return;
    }
    if (GameScene* scene = GameScene::Current()) scene->OnPlayActorTransport(data);
}

void GameSceneManager::OnBeforeGameSceneLoad(const nolt::NET_SIS_goto_new_map& nxtChangeSceneData, bool isFirstScene,
                                             std::uint8_t curSceneType) {
    // An exception from the requests, the plates or the script hook is logged and goes no further,
    // so the map still loads.
    try {
        const bool isNewKind = curSceneType != nxtChangeSceneData.byCrossType;
        // Going from kind 0 to kind 0 with the attributes present asks for nothing, while going
        // from 0 to 1 asks again.
        if (isFirstScene || isNewKind || !DataCache::Instance().PlayerRoleAttData()) TryGetRoleInitState();
        // The old map's units keep naming their plates, but they go with the map.
        if (SceneStallInfoPanel* plates = SceneStallInfoPanel::Instance()) plates->Clear();
        HotFix::InvokeMain("OnBeforeGameSceneLoad", nxtChangeSceneData.dwMapID, isFirstScene,
                           nxtChangeSceneData.byCrossType, curSceneType);
    } catch (const std::exception& e) {
        Log::Error("Before the map {0} loaded: {1}", nxtChangeSceneData.dwMapID, e.what());
    }
}

void GameSceneManager::TryGetRoleInitState() {
    DataCache& cache = DataCache::Instance();
    cache.TryRequestPlayerRoleAttData();
    cache.TryRequestPetList();
    cache.TryRequestPlayerRoleSkillList();
    cache.TryRequestMoney();
    cache.TryRequestPlayerRoleItemsData();
    cache.TryRequestPlayerFriendAndEnemyList();
    cache.TryRequestPlayerMentorList();
    cache.TryRequestPlayerBrotherList();
    cache.TryRequestPlayerQuestList();
}

void GameSceneManager::OnCanConnectCrossServResult(bool bCross, std::int32_t nJoinType) {
    if (bCross) {
        nolt::NET_C2S_join_cross_request request{};
        // The join type matters only on the way in; the request to leave carries nothing.
        request.nJoinType = nJoinType;
        NetManager::Send(request);
    } else {
        NetManager::Send(nolt::NET_C2S_quit_cross_request{});
    }
}

void GameSceneManager::ConnectCrossServer(std::string_view host) {
    // The role's data belongs to the server being left. With the model emptied, the next map's
    // preparations find the attribute block missing and ask for the role's state again.
    DataCache::Instance().ClearData();
    NetManager* manager = NetManager::Instance();
    if (!manager) return;
    // The old channel is given up before the new connection starts, so the join sent later cannot
    // go to the server just left.
    manager->ClearGameChannel();
    manager->ConnectGameChannel(
        host, [](sulo::ConnectResult cr, sulo::NetClient* /*nc*/) { OnCrossServConnectCallback(cr); });
}

void GameSceneManager::OnCrossServConnectCallback(sulo::ConnectResult cr) {
    Log::Info("-------------------------->OnCrossServConnectCallback:{0}", sulo::ToString(cr));
    NetManager* manager = NetManager::Instance();
    if (!manager) return;
    // The callback may be on a network thread, while the join and the box need the main thread, so
    // the result travels there as a task.
    manager->RunInMainThread(std::make_unique<CrossServJoinGameTask>(cr));
}

void GameSceneManager::SendCrossServJoinGame() {
    const LoginDataCache& login = LoginDataCache::Instance();
    // Zeroed at the start, so without a login proof the account and the verify code go out as 0.
    nolt::NET_SIC_join_game join{};
    if (const auto& proof = login.GetProofResult()) {
        join.dw_account_id = proof->dw_account_id;
        join.dwVerifyCode = proof->dwVerifyCode;
    }
    SDK::ISDKImpl* sdk = SDK::SDKImpl::Instance();
    join.n_ThirdType = sdk ? sdk->GetChannelId() : 0;
    sulo::CodingHelper::EncodeUTF8(SDK::SDKImpl::GetUDID(), join.deviceId);
    join.appId = 0;
    sulo::CodingHelper::EncodeUTF8(GameVersion::engineVersion, join.appVersion);
    sulo::CodingHelper::EncodeUTF8(engine::Device::kPackageIdentifier, join.szChannelType);
    const auto* device = engine::Device::TryInstance();
    // Without a device object the client reports itself as Android.
    join.nOSType = static_cast<std::int32_t>(device ? device->GetPlatform() : engine::Platform::Android);
    sulo::CodingHelper::EncodeUTF8(login.GetEnterServName(), join.szServerName);
    join.dwRoleID = login.playerRoleId();
    join.bRobot = false;
    NetManager::Send(join);
}

}  // namespace game
