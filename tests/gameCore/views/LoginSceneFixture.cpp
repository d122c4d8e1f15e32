/*
 * Builds a login scene in code and plays the server side of signing in, so that tests can start at
 * any stage. The constructor prepares bundles, the server list and empty caches; StartScene then
 * builds the scene and must come before the steps that click or look at it. EnterGame runs
 * OpenGameChannel, which in turn uses AcceptGate: the client connects to the gate, gets the game
 * server's address from it, and joins there. The tests read the resulting boxes through BoxText
 * and TipText.
 */
#include "gameCore/views/LoginSceneFixture.h"

#include "engine/scene/RectNode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "gameBase/ABManager.h"
#include "gameBase/UIKit/CustomListView.h"
#include "gameBase/UIKit/StateImage.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/CreatRoleView.h"
#include "gameCore/views/login/LoginNoticeView.h"
#include "gameCore/views/login/LoginPanel.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/RegisterPanel.h"
#include "gameCore/views/login/SelectRoleItem.h"
#include "gameCore/views/login/SelectRoleView.h"
#include "gameCore/views/login/ServerListView.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/Format.h"

namespace game::test {
namespace {

using engine::Node;
using engine::RectNode;

// Adds a named child with one component and returns that component. The node tree owns both, so
// the reference lasts only as long as the parent's tree.
template <class T>
T& Part(Node& parent, std::string name) {
    return parent.AddChild<RectNode>(std::move(name)).AddComponent<T>();
}

RectNode& Panel(Node& parent, std::string name, bool shown = true) {
    auto& node = parent.AddChild<RectNode>(std::move(name));
    node.SetShown(shown);
    return node;
}

}  // namespace

LoginSceneFixture::LoginSceneFixture() {
    // A function-local static runs its initialiser once per process, so the message classes are
    // registered once however many fixtures are made.
    static const bool registered = [] {
        nolt::ClassList::OnRuntimeInitialize();
        return true;
    }();
    (void)registered;
    GameAvatar::LoadConfig();
    // The door's sound has a bundle, without a clip: the scene's sounds are not what these tests hear. The previews
    // of roles without equipment wear the plain body.
    Define("audio/ui_loading_door");
    Define("units/2001", {}, {TemplateNamed("2001")});
    // The bundles have to be defined before they are shipped, and both come before the manager
    // loads its manifest below.
    Ship({"audio/ui_loading_door", "units/2001"});
    gamebase::ABManager::Instance().TryInitLoader();
    gamebase::ABManager::Instance().TryUseStreamingAssetsManifest();
    // The gate's address is listed as the zone's host, so entering a server connects to the test's
    // own gate.
    ListServers(gate.Address());
    LoginDataCache::Instance().ClearLoginedData();
    // A clock request that an earlier test left waiting for a channel would go out ahead of the join.
    ServerTime::Instance().TakeAdjustTimeRequest();
}

void LoginSceneFixture::ListServers(const std::string& loginServer) {
    // Doubled braces come out of Format as single ones, and only {0} is replaced. The version
    // passed last, 1.0.1, lies within the server's supported range of 1.0.0 to 1.9.9.
    CustomServerlistData::InitInstanceByJson(
        sulo::Format(R"({{"recommendServer": "Ashford", "zones": [{{"name": "Ember Coast", "host": "{0}", "servs": [
            {{"name": "Ashford", "status": 1, "minSupportVersion": "1.0.0", "maxSupportVersion": "1.9.9"}}]}}],
            "noticeData": [{{"tittle": "Welcome", "content": "The roads are open."}}]}})",
                     loginServer),
        "1.0.1");
}

// The message boxes and the login cache are shared between tests, so what is left in them would
// show up in the next one.
LoginSceneFixture::~LoginSceneFixture() {
    MessageBox::CloseAll();
    LoginDataCache::Instance().ClearLoginedData();
    LoginDataCache::Instance().SetPlayerSimRoleData(std::nullopt);
}

