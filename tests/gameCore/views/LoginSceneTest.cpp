#include "engine/platform/KeyStore.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Markup.h"
#include "engine/ui/InputField.h"
#include "gameBase/UIKit/TabView.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/LoginDataCache.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/GameStart.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/views/LoginSceneFixture.h"
#include "gameCore/views/login/AccountView.h"
#include "gameCore/views/login/CreatRoleView.h"
#include "gameCore/views/login/LoginNoticeView.h"
#include "gameCore/views/login/LoginPanel.h"
#include "gameCore/views/login/LoginRoleView.h"
#include "gameCore/views/login/LoginRoleViewAvatar.h"
#include "gameCore/views/login/RememberedAccount.h"
#include "gameCore/views/login/SelectRoleItem.h"
#include "gameCore/views/login/SelectRoleView.h"
#include "gameCore/views/login/ServerListView.h"
#include "sulo.CoreModule/CodingHelper.h"

namespace game::test {
namespace {

using nolt::tagSimRole;
using sulo::CodingHelper::DecodeUTF8;

tagSimRole Role(std::int32_t id, std::string_view name, std::int32_t prof = 1) {
    tagSimRole role{};
    role.dw_role_id = id;
    role.eClassType = prof;
    role.byLevel = 7;
    sulo::CodingHelper::EncodeUnicode(name, role.szRoleName);
    return role;
}

/// The message in a frame of its own, as a server would send it with the last byte of its body lost.
template <sulo::DataObject T>
void DeliverCutShort(const ::test::LoopbackPeer& peer, const T& message) {
    sulo::ByteBuffer encoded;
    sulo::Packet::Creat(message, false)->Encode(encoded);
    const auto whole = encoded.GetAllReadBuff();
    sulo::ByteBuffer frame;
    const auto size = static_cast<std::int32_t>(whole.size() - 1);
    frame.WriteInt32(size);
    frame.WriteInt32(size);
    frame.WriteInt32(sulo::kTypeCode<T>);
    frame.WriteInt32(size);
    frame.Write(whole.subspan(2 * sizeof(std::int32_t), whole.size() - 2 * sizeof(std::int32_t) - 1));
    peer.Write(frame.GetAllReadBuff());
}

/// A host whose channel login the scene must use.
class ChannelHost : public SDK::SDKForDefault {
public:
    bool IsUseSDKLogin() override { return true; }
    void DoLogin() override { ++logins; }
    void DoLogout() override { ++logouts; }

    static inline int logins = 0;
    static inline int logouts = 0;
};

/// A listener that registered before the role screen, as the game's dispatcher does.
class EarlierListener : public NetEventListener {
public:
    bool OnNetDisconnected(sulo::NetClient::ErrorCode /*ec*/) override { return told = true; }
    bool OnNetRecived(const sulo::Packet& /*p*/) override { return false; }

    bool told = false;
};

class LoginSceneTest : public LoginSceneFixture {
protected:
    LoginSceneTest() {
        for (const char* key :
             {"E_Client_0", "E_Client_1", "E_Client_2", "E_Client_4", "E_Login_3", "E_SelectRole_3"}) {
            StringConfig::SetValue(key, std::string("text of ") + key);
        }
        StringConfig::SetValue("E_Client_3", "The game server went away: {0}");
    }
    ~LoginSceneTest() override {
        SDK::SDKImpl::ClearInstance();
        GameStart::Install({});
    }

    /// The role list reply, delivered to the role screen.
    void ListRoles(const std::vector<tagSimRole>& roles) {
        nolt::NET_SIS_enum_role reply{};
        reply.bySimpleInfo = roles;
        DeliverToGame(reply);
    }

    std::vector<SelectRoleItem*> slots() const {
        std::vector<SelectRoleItem*> found;
        selectPage->GetNode().GetComponentsInChildren(found);
        return found;
    }

