#pragma once

#include <optional>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/Network/Packet.h"
#include "support/LoopbackPeer.h"

namespace test {

/// The next packet that the client sent the peer, as a server reads it.
inline sulo::PacketPtr ReadPacket(const LoopbackPeer& peer) {
    const sulo::Bytes head = peer.Read(4);
    if (head.size() < 4) return nullptr;
    sulo::ByteBuffer length(head, 0, head.size());
    const sulo::Bytes packet = peer.Read(static_cast<std::size_t>(length.ReadInt32()));
    return sulo::Packet::DecodePacket(packet, false);
}

/// The next message that the client sent the peer, if it is a T.
template <sulo::DataObject T>
std::optional<T> ReadMessage(const LoopbackPeer& peer) {
    const auto packet = ReadPacket(peer);
    T message{};
    if (!packet || packet->msgDataTypeCode != sulo::kTypeCode<T> || !packet->TryGet(message)) return std::nullopt;
    return message;
}

/// Sends the messages to the client in one frame of a server's.
template <sulo::DataObject... T>
void DeliverMessages(const LoopbackPeer& peer, const T&... messages) {
    sulo::ByteBuffer packets;
    (sulo::Packet::Creat(messages, false)->Encode(packets), ...);
    sulo::ByteBuffer frame;
    const auto size = static_cast<std::int32_t>(packets.Length());
    frame.WriteInt32(size);
    frame.WriteInt32(size);
    frame.Write(packets.GetAllReadBuff());
    peer.Write(frame.GetAllReadBuff());
}

}  // namespace test
