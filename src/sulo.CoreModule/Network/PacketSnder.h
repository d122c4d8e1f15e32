#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/Network/Packet.h"

namespace sulo {

/// Turns packets into the client's frames, for any thread. A frame is the size of one packet, and then that packet.
class PacketSnder {
public:
    /// Queued packets are framed while fewer bytes than this are waiting.
    static constexpr std::size_t BUFF_SIZE = 1024;

    explicit PacketSnder(bool enableSendingQue) : mIsQueueEnabled(enableSendingQue) {}

    /// `immediatly` frames the packet now, ahead of those in the queue.
    void Push(const PacketPtr& p, bool immediatly);
    /// The text goes out without a frame.
    void PushWebSocketHandShakeResponse(std::string_view rspText);

    /// Fills as much of the buffer as there is data for, and returns how much that was.
    std::size_t WriteTo(ByteSpan buffer);
    bool HasSendingData() const;

    void Clear();
    /// Keeps what is already framed.
    void ClearQue();

private:
    void EncodePacketToBuff(const Packet& p);
    void TryUpdateSendingBuff();

    const bool mIsQueueEnabled;

    // Whoever needs both locks takes the buffer's first.
    mutable std::mutex mBuffMutex;
    ByteBuffer mBuff{BUFF_SIZE};

    mutable std::mutex mQueueMutex;
    std::vector<PacketPtr> mSendingQue;
    std::size_t mQueueFront = 0;
};

}  // namespace sulo
