/*
 * Encodes messages into packets, reads packets back from bytes, and recycles them through a shared
 * pool. Creat takes a packet from the pool or the heap and gives it to a counted pointer; when the
 * last pointer goes, OnReleased offers a pooled packet to the pool again. Put sets type code and
 * body together, and TryGet reads the body without using it up.
 */
#include "sulo.CoreModule/Network/Packet.h"

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"

namespace sulo {
namespace {

constexpr std::size_t kInitialBodyCapacity = 64;
/// A packet keeps the room of a body up to this size for its next life. The pool keeps hundreds of packets, and each
/// would otherwise keep the room of the largest body that it ever carried.
constexpr std::size_t kMostKeptBodyCapacity = 1024;
// Bodies from 65535 bytes on are logged as a warning, and those from 1048576 on are refused.
constexpr std::int64_t kSuspiciousBodySize = 0xFFFF;
constexpr std::int64_t kRefusedBodySize = 0x100000;
constexpr int kPoolCapacity = 512;
/// To need more pooled packets than this means that they are not coming back.
constexpr int kExpectedPooledPackets = 256;

// Counts the pooled packets that were constructed; reuse does not raise it, and nothing lowers it.
std::atomic<int> gNewCounter = 0;

}  // namespace

Packet::Head Packet::Head::Decode(IReadableBuffer& br) {
    const std::int32_t code = br.ReadInt32();
    // The size on the wire includes the head, so 20 means a body of 12. The cast keeps the
    // subtraction signed: a size below 8 turns negative and is refused, instead of wrapping to a
    // huge number.
    const std::int64_t body = br.ReadInt32() - static_cast<std::int64_t>(HEAD_SIZE);
    if (body < 0 || body >= kRefusedBodySize) {
        throw Error(ErrorKind::General,
                    Format("Packet Decode error! packetBodySize = {0}, msgDataTypeCode = {1}", body, code));
    }
    if (body >= kSuspiciousBodySize) {
        Logger::Warn("Packet Decode Warning! packetBodySize = {0}, msgDataTypeCode = {1}", body, code);
    }
    return {code, static_cast<std::size_t>(body)};
}

Packet::Packet(bool bPoolManaged) : msgData(kInitialBodyCapacity), mIsPoolManaged(bPoolManaged) {
    if (!mIsPoolManaged) return;
    if (const int count = ++gNewCounter; count > kExpectedPooledPackets)
        Logger::Warn("Packet new Counter = {0}", count);
}

ObjectPool<Packet>& Packet::Pool() {
    static NeverDestroyed<ObjectPool<Packet>> pool([] { return std::unique_ptr<Packet>(new Packet(true)); },
                                                   &Packet::Normalize, &Packet::Clear, kPoolCapacity);
    return *pool;
}

PacketPtr Packet::Creat(bool bUsePacketPool) {
    // Detach and release take the packet out of the pool's handle, so that the reference count
    // alone decides when it goes back.
    return PacketPtr::Adopt(bUsePacketPool ? Pool().Get().Detach().release() : new Packet(false));
}

PacketPtr Packet::DecodePacket(IReadableBuffer& br, bool bUsePacketPool) {
    PacketPtr packet = Creat(bUsePacketPool);
    packet->Decode(br);
    return packet;
}

PacketPtr Packet::DecodePacket(ByteView data, bool bUsePacketPool) {
    ByteReader reader(data);
    return DecodePacket(reader, bUsePacketPool);
}

void Packet::ChangePoolCapacity(int newCapacity) {
    Pool().ChangeCapacity(newCapacity);
}

void Packet::Put(const HotDataObject& obj) {
    Put(obj.GetTypeCode(), {});
    obj.Encode(msgData);
}

void Packet::Put(std::int32_t typeCode, ByteView body) {
    msgDataTypeCode = typeCode;
    msgData.Clear();
    msgData.Write(body);
}

bool Packet::TryGet(HotDataObject& obj) const {
    return TryDecode([&obj](IReadableBuffer& br) { obj.Decode(br); });
}

// Each call reads through a new ByteReader, which leaves msgData as it was. After false the object
// may be partly filled.
bool Packet::TryDecode(const std::function<void(IReadableBuffer&)>& decode) const {
    try {
        ByteReader body(msgData.GetAllReadBuff());
        decode(body);
        return true;
    } catch (const std::exception& e) {
        Logger::Error(e);
        return false;
    }
}

void Packet::Encode(IWritableBuffer& bw) const {
    bw.WriteInt32(msgDataTypeCode);
    bw.WriteInt32(static_cast<std::int32_t>(CalculateFullSize()));
    bw.Write(msgData.GetAllReadBuff());
}

void Packet::Decode(IReadableBuffer& br) {
    const Head head = Head::Decode(br);
    Put(head.typeCode, {});
    // Head::Decode has bounded the size before this room is taken; the body is then read straight
    // into it.
    br.Read(msgData.WriteSpace(head.bodySize));
}

void Packet::Clear() {
    // Must come before the code is zeroed.
    if (mIsPoolManaged) mPreviousMsgDataTypeCode = msgDataTypeCode;
    msgDataTypeCode = 0;
    msgData.ClearDownTo(kMostKeptBodyCapacity, kInitialBodyCapacity);
}

std::string Packet::ToString() const {
    if (const auto type = TypeCodeTable::Current().TryGetType(msgDataTypeCode)) {
        return Format("Packet[{0}]:{1}", msgDataTypeCode, TypeUtil::FullName(*type));
    }
    return Format("Packet[{0}]:unknow type!{0}", msgDataTypeCode);
}

void Packet::OnReleased() {
    // Takes ownership first, so an unpooled packet is deleted on return. Nothing may touch the
    // members once the pool has been offered the packet.
    std::unique_ptr<Packet> self(this);
    if (mIsPoolManaged) Pool().TryPut(std::move(self));
}

}  // namespace sulo
