#include "sulo.CoreModule/Network/PacketRcver.h"

#include "sulo.CoreModule/ByteReader.h"
#include "sulo.CoreModule/Error.h"

namespace sulo {
namespace {

constexpr std::size_t kFrameHeadSize = 8;

/// False when the last packet runs past the end of the frame.
bool CutPackets(ByteView frame, PacketQueue& packets) {
    ByteReader reader(frame);
    while (reader.Available() >= Packet::HEAD_SIZE) {
        const auto head = Packet::Head::Decode(reader);
        if (head.bodySize > reader.Available()) return false;
        packets.Push(head.typeCode, reader.ReadBytes(head.bodySize));
    }
    return reader.Available() == 0;
}

}  // namespace

void PacketRcver::PushData(ByteView data) {
    mBuff.DiscardReadBytes();
    mBuff.Write(data);
    mTotalBytes += data.size();
}

bool PacketRcver::Build(PacketQueue& ret) {
    if (mBuff.Available() < kFrameHeadSize + Packet::HEAD_SIZE) return false;

    ByteReader unread(mBuff.GetReadableBuff());
    const std::int32_t length = unread.ReadInt32();
    const std::int32_t unpackedLength = unread.ReadInt32();
    if (length < 0) throw Error(ErrorKind::Data, Format("The frame length {0} is negative", length));
    if (std::cmp_less(unread.Available(), length)) return false;
    if (length != unpackedLength) throw Error(ErrorKind::NotImplemented, "网络解压缩还未实现!");

    if (!CutPackets(unread.ReadBytes(length), ret)) Logger::Error("网络字节出错!尝试纠正");
    mBuff.Seek(mBuff.Position() + unread.Position());
    return true;
}

void PacketRcver::Clear() {
    mBuff.Clear();
    mTotalBytes = 0;
}

}  // namespace sulo