LoginScene& LoginSceneFixture::StartScene(int roleSlots) {
    // A test may call this again for a fresh scene. The former tree is destroyed, and pointers
    // into it must not be used afterwards.
    if (sceneRoot) sceneRoot->Destroy();
    // The tree stays outside the running scene until Adopt, so the fields are all wired before its
    // first frame.
    auto root = std::make_unique<RectNode>("login");
    auto& login = root->AddComponent<LoginScene>();

    auto& main = Panel(*root, "mainPanel");
    login.mMainPanel = &main;
    login.mSelectInfo = &Panel(main, "selectInfo");
    login.mSelectServName = &Part<engine::Label>(*login.mSelectInfo, "server");
    login.mSelectAreaName = &Part<engine::Label>(*login.mSelectInfo, "zone");

    auto& account = Part<AccountView>(*root, "accountView");
    auto& loginBox = Part<LoginPanel>(account.GetNode(), "loginPanel");
    loginBox.mUsername = &Part<engine::InputField>(loginBox.GetNode(), "name");
    loginBox.mPassword = &Part<engine::InputField>(loginBox.GetNode(), "password");
    auto& registerBox = Part<RegisterPanel>(account.GetNode(), "registerPanel");
    registerBox.mUsername = &Part<engine::InputField>(registerBox.GetNode(), "name");
    registerBox.mPassword = &Part<engine::InputField>(registerBox.GetNode(), "password");
    account.mLoginPanel = &loginBox;
    account.mRegisterPanel = &registerBox;
    login.mAccountView = &account;

    auto& servers = Part<ServerListView>(*root, "serverList");
    servers.GetNode().SetShown(false);
    login.mServerListView = &servers;
    auto& notices = Part<LoginNoticeView>(*root, "notices");
    notices.GetNode().SetShown(false);
    notices.mNoticeSelectTypes = &Part<gamebase::CustomListView>(notices.GetNode(), "titles");
    notices.mNoticeContentShow = &Part<engine::Label>(notices.GetNode(), "text");
    login.mNoticeView = &notices;

    auto& roles = Part<LoginRoleView>(*root, "roleView");
    roles.GetNode().SetShown(false);
    login.mRoleView = &roles;
    auto& select = Part<SelectRoleView>(roles.GetNode(), "selectPage");
    select.roleSelector = &Part<gamebase::TabView>(select.GetNode(), "slots");
    // The caller picks the number of role slots; they are named slot0, slot1 and so on, so tests
    // can find each by name.
    for (int slot = 0; slot < roleSlots; ++slot) {
        auto& item = Part<SelectRoleItem>(select.roleSelector->GetNode(), sulo::Format("slot{0}", slot));
        item.nameText = &Part<engine::Label>(item.GetNode(), "name");
    }
    select.avatar = &Panel(select.GetNode(), "figure").AddComponent<GameAvatar>();
    auto& create = Part<CreatRoleView>(roles.GetNode(), "createPage");
    create.profSelector = &Part<gamebase::TabView>(create.GetNode(), "classes");
    // The four class tabs share one name, as do the two sex tabs, so a name alone does not tell
    // them apart.
    for (int prof = 1; prof <= 4; ++prof) Part<gamebase::TabItem>(create.profSelector->GetNode(), "class");
    create.sexSelector = &Part<gamebase::TabView>(create.GetNode(), "sexes");
    for (int sex = 0; sex < 2; ++sex) Part<gamebase::TabItem>(create.sexSelector->GetNode(), "sex");
    create.nameInput = &Part<engine::InputField>(create.GetNode(), "name");
    roles.selectRoleView = &select;
    roles.createRoleView = &create;

    // Ownership moves to the scene and root is empty from here on. The components do not move, so
    // login and the other references stay valid.
    sceneRoot = &world.CurrentScene().Adopt(std::move(root));
    scene = &login;
    accountView = &account;
    loginPanel = &loginBox;
    roleView = &roles;
    selectPage = &select;
    createPage = &create;
    RunFrames();
    return login;
}

// Writes a finished sign-in straight into the cache, without going through the account panels or
// any server.
void LoginSceneFixture::SignIn() {
    LoginResponse account;
    account.userId = "ann";
    account.token = "t-42";
    account.verificationCode = 1234;
    LoginDataCache::Instance().SetLoginedData(account);
}

void LoginSceneFixture::AcceptGate() {
    // The wait below ends when this name is filled in. Left over from an earlier entry, it would
    // end the wait at once, before the new connection was up.
    LoginDataCache::Instance().SetEnterServInfo("", 0);
    gate.Accept();
    // The proof goes out in the frame after the connection.
    RunUntil([] { return !LoginDataCache::Instance().GetEnterServName().empty(); });
}

// Needs a signed-in account and a started scene. A failed ASSERT returns from this method only, so
// callers have to check for failure themselves.
void LoginSceneFixture::OpenGameChannel() {
    scene->OnEnterGameClicked();
    ASSERT_TRUE(scene->IsGateBusy());
    AcceptGate();
    ASSERT_TRUE(Read<nolt::NET_C2L_proof_sdk_ticketid>(gate));
    nolt::NET_L2C_proof_result proof{};
    // These differ from the code 1234 that SignIn stores, so the join check below shows that the
    // gate's values were passed on.
    proof.dw_account_id = 77;
    proof.dwVerifyCode = 99;
    sulo::CodingHelper::EncodeUTF8(gameServer.Address(), proof.szIP);
    Deliver(gate, nolt::NET_C2L_proof_sdk_ticketid_result{}, proof);
    // The channel first has to exist, then the game server accepts it, and only then can it become
    // connected; hence two waits with Accept between them.
    RunUntil([&] { return NetManager::GameChannel() != nullptr; });
    gameServer.Accept();
    RunUntil([&] { return NetManager::GameChannel()->Connected(); });
    RunFrames(2);
    const auto join = Read<nolt::NET_SIC_join_game>(gameServer);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->dw_account_id, 77);
    EXPECT_EQ(join->dwVerifyCode, 99);
}

void LoginSceneFixture::EnterGame() {
    OpenGameChannel();
    // Without this, a failed handshake would go on to deliver messages to a game channel that may
    // not exist.
    if (HasFatalFailure()) return;
    DeliverToGame(nolt::NET_SIS_join_game{});
    ASSERT_TRUE(roleView->GetNode().IsShownInTree());
    // Joining must show the role page and also make the client ask for its roles. Reading takes
    // that request off the server's queue, and the test still has to answer it.
    ASSERT_TRUE(Read<nolt::NET_SIC_enum_role>(gameServer));
}

std::optional<std::string> LoginSceneFixture::BoxText() const {
    // No box gives nullopt, which a test can tell from a box with empty text.
    if (!Shows("messageBox")) return std::nullopt;
    return TextOf("messageBox/Content");
}

std::optional<std::string> LoginSceneFixture::TipText() const {
    if (!Shows("tip")) return std::nullopt;
    return TextOf("tip/text");
}

}  // namespace game::test
