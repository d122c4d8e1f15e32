/*
 * Carries the steps between a connection and the code that uses it: address lookup, callbacks,
 * packet dispatch, errors and pings. An arriving packet goes to the event handler first, and to
 * the waiting reply handlers if that one declines. Callbacks and handlers run under a Lock, which
 * shares the anchor, so the anchor can still be read after one of them destroyed the client.
 */
#include "sulo.CoreModule/Network/NetClient.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "sulo.CoreModule/Network/AddressUtils.h"
#include "sulo.CoreModule/Network/INetEventHandler.h"

namespace sulo {

BOOST_DESCRIBE_ENUM(ConnectResult, success, failed, invalidAddress, duplicateLink, connecting)
BOOST_DESCRIBE_ENUM(NetClient::Status, None, Connecting, ConnectFailed, Connected, Disconnect)
BOOST_DESCRIBE_ENUM(NetClient::ErrorCode, None, RecivedError, SendError, HeartbeatTimeout)

NetClient::~NetClient() {
    // Runs after the derived destructor. A Lock still held further up the stack lets its method
    // read this flag before it touches the client again.
    const Lock lock(*this);
    lock->isClientAlive = false;
}

void NetClient::Connect(std::string_view connStr, ConnectCallback callback) {
    const auto target = Utils::ParseConnectString(connStr);
    if (!target) return Report(callback, ConnectResult::invalidAddress);

    std::optional<IPEndPoint> ipep;
    try {
        ipep = Utils::Resolve(*target);
    } catch (const std::exception& e) {
        Logger::Error(e);
        return Report(callback, ConnectResult::failed);
    }
    Connect(ipep, std::move(callback));
}

void NetClient::Report(const ConnectCallback& callback, ConnectResult result) {
    const Lock lock(*this);
    if (callback) callback(result, this);
}

void NetClient::OnPacketRecived(const Packet& p) {
    if (EnablePrintRecivedPacketInfo) Logger::Trace("PacketRecived:{0}", p);
    const Lock lock(*this);
    if (lock->handler && lock->handler->Dispatch(p)) return;
    // The flag must be tested first: Connected reads a member, which is gone if the handler
    // destroyed the client.
    if (lock->isClientAlive && Connected()) mResponseDispatcher.Dispatch(p);
}

void NetClient::OnNetError(ErrorCode ec) {
    const Lock lock(*this);
    // Read before Disconnect changes the status, so a second error on a closed client is not
    // reported.
    const bool wasConnected = Connected();
    Disconnect();
    if (!wasConnected) return;
    if (!lock->handler || !lock->handler->OnNetDisconnect(ec)) Logger::Error("OnNetError:{0}", ec);
}

void NetClient::SendPingPacket() {
    if (!pingCreator) return;
    const Lock lock(*this);
    const PacketPtr ping = pingCreator();
    if (ping && lock->isClientAlive) SendPacketImpl(ping);
}

std::string_view ToString(ConnectResult result) {
    return boost::describe::enum_to_string(result, "");
}

std::string_view ToString(NetClient::Status status) {
    return boost::describe::enum_to_string(status, "");
}

std::string_view ToString(NetClient::ErrorCode ec) {
    return boost::describe::enum_to_string(ec, "");
}

}  // namespace sulo