    /// The choices that reached the game's start.
    std::vector<std::pair<std::int32_t, bool>> started;
    engine::Node& starter = AddRoot("starter");
};

TEST_F(LoginSceneTest, TheFirstStartShowsTheNoticesAndALaterOneSignsTheAccountOut) {
    const bool isFirst = LoginScene::EnterLoginSceneTimes() == 0;
    SignIn();
    StartScene();
    EXPECT_EQ(Shows("tip"), false);
    EXPECT_EQ(scene->CurrentSelectServ()->name, "Ashford");
    EXPECT_EQ(scene->mNoticeView->GetNode().IsShown(), isFirst);
    EXPECT_TRUE(accountView->GetNode().IsShown());
    EXPECT_EQ(LoginDataCache::Instance().HadNoLoginedData(), !isFirst);

    // Back from the game the account is forgotten, and no notice shows.
    SignIn();
    scene->mNoticeView->HideView();
    StartScene();
    EXPECT_TRUE(LoginDataCache::Instance().HadNoLoginedData());
    EXPECT_FALSE(scene->mNoticeView->GetNode().IsShown());
    EXPECT_TRUE(accountView->GetNode().IsShown());

    // With the channel's login the host logs out, and shows its login a second later.
    SDK::SDKImpl::InitInstance(std::make_unique<ChannelHost>());
    SignIn();
    const int logins = ChannelHost::logins;
    StartScene();
    EXPECT_EQ(ChannelHost::logouts, 1);
    EXPECT_EQ(ChannelHost::logins, logins);
    RunSeconds(1.1);
    EXPECT_EQ(ChannelHost::logins, logins + 1);
}

TEST_F(LoginSceneTest, AChannelLoginThatDoesNotReadIsAFailureWithoutASuccessTip) {
    StartScene();
    scene->OnSDKLoginSuccess("userid:ann;token");
    RunFrames();
    EXPECT_EQ(TipText(), std::nullopt);
    EXPECT_EQ(BoxText(), "登录失败!");
    EXPECT_TRUE(LoginDataCache::Instance().HadNoLoginedData());

    scene->OnSDKLoginSuccess("userid:ann,token:t_9");
    RunFrames();
    EXPECT_EQ(TipText(), "登录成功!");
    const LoginResponse* account = LoginDataCache::Instance().GetLoginedData();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->userId, "ann");
    EXPECT_EQ(account->token, "t_9");
    EXPECT_EQ(account->verificationCode, 0);
    scene->OnSDKLogout("gone");
    EXPECT_TRUE(LoginDataCache::Instance().HadNoLoginedData());

    // The host's reason shows under the failure.
    scene->OnSDKLoginFailed("Nothing was sent");
    RunFrames();
    EXPECT_EQ(BoxText(), "登录失败!\nNothing was sent");
}

TEST_F(LoginSceneTest, TheRememberedPasswordIsSealedAndComesBackIntoTheLoginPanel) {
    RememberedAccount::Store("ann", "s3cret!");
    const auto stored = preferences.GetText(RememberedAccount::kPasswordKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->find("s3cret"), std::string::npos);
    EXPECT_EQ(keys.Unseal(*stored), "s3cret!");

    StartScene();
    EXPECT_EQ(loginPanel->mUsername->Text(), "ann");
    EXPECT_EQ(loginPanel->mPassword->Text(), "s3cret!");
    // Shown again within the same visit, the panel starts empty.
    accountView->CloseView();
    accountView->ShowView();
    RunFrames();
    EXPECT_EQ(loginPanel->mPassword->Text(), "");

    // A sealed text that no longer opens gives an empty field.
    preferences.SetText(RememberedAccount::kPasswordKey, "not sealed");
    EXPECT_EQ(RememberedAccount::Load().password, "");
}

TEST_F(LoginSceneTest, TheEnterButtonAsksForWhatIsMissingFirst) {
    StartScene();
    accountView->CloseView();
    scene->OnEnterGameClicked();
    EXPECT_TRUE(accountView->GetNode().IsShown());

    SignIn();
    scene->SetSelectServer(nullptr);
    EXPECT_FALSE(scene->mSelectInfo->IsShown());
    scene->OnEnterGameClicked();
    EXPECT_TRUE(scene->mServerListView->GetNode().IsShown());
    EXPECT_FALSE(accountView->GetNode().IsShown());
    EXPECT_FALSE(scene->IsGateBusy());
}

TEST_F(LoginSceneTest, ARefusedGateIsClosedAndTheNextTapTriesAgain) {
    ::test::LoopbackPeer refusing(::test::LoopbackPeer::Mode::Refusing);
    ListServers(refusing.Address());
    StartScene();
    SignIn();
    scene->OnEnterGameClicked();
    EXPECT_TRUE(IsWaiting());
    RunUntil([&] { return TipText().has_value(); });
    EXPECT_EQ(TipText(), "text of E_Client_0");
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(scene->IsGateBusy());

    // The login history holds the server all the same.
    std::vector<std::string> history;
    EXPECT_TRUE(CustomServerlistData::Instance()->GetAllLoginedServs(history));
    EXPECT_THAT(history, testing::ElementsAre("Ashford"));

    scene->OnEnterGameClicked();
    EXPECT_TRUE(IsWaiting());
}

TEST_F(LoginSceneTest, TheLoginServerProvesTheTicketAndNamesTheGameServer) {
    StartScene();
    SignIn();
    scene->OnEnterGameClicked();
    scene->OnEnterGameClicked();
    AcceptGate();
    const auto proof = Read<nolt::NET_C2L_proof_sdk_ticketid>(gate);
    ASSERT_TRUE(proof);
    EXPECT_EQ(DecodeUTF8(proof->szTicketid), "t-42");
    EXPECT_EQ(DecodeUTF8(proof->szUserid), "ann");
    EXPECT_EQ(DecodeUTF8(proof->szCode), "1234");
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(proof->szCurVersion), "1.0.1");
    EXPECT_EQ(proof->dw_world_name_crc, scene->CurrentSelectServ()->id);
    EXPECT_EQ(LoginDataCache::Instance().GetEnterServName(), "Ashford");
    // The second tap, while the gate was busy, opened no second connection.
    EXPECT_TRUE(scene->IsGateBusy());

