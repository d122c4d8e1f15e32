#pragma once

#include <atomic>
#include <cstdint>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/Network/PacketQueue.h"

namespace sulo {

/// Cuts the server's frames into packets, on one thread at a time. A frame is its length, its unpacked length, and then
/// any number of packets.
class PacketRcver {
public:
    void PushData(ByteView data);
    /// Cuts one frame; false until a whole one is there. After an Error the stream cannot be read any further.
    bool Build(PacketQueue& ret);
    void Clear();

    /// Since the last Clear. Any thread may ask.
    std::uint64_t TotalBytes() const { return mTotalBytes; }

private:
    static constexpr std::size_t kInitialCapacity = 1280;

    ByteBuffer mBuff{kInitialCapacity};
    std::atomic<std::uint64_t> mTotalBytes = 0;
};

}  // namespace sulo
