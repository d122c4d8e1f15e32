#include "sulo.CoreModule/Network/PacketQueue.h"

#include <bit>
#include <cstring>

namespace sulo {
namespace {

/// Stands before each body.
struct Entry {
    std::int32_t typeCode;
    std::uint32_t bodySize;
};

}  // namespace

void PacketQueue::Push(std::int32_t typeCode, ByteView body) {
    const auto entry = std::bit_cast<std::array<std::uint8_t, sizeof(Entry)>>(
        Entry{typeCode, static_cast<std::uint32_t>(body.size())});
    mBytes.insert(mBytes.end(), entry.begin(), entry.end());
    mBytes.insert(mBytes.end(), body.begin(), body.end());
}

PacketPtr PacketQueue::Pop() {
    if (IsEmpty()) return nullptr;
    Entry entry{};
    std::memcpy(&entry, &mBytes[mFront], sizeof(entry));
    const ByteView body = ByteView(mBytes).subspan(mFront + sizeof(entry), entry.bodySize);
    mFront += sizeof(entry) + body.size();

    PacketPtr packet = Packet::Creat(true);
    packet->Put(entry.typeCode, body);
    if (IsEmpty()) Clear();
    return packet;
}

void PacketQueue::Splice(PacketQueue& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        std::swap(*this, other);
    } else {
        mBytes.erase(mBytes.begin(), mBytes.begin() + std::exchange(mFront, 0));
        mBytes.insert(mBytes.end(), other.mBytes.begin() + other.mFront, other.mBytes.end());
    }
    other.Clear();
}

void PacketQueue::Clear() {
    mBytes.clear();
    mFront = 0;
}

}  // namespace sulo