    // Refusals close the gate with a tip of their own.
    struct Case {
        std::int32_t ticketError;
        std::int32_t loginError;
        std::string tip;
    };
    for (const Case& refusal : {Case{1, 0, "text of E_Client_1"}, Case{0, 3, "text of E_Login_3"}}) {
        if (refusal.tip != "text of E_Client_1") {
            scene->OnEnterGameClicked();
            AcceptGate();
            ASSERT_TRUE(Read<nolt::NET_C2L_proof_sdk_ticketid>(gate));
        }
        nolt::NET_C2L_proof_sdk_ticketid_result ticket{};
        ticket.dwErrorID = refusal.ticketError;
        nolt::NET_L2C_proof_result login{};
        login.dw_error_code = refusal.loginError;
        if (refusal.ticketError != 0) {
            Deliver(gate, ticket);
        } else {
            Deliver(gate, ticket, login);
        }
        RunUntil([&] { return !scene->IsGateBusy(); });
        EXPECT_EQ(TipText(), refusal.tip);
        EXPECT_FALSE(IsWaiting());
    }
    EXPECT_EQ(NetManager::GameChannel(), nullptr);

    EnterGame();
    EXPECT_FALSE(scene->IsGateBusy());
    EXPECT_FALSE(scene->mMainPanel->IsShown());
}

TEST_F(LoginSceneTest, AReplyThatDoesNotReadEndsItsStepAndClosesItsConnection) {
    auto& earlier = AddRoot("dispatcher").AddComponent<EarlierListener>();
    StartScene();
    SignIn();

    // The login server's answers: the gate closes with the tip of a refused ticket.
    for (const bool isTicketCut : {true, false}) {
        SCOPED_TRACE(isTicketCut);
        scene->OnEnterGameClicked();
        AcceptGate();
        ASSERT_TRUE(Read<nolt::NET_C2L_proof_sdk_ticketid>(gate));
        if (isTicketCut) {
            DeliverCutShort(gate, nolt::NET_C2L_proof_sdk_ticketid_result{});
        } else {
            Deliver(gate, nolt::NET_C2L_proof_sdk_ticketid_result{});
            DeliverCutShort(gate, nolt::NET_L2C_proof_result{});
        }
        RunUntil([&] { return !scene->IsGateBusy(); });
        EXPECT_EQ(TipText(), "text of E_Client_1");
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(NetManager::GameChannel(), nullptr);
        Find("tip").SetShown(false);
    }

    // The game server's: the channel closes, and the listeners hear of a broken channel.
    OpenGameChannel();
    DeliverCutShort(gameServer, nolt::NET_SIS_join_game{});
    RunUntil([&] { return NetManager::GameChannel() == nullptr; });
    EXPECT_TRUE(earlier.told);
    EXPECT_FALSE(roleView->GetNode().IsShown());

    const std::function<void()> cuts[] = {
        [&] {
            nolt::NET_SIS_enum_role reply{};
            reply.bySimpleInfo = {Role(1, "Ayla")};
            DeliverCutShort(gameServer, reply);
        },
        [&] {
            ListRoles({});
            createPage->nameInput->SetText("Mira");
            createPage->OnStartGameClicked();
            ASSERT_TRUE(Read<nolt::NET_SIC_create_role>(gameServer));
            DeliverCutShort(gameServer, nolt::NET_SIS_create_role{0, {Role(12, "Mira")}});
        },
    };
    for (const auto& cut : cuts) {
        // As the box's button would, back to a fresh login scene.
        MessageBox::CloseAll();
        StartScene();
        SignIn();
        RunSeconds(NetManager::kConnectGuardSeconds);
        EnterGame();
        cut();
        RunUntil([&] { return NetManager::GameChannel() == nullptr; });
        RunFrames();
        EXPECT_EQ(BoxText(), "The game server went away: RecivedError");
    }
}

