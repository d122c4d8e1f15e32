/*
 * Owns the one game channel, passes its packets and breaks to the listeners, and runs queued tasks
 * in OnUpdate. ConnectGameChannel installs a channel; a break reported by it removes it and queues
 * a notice, which a later update delivers. The channel and the task queue have a mutex each. Where
 * both are held, the channel's is taken first, and new code must keep that order.
 */
#include "gameCore/app/NetManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/ServerTime.h"
#include "gameCore/state/DataPool.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"
#include "sulo.CoreModule/Network/NetClientIOCP.h"

namespace game {

DAVO_COMPONENT(NetManager, engine::Component);

/// One channel with its way back to the manager. The link is declared last so that it is cut first.
struct NetManager::Channel {
    class Events final : public sulo::INetEventHandler {
    public:
        Events(NetManager& manager, const Channel& channel) : mManager(manager), mChannel(channel) {}

        bool OnNetDisconnect(sulo::NetClient::ErrorCode ec) override {
            // Passes its own channel along, so that the manager can tell the current one from one
            // already replaced.
            mManager.OnNetDisconnect(mChannel, ec);
            return true;
        }
        bool Dispatch(const sulo::Packet& p) override { return mManager.Dispatch(p); }

    private:
        NetManager& mManager;
        const Channel& mChannel;
    };

    // The client and the events exist before the body runs, so the link is made between two
    // finished objects.
    explicit Channel(NetManager& manager) : events(manager, *this) { link = client->SetNetEventHandler(events); }
    // The events refer to the channel that contains them; in a copy they would still point to the
    // original.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const std::shared_ptr<sulo::NetClient> client = CreateGameChannel();
    Events events;
    sulo::NetEventLink link;
};

/// Tells the listeners of a break, and lets the broken channel go on the main thread.
class NetManager::DisconnectDispatchTask final : public ICallInMainThreadTask {
public:
    DisconnectDispatchTask(NetManager& netManager, ErrorCode errorCode, std::shared_ptr<Channel> broken)
        : netManager(netManager), errorCode(errorCode), mBroken(std::move(broken)) {}

    void Invoke() override { netManager.DispatchNetDisconnect(errorCode); }

private:
    // The manager owns its tasks, so it outlives them.
    NetManager& netManager;
    ErrorCode errorCode;
    // Not read anywhere: holding it keeps the channel alive at least until RunOneTask drops the
    // task, so it is not destroyed inside its own callback.
    std::shared_ptr<Channel> mBroken;
};

class NetManager::CallbackTask final : public ICallInMainThreadTask {
public:
    explicit CallbackTask(engine::Callback<void()> callback) : mCallback(std::move(callback)) {}

