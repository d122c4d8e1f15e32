#include "sulo.CoreModule/Network/PacketSnder.h"

#include <algorithm>

namespace sulo {

void PacketSnder::Push(const PacketPtr& p, bool immediatly) {
    if (immediatly || !mIsQueueEnabled) {
        const std::lock_guard lock(mBuffMutex);
        return EncodePacketToBuff(*p);
    }
    const std::lock_guard lock(mQueueMutex);
    mSendingQue.push_back(p);
}

void PacketSnder::PushWebSocketHandShakeResponse(std::string_view rspText) {
    const std::lock_guard lock(mBuffMutex);
    mBuff.Write(AsBytes(rspText));
}

std::size_t PacketSnder::WriteTo(ByteSpan buffer) {
    const std::lock_guard lock(mBuffMutex);
    std::size_t written = 0;
    while (written < buffer.size()) {
        TryUpdateSendingBuff();
        const std::size_t count = std::min(mBuff.Available(), buffer.size() - written);
        if (count == 0) break;
        mBuff.Read(buffer.subspan(written, count));
        written += count;
    }
    return written;
}

bool PacketSnder::HasSendingData() const {
    const std::lock_guard buffLock(mBuffMutex);
    const std::lock_guard queueLock(mQueueMutex);
    return mBuff.Available() > 0 || mQueueFront < mSendingQue.size();
}

void PacketSnder::Clear() {
    ClearQue();
    const std::lock_guard lock(mBuffMutex);
    mBuff.Clear();
}

void PacketSnder::ClearQue() {
    const std::lock_guard lock(mQueueMutex);
    mSendingQue.clear();
    mQueueFront = 0;
}

void PacketSnder::EncodePacketToBuff(const Packet& p) {
    mBuff.DiscardReadBytes();
    // A packet that is too large must fail before any of its frame is written.
    mBuff.EnsureSpace(sizeof(std::int32_t) + p.CalculateFullSize());
    mBuff.WriteInt32(static_cast<std::int32_t>(p.CalculateFullSize()));
    p.Encode(mBuff);
}

void PacketSnder::TryUpdateSendingBuff() {
    const std::lock_guard lock(mQueueMutex);
    while (mQueueFront < mSendingQue.size() && mBuff.Available() < BUFF_SIZE) {
        const PacketPtr packet = std::move(mSendingQue[mQueueFront++]);
        EncodePacketToBuff(*packet);
    }
    // The spent places go once they are the greater half. Unlike a deque, this allocates nothing in the long run.
    if (mQueueFront * 2 > mSendingQue.size()) {
        mSendingQue.erase(mSendingQue.begin(), mSendingQue.begin() + std::exchange(mQueueFront, 0));
    }
}

}  // namespace sulo