TEST_F(LoginSceneTest, TheRoleListFillsTheSlotsAndAnEmptySlotLeadsToTheCreation) {
    StartScene();
    SignIn();
    EnterGame();
    ListRoles({Role(1, "Ayla"), Role(2, "Bren"), Role(3, "Cato"), Role(4, "Dara"), Role(5, "Eri")});
    EXPECT_TRUE(selectPage->GetNode().IsShown());
    EXPECT_FALSE(createPage->GetNode().IsShown());
    std::vector<SelectRoleItem*> slots;
    selectPage->GetNode().GetComponentsInChildren(slots);
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[2]->GetData()->dw_role_id, 3);
    EXPECT_EQ(slots[0]->nameText->Text(), "Ayla\n<color=green>Lv.7");
    EXPECT_EQ(selectPage->SelectedRole()->dw_role_id, 1);
    Frames(2);
    EXPECT_NE(selectPage->avatar->ReplacementObject(GameAvatar::kAvatarReplacementPos_Body), nullptr);

    // Showing the screen again asks again; one role leaves two empty slots.
    roleView->CloseView();
    EXPECT_TRUE(scene->mMainPanel->IsShown());
    scene->ShowRoleView();
    RunFrames();
    ASSERT_TRUE(Read<nolt::NET_SIC_enum_role>(gameServer));
    ListRoles({Role(9, "<b>Zed")});
    EXPECT_EQ(slots[0]->nameText->Text(), engine::LiteralMarkup("<b>Zed") + "\n<color=green>Lv.7");
    EXPECT_EQ(slots[1]->GetData(), nullptr);
    EXPECT_FALSE(slots[1]->IsInteractable());
    slots[1]->OnCreateRoleClick();
    EXPECT_TRUE(createPage->GetNode().IsShown());
    EXPECT_FALSE(selectPage->GetNode().IsShown());

    // No roles at all: the creation page.
    createPage->CloseView();
    roleView->RequestRoleList();
    ASSERT_TRUE(Read<nolt::NET_SIC_enum_role>(gameServer));
    ListRoles({});
    EXPECT_TRUE(createPage->GetNode().IsShown());
    EXPECT_EQ(selectPage->SelectedRole(), nullptr);
}

TEST_F(LoginSceneTest, ChoosingARoleRecordsItAndStartsTheGame) {
    GameStart::Install(engine::Bind(
        &starter, [this](const tagSimRole& role, bool isNew) { started.emplace_back(role.dw_role_id, isNew); }));
    StartScene(2);
    SignIn();
    EnterGame();
    // Fewer slots than roles: the page shows what it can.
    ListRoles({Role(1, "Ayla"), Role(2, "Bren"), Role(3, "Cato")});
    selectPage->roleSelector->SetSelectedIndex(1);
    selectPage->OnStartGameClicked();
    EXPECT_THAT(started, testing::ElementsAre(std::pair{2, false}));
    EXPECT_EQ(LoginDataCache::Instance().playerRoleId(), 2);
    EXPECT_EQ(LoginDataCache::Instance().playerRoleName(), "Bren");

    selectPage->roleSelector->SetSelectedIndex(-1);
    selectPage->OnStartGameClicked();
    RunFrames();
    EXPECT_EQ(BoxText(), "text of E_Client_4");
    EXPECT_EQ(started.size(), 1U);

    // Without a start installed, a choice only records the role.
    GameStart::Install({});
    selectPage->roleSelector->SetSelectedIndex(0);
    selectPage->OnStartGameClicked();
    EXPECT_EQ(LoginDataCache::Instance().playerRoleId(), 1);
}

