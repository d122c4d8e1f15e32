#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/ListenerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "gameCore/app/NetEventListener.h"
#include "gameProtocal/session/ServerClock.h"
#include "sulo.CoreModule/Network/NetClient.h"

namespace game {

/// Work that arises on a socket thread and must be done on the main thread.
class ICallInMainThreadTask {
public:
    virtual ~ICallInMainThreadTask() = default;
    virtual void Invoke() = 0;
};

/// Owns the game channel, the one connection to the game server, and pumps it once a frame: the clock's two replies
/// go to the ServerTime, every other packet to the listeners, last registered first. It also carries work from the
/// socket threads to the main thread, one task a frame. It lives on the persistent node "NetManager" from the
/// updater's game initialisation to the end of the process.
///
/// Every send goes through Send or Request, which skip the message while no channel is connected.
class NetManager : public engine::Component {
public:
    using ErrorCode = sulo::NetClient::ErrorCode;
    /// May run on a socket thread, with the channel locked: it must only leave a note for the main thread.
    using ConnectCallback = sulo::NetClient::ConnectCallback;

    static constexpr std::int32_t NET_CODE_ADJUST_TIME = sulo::kTypeCode<nolt::NET_SIS_synchronize_time>;
    static constexpr std::int32_t NET_CODE_PONG = sulo::kTypeCode<nolt::NET_SIS_heartbeat>;
    /// A connect request sooner than this after the last one that was let through is refused.
    static constexpr double kConnectGuardSeconds = 2;
    static constexpr std::size_t kRcvBuffSize = 2048;
    static constexpr std::size_t kSndBuffSize = 1024;

    /// Null until InitInstance, and again once the manager is destroyed.
    static NetManager* Instance() { return sInstance.load(); }
    /// Makes the manager on its own persistent node, unless there is one.
    static NetManager& InitInstance();

    /// The current channel, connected or not; null while there is none. Any thread.
    static std::shared_ptr<sulo::NetClient> GameChannel();
    /// A new, unconnected channel with the game's heartbeat and ping times, whose ping is the ServerTime's heartbeat.
    static std::shared_ptr<sulo::NetClient> CreateGameChannel();
    static sulo::PacketPtr CreatePingPacket();

    /// Sends on the game channel; false, and nothing sent, while no channel is connected.
    template <sulo::Message T>
    static bool Send(const T& msg) {
        const auto channel = ConnectedChannel();
        if (!channel) return NoteSkippedSend(NameOf<T>());
        channel->SendPacket(msg);
        return true;
    }

    /// As Send, and the handler gets the next TRSP that no listener takes. Without a channel it is never called.
    template <sulo::DataObject TREQ, sulo::DataObject TRSP>
    static bool Request(const TREQ& req, sulo::NetRecivedCallBack<TRSP> rspHandler) {
        const auto channel = ConnectedChannel();
        if (!channel) return NoteSkippedSend(NameOf<TREQ>());
        return channel->Request<TREQ, TRSP>(req, std::move(rspHandler));
    }

    /// Starts a new channel to "host:port". The callback gets the outcome once: `connecting` at once when the last
    /// request that was let through is less than kConnectGuardSeconds of real time ago, `duplicateLink` while a
    /// channel is connected, else what the connection reports. A channel that is not connected is replaced.
    void ConnectGameChannel(std::string_view host, ConnectCallback callback);
    /// Disconnects and forgets the channel; no listener is told.
    void ClearGameChannel();
    /// For a reply that does not decode, after which its step cannot go on: the channel closes, and the listeners
    /// hear of it at once, as of a receive error.
    static void BreakOnUnreadableReply();

    void AddNetEventListener(NetEventListener& nel) { mListeners.Add(&nel); }
    void RemoveNetEventListener(const NetEventListener& nel) { mListeners.Remove(&nel); }

    /// Any thread. The tasks run on the main thread, oldest first, one a frame.
    void RunInMainThread(std::unique_ptr<ICallInMainThreadTask> act);
    void RunInMainThread(engine::Callback<void()> act);

    /// Offers the packet to the clock, then to the listeners; false when nobody took it.
    bool Dispatch(const sulo::Packet& p);
    /// Tells the listeners, last registered first, until one says true.
    void DispatchNetDisconnect(ErrorCode ec);

private:
    struct Channel;
    class DisconnectDispatchTask;
    class CallbackTask;

    static std::shared_ptr<sulo::NetClient> ConnectedChannel();
    static bool NoteSkippedSend(std::string_view what);

    template <class T>
    static std::string_view NameOf() {
        if constexpr (sulo::DataObject<T>) {
            return sulo::kShortName<T>;
        } else {
            return "a script message";
        }
    }

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    /// Called by the broken channel, maybe on its socket thread.
    void OnNetDisconnect(const Channel& from, ErrorCode ec);
    std::shared_ptr<Channel> CurrentChannel();
    void RunOneTask();

    static inline std::atomic<NetManager*> sInstance = nullptr;

    double preConnectGameChannelTime = -10;
    engine::ListenerList<NetEventListener> mListeners;

    // Guards the channel's reference; never held while the channel is called.
    std::mutex mChannelMutex;
    std::shared_ptr<Channel> mChannel;
    /// Once set, a broken channel queues nothing more.
    bool mIsClosing = false;

    std::mutex mTasksMutex;
    std::deque<std::unique_ptr<ICallInMainThreadTask>> callInMainThread;

    DAVO_FIELDS(NetManager);
};

}  // namespace game
