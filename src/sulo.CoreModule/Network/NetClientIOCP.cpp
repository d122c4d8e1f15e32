/*
 * Runs one TCP connection through its states. Connect creates it and stores the callback;
 * OnConnected or OnConnectFailed later settles the status and hands the callback its result. From
 * then on Update moves received packets into mUndispatched, dispatches them, and checks the
 * heartbeat and ping times. Disconnect leaves neither connection, queued packets nor callback
 * behind.
 */
#include "sulo.CoreModule/Network/NetClientIOCP.h"

namespace sulo {

NetClientIOCP::NetClientIOCP(int heartbeatTimeout, int pingTimeSpan, std::size_t rcvBuffSize, std::size_t sndBuffSize,
                             bool bNoDelay)
    : mHeartbeatTimeout(heartbeatTimeout), mPingTimeSpan(pingTimeSpan), mOptions{rcvBuffSize, sndBuffSize, bNoDelay} {}

NetClientIOCP::~NetClientIOCP() {
    // Must happen here: the base destructor can no longer reach this class's Disconnect or its
    // members.
    Disconnect();
}

std::optional<IPEndPoint> NetClientIOCP::RemoteEndPoint() const {
    const Lock lock(*this);
    if (!Connected()) return std::nullopt;
    return mConnection->Remote();
}

std::uint64_t NetClientIOCP::TotalRecivedBytes() const {
    const Lock lock(*this);
    return mConnection ? mConnection->TotalBytesReceived() : 0;
}

void NetClientIOCP::Connect(const std::optional<IPEndPoint>& ipep, ConnectCallback callback) {
    const Lock lock(*this);
    if (CurrentStatus() == Status::Connecting) {
        Logger::Error("NetClientIOCP is in Connecting!");
        return Report(callback, ConnectResult::connecting);
    }
    if (Connected()) return Report(callback, ConnectResult::duplicateLink);
    if (!ipep) {
        Logger::Error("IPEndPoint is null!");
        return Report(callback, ConnectResult::invalidAddress);
    }

    try {
        // A throw leaves mConnection empty, and mConnectCallback is not set yet, so the failure is
        // reported once, below.
        mConnection.emplace(*ipep, mOptions, Anchor(), static_cast<Listener&>(*this));
    } catch (const std::exception& e) {
        Logger::Error(e);
        SetStatus(Status::ConnectFailed);
        return Report(callback, ConnectResult::failed);
    }
    SetStatus(Status::Connecting);
    mConnectCallback = std::move(callback);
}

void NetClientIOCP::OnConnected() {
    Logger::Trace("connect[{0}] successed!", mConnection->Remote());
    // Times and frame count start at 0 again, or the silence of an earlier connection would count
    // against this one.
    mClock = {};
    SetStatus(Status::Connected);
    // The exchange empties the member first, so the callback may start another Connect, or destroy
    // the client, while it runs.
    Report(std::exchange(mConnectCallback, nullptr), ConnectResult::success);
}

void NetClientIOCP::OnConnectFailed(std::string_view reason) {
    Logger::Error("connect[{0}] failed! {1}", mConnection->Remote(), reason);
    mConnection.reset();
    SetStatus(Status::ConnectFailed);
    Report(std::exchange(mConnectCallback, nullptr), ConnectResult::failed);
}

void NetClientIOCP::Disconnect() {
    // Outlives the lock: the callback may hold the last reference to this client.
    ConnectCallback abandoned;
    const Lock lock(*this);
    SetStatus(Status::Disconnect);
    mConnection.reset();
    mUndispatched.Clear();
    abandoned.swap(mConnectCallback);
}

void NetClientIOCP::SendPacketImpl(const PacketPtr& p) {
    const Lock lock(*this);
    if (!Connected()) return Logger::Error("SendPacket failed! Client status = [{0}]", CurrentStatus());
    mConnection->Send(p);
}

void NetClientIOCP::Update(int deltaTimeMs) {
    const Lock lock(*this);
    if (!Connected()) return;

    // Only a whole frame shows the peer alive: a stream that has lost its step goes on sending bytes but no packet.
    // The clock stands still between updates, so frames that came since the last one came at its time.
    const std::uint64_t frames = mConnection->FramesCut();
    // Stamped before the clock moves: at time 500 with a step of 100, new frames give lastRcvTime
    // 500 and curTime 600, a silence of 100.
    if (std::exchange(mClock.framesAtLastRcv, frames) != frames) mClock.lastRcvTime = mClock.curTime;
    mClock.curTime += deltaTimeMs;

    DispatchReceived(lock);
    // A handler may have destroyed the client or closed the connection, so no member is read
    // before the flag.
    if (!lock->isClientAlive || !Connected()) return;

    if (mClock.curTime - mClock.lastRcvTime > mHeartbeatTimeout) return OnHeartbeatTimeout();
    if (mClock.curTime - mClock.lastSndPingTime > mPingTimeSpan) {
        // Set before the call, since pingCreator may destroy the client.
        mClock.lastSndPingTime = mClock.curTime;
        SendPingPacket();
    }
}

void NetClientIOCP::DispatchReceived(const Lock& lock) {
    mConnection->TakeReceived(mUndispatched);
    try {
        // A handler that disconnects empties the queue.
        while (lock->isClientAlive && !mUndispatched.IsEmpty()) OnPacketRecived(*mUndispatched.Pop());
    } catch (const std::exception& e) {
        // The packet whose handler threw is dropped and the loop ends; what is still queued stays
        // in mUndispatched.
        Logger::Error(e);
    }
}

}  // namespace sulo
