#pragma once

#include <optional>

#include "engine/platform/KeyStore.h"
#include "engine/platform/Preferences.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/support/ServerEnd.h"
#include "gameCore/ui/ShellFixture.h"
#include "gameCore/views/login/LoginScene.h"
#include "gameProtocal/ClassList.h"

namespace game {
class AccountView;
class CreatRoleView;
class LoginPanel;
class LoginRoleView;
class SelectRoleView;
}  // namespace game

namespace game::test {

/// The login scene's controllers on the plain nodes that they look for, with the shell, the game channel's manager, a
/// server list whose zone's login server is `gate`, and a game server `game` that the login server can name.
class LoginSceneFixture : public ShellFixture {
protected:
    LoginSceneFixture();
    ~LoginSceneFixture() override;

    /// One zone "Ember Coast" whose login server is there, with the server "Ashford", and one notice.
    static void ListServers(const std::string& loginServer);
    /// The scene as the game starts it; `roleSlots` of the selection page.
    LoginScene& StartScene(int roleSlots = 3);

    /// Signs the account in as the account server would have.
    static void SignIn();
    /// Takes the gate's connection, and runs frames until the proof is on its way.
    void AcceptGate();
    /// From the enter button to the game server's join request, with the login server agreeing.
    void OpenGameChannel();
    /// From the enter button to the role screen's request for the roles, with both servers agreeing.
    void EnterGame();

    template <sulo::DataObject T>
    static std::optional<T> Read(const ::test::LoopbackPeer& peer) {
        return ::test::ReadMessage<T>(peer);
    }
    template <sulo::DataObject... T>
    static void Deliver(const ::test::LoopbackPeer& peer, const T&... messages) {
        ::test::DeliverMessages(peer, messages...);
    }

    /// Delivers the messages from the game server, and runs frames until the client has handled them.
    template <sulo::DataObject... T>
    void DeliverToGame(const T&... messages) {
        const std::uint64_t before = NetManager::GameChannel()->TotalRecivedBytes();
        Deliver(gameServer, messages...);
        RunUntil([&] { return NetManager::GameChannel()->TotalRecivedBytes() > before; });
        RunFrames(2);
    }

    /// The text of the shell's message box, when it shows.
    std::optional<std::string> BoxText() const;
    std::optional<std::string> TipText() const;
    bool IsWaiting() const { return Shows("waiting"); }

    engine::Node* sceneRoot = nullptr;
    LoginScene* scene = nullptr;
    AccountView* accountView = nullptr;
    LoginPanel* loginPanel = nullptr;
    LoginRoleView* roleView = nullptr;
    SelectRoleView* selectPage = nullptr;
    CreatRoleView* createPage = nullptr;

    engine::Preferences preferences{folder / "preferences.json"};
    engine::KeyStore keys{folder / "key"};
    ::test::LoopbackPeer gate;
    ::test::LoopbackPeer gameServer;
    NetManager& net = NetManager::InitInstance();
};

}  // namespace game::test
