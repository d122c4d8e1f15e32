#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "sulo.CoreModule/Network/IPEndPoint.h"
#include "sulo.CoreModule/Network/NetEventLink.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "sulo.CoreModule/Network/ResponseDispatcher.h"

namespace sulo {

enum class ConnectResult : std::int32_t { success, failed, invalidAddress, duplicateLink, connecting };

/// A connection to a server, driven from the main thread.
///
/// The connect callback and OnNetDisconnect may come on the socket thread. The client is locked while any callback or
/// handler runs, so these two must not wait for the main thread, nor for a lock that it holds while it calls the
/// client. Every callback and handler may disconnect or destroy the client. None runs once it is destroyed.
class NetClient {
public:
    enum class Status : std::uint8_t { None, Connecting, ConnectFailed, Connected, Disconnect };
    enum class ErrorCode : std::uint8_t { None, RecivedError, SendError, HeartbeatTimeout };

    /// May be empty. The pointer is good for the length of the call.
    using ConnectCallback = std::function<void(ConnectResult, NetClient*)>;

    virtual ~NetClient();

    Status CurrentStatus() const { return mStatus; }
    bool Connected() const { return mStatus == Status::Connected; }
    virtual std::optional<IPEndPoint> RemoteEndPoint() const = 0;
    virtual std::uint64_t TotalRecivedBytes() const = 0;

    /// The handler is called for as long as the link is kept.
    NetEventLink SetNetEventHandler(INetEventHandler& eh) { return {mAnchor, eh}; }

    /// Takes "host:port"; looking up a name blocks. The callback runs once, unless Disconnect comes first.
    void Connect(std::string_view connStr, ConnectCallback callback);
    virtual void Connect(const std::optional<IPEndPoint>& ipep, ConnectCallback callback) = 0;
    /// Tells nobody, and drops the packets that were not yet dispatched.
    virtual void Disconnect() = 0;

    /// Dispatches what has arrived, and advances the clock of the heartbeat and the ping.
    virtual void Update(int deltaTimeMs) = 0;

    /// Encodes the message before it returns.
    template <Message T>
    void SendPacket(const T& obj) {
        SendPacketImpl(Packet::Creat(obj, true));
    }
    virtual void SendPacketImpl(const PacketPtr& p) = 0;

    /// The handler gets the next TRSP that the event handler does not take.
    template <DataObject TREQ, DataObject TRSP>
    bool Request(const TREQ& req, NetRecivedCallBack<TRSP> rspHandler) {
        SendPacket(req);
        mResponseDispatcher.Register<TRSP>(std::move(rspHandler));
        return true;
    }

    template <DataObject TREQ, DataObject TRSP>
    bool Request(const std::function<void(TREQ&)>& reqSetter, NetRecivedCallBack<TRSP> rspHandler) {
        // Not a pooled one: its fixed texts would show through behind shorter ones.
        TREQ req{};
        if (reqSetter) reqSetter(req);
        return Request<TREQ, TRSP>(req, std::move(rspHandler));
    }

    /// Only marks the client: Disconnect, or its destruction, closes it.
    void Dispose() { mIsDisposed = true; }
    bool IsDisposed() const { return mIsDisposed; }

    /// Without it no ping is sent.
    std::function<PacketPtr()> pingCreator;
    bool EnablePrintRecivedPacketInfo = false;

protected:
    /// Locks the client, and stays usable when a callback destroys it.
    class Lock {
    public:
        explicit Lock(const NetClient& client) : mAnchor(client.mAnchor), mGuard(mAnchor->mutex) {}

        NetAnchor* operator->() const { return mAnchor.get(); }

    private:
        std::shared_ptr<NetAnchor> mAnchor;
        std::lock_guard<std::recursive_mutex> mGuard;
    };

    NetClient() = default;

    const std::shared_ptr<NetAnchor>& Anchor() const { return mAnchor; }
    void SetStatus(Status status) { mStatus = status; }

    // The client may be gone when any of these returns.
    void Report(const ConnectCallback& callback, ConnectResult result);
    void OnPacketRecived(const Packet& p);
    void OnNetError(ErrorCode ec);
    void OnHeartbeatTimeout() { OnNetError(ErrorCode::HeartbeatTimeout); }
    void SendPingPacket();

private:
    const std::shared_ptr<NetAnchor> mAnchor = std::make_shared<NetAnchor>();
    ResponseDispatcher mResponseDispatcher;
    std::atomic<Status> mStatus = Status::None;
    std::atomic<bool> mIsDisposed = false;
};

std::string_view ToString(ConnectResult result);
std::string_view ToString(NetClient::Status status);
std::string_view ToString(NetClient::ErrorCode ec);

}  // namespace sulo
