#pragma once

#include "sandbox/FrameServer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/DataCore/DataObject.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Network/Packet.h"

/// Reading and answering the client's messages inside a PacketSession.
namespace sandbox::Messages {

/// Registers the protocol's type codes and the sandbox's own, once for the process.
void RegisterAll();

template <sulo::DataObject T>
bool Is(const sulo::Packet& packet) {
    return packet.msgDataTypeCode == sulo::kTypeCode<T>;
}

/// Throws, and so closes the connection, when the body is not exactly one T.
template <sulo::DataObject T>
T Read(const sulo::Packet& packet) {
    T message{};
    sulo::ByteReader reader(packet.msgData.GetAllReadBuff());
    sulo::Decode(message, reader);
    if (reader.Available() != 0) {
        throw sulo::Error(sulo::ErrorKind::Data, sulo::Format("{0} has bytes to spare", sulo::kShortName<T>));
    }
    return message;
}

template <sulo::DataObject T>
void Reply(PacketSession::Replies& replies, const T& message) {
    replies.push_back(sulo::Packet::Creat(message, false));
}

/// The message alone, to send.
template <sulo::DataObject T>
PacketSession::Replies Alone(const T& message) {
    PacketSession::Replies packets;
    Reply(packets, message);
    return packets;
}

}  // namespace sandbox::Messages
