/*
 * Declares a NetClient over one TcpConnection, which reports back through the privately inherited
 * Listener. Connection events may come on the socket thread, while received packets wait until
 * Update dispatches them on its caller's thread.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "sulo.CoreModule/Network/NetClient.h"
#include "sulo.CoreModule/Network/PacketQueue.h"
#include "sulo.CoreModule/Network/TcpConnection.h"

namespace sulo {

/// The TCP client.
class NetClientIOCP final : public NetClient, private TcpConnection::Listener {
public:
    /// The times are milliseconds of Update's clock.
    NetClientIOCP(int heartbeatTimeout, int pingTimeSpan, std::size_t rcvBuffSize, std::size_t sndBuffSize,
                  bool bNoDelay);
    ~NetClientIOCP() override;

    std::optional<IPEndPoint> RemoteEndPoint() const override;
    std::uint64_t TotalRecivedBytes() const override;

    using NetClient::Connect;
    void Connect(const std::optional<IPEndPoint>& ipep, ConnectCallback callback) override;
    void Disconnect() override;
    void Update(int deltaTimeMs) override;
    void SendPacketImpl(const PacketPtr& p) override;

private:
    // curTime advances by Update's steps alone, and the timeouts are differences between these
    // times.
    struct Clock {
        std::int64_t curTime = 0;
        std::int64_t lastRcvTime = 0;
        std::int64_t lastSndPingTime = 0;
        std::uint64_t framesAtLastRcv = 0;
    };

    void OnConnected() override;
    void OnConnectFailed(std::string_view reason) override;
    void OnReceiveFailed() override { OnNetError(ErrorCode::RecivedError); }
    void OnSendFailed() override { OnNetError(ErrorCode::SendError); }

    // Takes the caller's lock because its anchor tells, between two packets, whether a handler
    // destroyed the client.
    void DispatchReceived(const Lock& lock);

    const int mHeartbeatTimeout;
    const int mPingTimeSpan;
    const TcpConnection::Options mOptions;

    // All guarded by the client's lock.
    std::optional<TcpConnection> mConnection;
    // Set while connecting, and taken out by the outcome or by Disconnect, so it runs at most
    // once.
    ConnectCallback mConnectCallback;
    PacketQueue mUndispatched;
    Clock mClock;
};

}  // namespace sulo