TEST_F(LoginSceneTest, CreatingARoleChecksTheNameAndStartsWithTheNewRole) {
    GameStart::Install(engine::Bind(
        &starter, [this](const tagSimRole& role, bool isNew) { started.emplace_back(role.dw_role_id, isNew); }));
    StartScene();
    SignIn();
    EnterGame();
    ListRoles({});

    struct Name {
        std::string name;
        const char* error;
    };
    for (const Name& name : {Name{"", "role name is null!"}, Name{"Elevenchars", "role name too long!"},
                             Name{"十个字的名字就这么长", nullptr}}) {
        EXPECT_STREQ(LoginRoleView::CheckRoleNameError(name.name), name.error) << name.name;
    }
    createPage->nameInput->SetText("");
    createPage->OnStartGameClicked();
    RunFrames();
    EXPECT_EQ(BoxText(), "role name is null!");

    // The fourth class tab and the second sex tab: an assassin woman.
    createPage->profSelector->SetSelectedIndex(3);
    createPage->sexSelector->SetSelectedIndex(1);
    createPage->nameInput->SetText("Mira");
    createPage->OnStartGameClicked();
    const auto request = Read<nolt::NET_SIC_create_role>(gameServer);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->eClassType, 4);
    EXPECT_EQ(request->AvatarAtt.bySex, 0);
    EXPECT_EQ(sulo::CodingHelper::DecodeUnicode(request->szRoleName), "Mira");

    // A refusal names its reason; a reply without the role does nothing; the new role starts the game.
    nolt::NET_SIS_create_role refused{};
    refused.dw_error_code = 3;
    DeliverToGame(refused);
    EXPECT_EQ(BoxText(), "text of E_SelectRole_3");
    for (const auto& reply : {nolt::NET_SIS_create_role{}, nolt::NET_SIS_create_role{0, {Role(12, "Mira", 4)}}}) {
        createPage->OnStartGameClicked();
        ASSERT_TRUE(Read<nolt::NET_SIC_create_role>(gameServer));
        DeliverToGame(reply);
    }
    EXPECT_THAT(started, testing::ElementsAre(std::pair{12, true}));
    EXPECT_EQ(LoginDataCache::Instance().playerRoleName(), "Mira");
    EXPECT_TRUE(createPage->GetNode().IsShown());
}

TEST_F(LoginSceneTest, WithoutAWorldANewRoleWaitsSelectedOnTheSelectionPage) {
    StartScene();
    SignIn();
    EnterGame();
    ListRoles({Role(1, "Ayla")});
    slots()[1]->OnCreateRoleClick();
    ASSERT_TRUE(createPage->GetNode().IsShown());

    createPage->nameInput->SetText("Mira");
    createPage->OnStartGameClicked();
    ASSERT_TRUE(Read<nolt::NET_SIC_create_role>(gameServer));
    DeliverToGame(nolt::NET_SIS_create_role{0, {Role(12, "Mira", 4)}});
    EXPECT_EQ(LoginDataCache::Instance().playerRoleName(), "Mira");
    EXPECT_TRUE(selectPage->GetNode().IsShown());
    EXPECT_FALSE(createPage->GetNode().IsShown());
    ASSERT_TRUE(Read<nolt::NET_SIC_enum_role>(gameServer));
    ListRoles({Role(1, "Ayla"), Role(12, "Mira", 4)});
    ASSERT_NE(selectPage->SelectedRole(), nullptr);
    EXPECT_EQ(selectPage->SelectedRole()->dw_role_id, 12);

    // The back button asks again too, and stays on the selection page with no roles at all.
    slots()[2]->OnCreateRoleClick();
    createPage->CloseView();
    EXPECT_TRUE(selectPage->GetNode().IsShown());
    ASSERT_TRUE(Read<nolt::NET_SIC_enum_role>(gameServer));
    ListRoles({});
    EXPECT_TRUE(selectPage->GetNode().IsShown());
    EXPECT_FALSE(createPage->GetNode().IsShown());
    EXPECT_EQ(selectPage->SelectedRole(), nullptr);
}

TEST_F(LoginSceneTest, ABrokenGameChannelShowsOnlyTheRoleScreensDialog) {
    auto& earlier = AddRoot("dispatcher").AddComponent<EarlierListener>();
    RunFrames();
    StartScene();
    SignIn();
    EnterGame();
    net.DispatchNetDisconnect(sulo::NetClient::ErrorCode::HeartbeatTimeout);
    RunFrames();
    EXPECT_EQ(BoxText(), "The game server went away: HeartbeatTimeout");
    EXPECT_FALSE(earlier.told);
}

TEST_F(LoginSceneTest, TheAnimatedFigureHasNoAnimationForTheFourthClass) {
    struct Case {
        std::int32_t prof;
        std::uint8_t sex;
        std::string_view anim;
    };
    for (const Case& shown : {Case{2, 1, "m2"}, Case{3, 0, "w3"}, Case{0, 1, "none"}, Case{4, 1, "none"},
                              Case{-1, 0, "none"}, Case{1, 7, "none"}}) {
        EXPECT_EQ(LoginRoleViewAvatar::AnimName(shown.prof, shown.sex), shown.anim) << shown.prof;
    }
}

}  // namespace
}  // namespace game::test
