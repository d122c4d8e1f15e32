#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Fields.h"
#include "gameCore/app/NetEventListener.h"
#include "gameProtocal/login/RoleList.h"
#include "gameProtocal/world/MapChange.h"

namespace nolt::marry {
struct NET_SIS_propose_to_both;
}  // namespace nolt::marry

namespace game {

/// The main receiver of the game server's messages, and the one that leads the client from the role screen into the
/// world, from map to map and from server to server. Each packet's type code picks its row in the dispatch table
/// (state/dispatch/), which hands the message to the role's model, the scene and its units, and the interface. A row
/// that acts and still returns false leaves the message to the listeners that registered before, such as the script
/// bridge. It lives on its own persistent node from the first start of the game to the end of the process.
class GameSceneManager : public NetEventListener {
public:
    /// The box that a lost connection shows.
    static constexpr std::string_view kDisconnectText = "E_Client_3";

    /// Makes the manager on its own persistent node on first use; it joins the NetManager when the node starts.
    static GameSceneManager& Instance();
    /// Lets the role screen's choice start the game through this manager.
    static void InstallGameStart();

    bool OnNetRecived(const sulo::Packet& p) override;
    /// Closes every box and shows the one that leads back to the login scene. Keeps the notice from the listeners
    /// that registered before.
    bool OnNetDisconnected(sulo::NetClient::ErrorCode ec) override;

    /// Selects the role on the game server, whose map message then leads into the world, and tells the platform.
    void RequestStartGame(const nolt::tagSimRole& roleData, bool isNewCreateRole);
    /// Loads the map's scene under a loading view, the plain one for the first map; the scene takes the message when
    /// it is there. A map that the scene table lacks is logged, and nothing loads.
    void ChangeScene(const nolt::NET_SIS_goto_new_map& changeSceneData, bool isFirstScene,
                     std::uint8_t oldSceneCrossType);
    /// What goes before a map loads: the role's state is asked for before the first map and whenever the kind of
    /// server changes, or while its attribute block is missing; what the old map showed is cleared.
    void OnBeforeGameSceneLoad(const nolt::NET_SIS_goto_new_map& nxtChangeSceneData, bool isFirstScene,
                               std::uint8_t curSceneType);
    /// Asks for every section of the role's model that is still empty.
    void TryGetRoleInitState();
    /// A jump within the current map: the scene moves the player, once the map that is loading, if any, is there.
    void TransportPlayer(const nolt::NET_SIS_goto_new_map& data);

    /// The server's answer whether a hop can go: asks to join the cross server, or to leave it.
    void OnCanConnectCrossServResult(bool bCross, std::int32_t nJoinType);
    /// The hop itself: empties the role's model, connects to "host:port" and joins there.
    void ConnectCrossServer(std::string_view host);
    /// Any thread. The outcome goes to the main thread, which joins the new server, or shows the box of a lost
    /// connection when there is none.
    static void OnCrossServConnectCallback(sulo::ConnectResult cr);

    /// A proposal of marriage: the proposer hears that it went out, the other role answers it in a box.
    static void OnMarryPropose(const nolt::marry::NET_SIS_propose_to_both& data);

private:
    class CrossServJoinGameTask;

    /// A map message that came while another map was loading, with what its change needs.
    struct PendingChange {
        nolt::NET_SIS_goto_new_map changeSceneData;
        bool isFirstScene = false;
        std::uint8_t oldSceneCrossType = 0;
    };

    void OnUpdate() override;
    void OnDestroyed() override;
    /// Starts the load; false when a loading view is busy.
    bool TryChangeScene(const PendingChange& change);
    /// A map is loading, or waits to.
    bool IsLoadingMap() const;

    /// Joins the game server on the current channel; nothing without one.
    static void SendCrossServJoinGame();
    /// Closes every box and shows the one whose button leads back to the login scene.
    static void ShowDisconnectBox(std::string_view reason);

    static inline GameSceneManager* _instance = nullptr;

    std::optional<PendingChange> mPendingChange;
    /// A jump that came while a map loaded.
    std::optional<nolt::NET_SIS_goto_new_map> mPendingTransport;

    DAVO_FIELDS(GameSceneManager);
};

}  // namespace game
