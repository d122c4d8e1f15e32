#pragma once

#include "sulo.CoreModule/Network/Packet.h"

namespace sulo {

/// Received packets, oldest first. They wait as plain bytes and borrow a Packet only as they leave, so the thousands
/// that arrive on entering a map do not drain the pool.
class PacketQueue {
public:
    bool IsEmpty() const { return mFront == mBytes.size(); }

    void Push(std::int32_t typeCode, ByteView body);
    /// Null when the queue is empty.
    PacketPtr Pop();
    /// Moves all of the other queue's packets to the end of this one.
    void Splice(PacketQueue& other);
    void Clear();

private:
    Bytes mBytes;
    std::size_t mFront = 0;
};

}  // namespace sulo
