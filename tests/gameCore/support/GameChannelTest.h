#pragma once

#include <atomic>
#include <optional>

#include "engine/support/WorldTest.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataPool.h"
#include "gameCore/support/ServerEnd.h"
#include "gameProtocal/ClassList.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "support/LoopbackPeer.h"

namespace test {

/// A world with the NetManager, and a game server's end of the game channel on loopback. The ping waits for a minute
/// unless a test shortens it before it connects.
class GameChannelTest : public WorldTest {
protected:
    GameChannelTest() {
        static const bool registered = [] {
            nolt::ClassList::OnRuntimeInitialize();
            return true;
        }();
        (void)registered;
        config.pingTimeGap = kMinuteMs;
        config.heartbeatTimeout = kMinuteMs * 2;
        // What an earlier test left waiting for a channel would go out first on this one's.
        DropWaitingRequests();
    }

    ~GameChannelTest() override {
        config = savedConfig;
        DropWaitingRequests();
    }

    static void DropWaitingRequests() {
        game::DataPool::ClearInstance();
        game::ServerTime::Instance().TakeAdjustTimeRequest();
    }

    /// Connects the game channel and runs frames until the connection is reported.
    void ConnectChannel() {
        std::atomic<std::optional<sulo::ConnectResult>> result;
        manager.ConnectGameChannel(peer.Address(),
                                   [&result](sulo::ConnectResult cr, sulo::NetClient*) { result = cr; });
        peer.Accept();
        RunUntil([&] { return result.load().has_value(); });
        ASSERT_EQ(*result.load(), sulo::ConnectResult::success);
    }

    /// The next packet that the client sent, as the server reads it.
    sulo::PacketPtr ReadPacket() const { return test::ReadPacket(peer); }

    template <sulo::DataObject T>
    std::optional<T> Read() const {
        return ReadMessage<T>(peer);
    }

    /// Sends the messages to the client in one frame.
    template <sulo::DataObject... T>
    void Deliver(const T&... messages) const {
        DeliverMessages(peer, messages...);
    }

    static constexpr std::int32_t kMinuteMs = 60000;

    game::GAMECFG& config = game::GAMECFG::Instance();
    const game::GAMECFG savedConfig = config;
    LoopbackPeer peer;
    game::NetManager& manager = game::NetManager::InitInstance();
};

}  // namespace test