    void Invoke() override { mCallback(); }

private:
    engine::Callback<void()> mCallback;
};

NetManager& NetManager::InitInstance() {
    // Repeated calls return the same manager and add no second node.
    if (NetManager* existing = Instance()) return *existing;
    auto& node = engine::World::Instance().PersistentScene().AddRoot("NetManager");
    auto& manager = node.AddComponent<NetManager>();
    sInstance = &manager;
    return manager;
}

// Null without a manager or a channel. A channel that is returned may still be unconnected;
// ConnectedChannel tests that as well.
std::shared_ptr<sulo::NetClient> NetManager::GameChannel() {
    NetManager* manager = Instance();
    if (!manager) return nullptr;
    const auto channel = manager->CurrentChannel();
    if (!channel) return nullptr;
    // Shares the whole channel, so that its link to the manager lives as long as the client.
    return {channel, channel->client.get()};
}

std::shared_ptr<sulo::NetClient> NetManager::CreateGameChannel() {
    // The timings are read anew for each channel, so a changed setting takes effect with the next
    // connection.
    const GAMECFG& config = GAMECFG::Instance();
    auto channel = std::make_shared<sulo::NetClientIOCP>(config.heartbeatTimeout, config.pingTimeGap, kRcvBuffSize,
                                                         kSndBuffSize, true);
    channel->pingCreator = &NetManager::CreatePingPacket;
    return channel;
}

sulo::PacketPtr NetManager::CreatePingPacket() {
    return sulo::Packet::Creat(ServerTime::Instance().GetPingObject(), true);
}

void NetManager::ConnectGameChannel(std::string_view host, ConnectCallback callback) {
    const double now = engine::Clock::RealTime();
    if (now - preConnectGameChannelTime < kConnectGuardSeconds) {
        if (callback) callback(sulo::ConnectResult::connecting, nullptr);
        return;
    }
    // Noted before the link is tested, so a call answered with duplicateLink starts the waiting
    // time too. A call refused above does not prolong it.
    preConnectGameChannelTime = now;

    auto channel = CurrentChannel();
    if (channel && channel->client->Connected()) {
        if (callback) callback(sulo::ConnectResult::duplicateLink, nullptr);
        return;
    }

    auto fresh = std::make_shared<Channel>(*this);
    {
        const std::lock_guard lock(mChannelMutex);
        mChannel = fresh;
    }
    // The replaced channel, if any, closes here, outside the lock that its socket thread may be waiting for.
    channel.reset();
    // Connects only after the channel has been installed, because OnNetDisconnect ignores breaks
    // from any channel but the current one.
    fresh->client->Connect(host, std::move(callback));
}

void NetManager::ClearGameChannel() {
    std::shared_ptr<Channel> channel;
    {
        const std::lock_guard lock(mChannelMutex);
        // Emptying the member first makes a late break from this channel fail the comparison in
        // OnNetDisconnect, so a deliberate close sends no notice. A second call finds nothing to
        // do.
        channel = std::exchange(mChannel, nullptr);
    }
    if (!channel) return;
    // Done without the lock, since a break reported from here would need the same mutex.
    channel->client->Disconnect();
    channel->client->Dispose();
}

void NetManager::BreakOnUnreadableReply() {
    NetManager* manager = Instance();
    if (!manager) return;
    manager->ClearGameChannel();
    // Clearing the channel silences its own notice, so the listeners are told here, at once and
    // not through the queue.
    manager->DispatchNetDisconnect(ErrorCode::RecivedError);
}

void NetManager::RunInMainThread(std::unique_ptr<ICallInMainThreadTask> act) {
    if (!act) return;
    const std::lock_guard lock(mTasksMutex);
    // Tasks run in the order they were queued, one per update: three queued together need three
    // updates.
    callInMainThread.push_back(std::move(act));
}

void NetManager::RunInMainThread(engine::Callback<void()> act) {
    RunInMainThread(std::make_unique<CallbackTask>(std::move(act)));
}

bool NetManager::Dispatch(const sulo::Packet& p) {
    if (p.msgDataTypeCode == NET_CODE_ADJUST_TIME) {
        if (const auto answer = p.TryGet<nolt::NET_SIS_synchronize_time>()) ServerTime::Instance().AdjustTime(*answer);
        // Taken even when the answer cannot be read, so listeners do not see this type.
        return true;
    }
    if (p.msgDataTypeCode == NET_CODE_PONG) {
        ServerTime::Instance().UpdateDelay(p);
        return true;
    }
    // A listener that returns true ends the round; the result tells the channel whether anyone
    // took the packet.
    return mListeners.Offer([&p](NetEventListener& listener) { return listener.OnNetRecived(p); });
}

void NetManager::DispatchNetDisconnect(ErrorCode ec) {
    mListeners.Offer([ec](NetEventListener& listener) { return listener.OnNetDisconnected(ec); });
}

std::shared_ptr<sulo::NetClient> NetManager::ConnectedChannel() {
    auto channel = GameChannel();
    // The link may still break right after this test, so a result is no promise that a send
    // succeeds.
    return channel && channel->Connected() ? channel : nullptr;
}

bool NetManager::NoteSkippedSend(std::string_view what) {
    engine::Log::Info("{0} not sent: the game channel is not connected", what);
    // The fixed false lets a sender log and report its failure in one return statement.
    return false;
}

void NetManager::OnCreated() {
    NetManager* expected = nullptr;
    // A failed exchange puts the registered manager into `expected`. If that is this object,
    // InitInstance was merely quicker; otherwise this is a second manager, and its node is
    // destroyed.
    if (!sInstance.compare_exchange_strong(expected, this) && expected != this) {
        engine::Log::Error("{0} is Singleton!", "NetManager");
        GetNode().Destroy();
    }
}

void NetManager::OnUpdate() {
    // Taken once: a socket thread may drop the channel meanwhile.
    const auto channel = CurrentChannel();
    if (channel && channel->client->Connected()) {
        sulo::NetClient& client = *channel->client;
        // Seconds become whole milliseconds: 0.0167 gives 16.
        client.Update(static_cast<int>(engine::Clock::DeltaTime() * 1000));
        // Asked again because the update itself may have ended the connection.
        if (client.Connected()) {
            if (auto request = ServerTime::Instance().TakeAdjustTimeRequest()) client.SendPacket(*request);
            DataPool::Instance().RequestUpdatePool();
        }
    }
    // Runs without a channel too; otherwise the notice of a break, which has already removed the
    // channel, would wait for the next connection.
    RunOneTask();
}

void NetManager::OnDestroyed() {
    {
        const std::lock_guard lock(mChannelMutex);
        // Set before the channel is cleared, so a break reported during closing queues no task on
        // a manager that is going away.
        mIsClosing = true;
    }
    ClearGameChannel();
    NetManager* self = this;
    // Clears the pointer only if it is this manager's, so destroying a rejected second one leaves
    // the first registered.
    sInstance.compare_exchange_strong(self, nullptr);
}

void NetManager::OnNetDisconnect(const Channel& from, ErrorCode ec) {
    engine::Log::Error("OnNetError:{0}", ec);
    const std::lock_guard lock(mChannelMutex);
    // A channel that was cleared or replaced meanwhile is nobody's concern any more.
    if (mIsClosing || mChannel.get() != &from) return;
    // Queued under the channel's lock, so that the manager cannot go away between the two steps.
    RunInMainThread(std::make_unique<DisconnectDispatchTask>(*this, ec, std::exchange(mChannel, nullptr)));
}

std::shared_ptr<NetManager::Channel> NetManager::CurrentChannel() {
    const std::lock_guard lock(mChannelMutex);
    // The caller's copy keeps the channel alive after the lock is released, even if the member is
    // replaced.
    return mChannel;
}

void NetManager::RunOneTask() {
    std::unique_ptr<ICallInMainThreadTask> task;
    {
        const std::lock_guard lock(mTasksMutex);
        if (callInMainThread.empty()) return;
        task = std::move(callInMainThread.front());
        callInMainThread.pop_front();
    }
    // Runs after the lock is released, because a task may queue another one and the mutex cannot
    // be locked twice by one thread.
    task->Invoke();
}

}  // namespace game
