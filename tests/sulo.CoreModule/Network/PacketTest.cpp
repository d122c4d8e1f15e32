/*
 * Tests packets from creation to the wire and back: PacketSnder frames them, PacketRcver cuts a
 * byte stream into them, and a queue passes them on. Packets are reference counted and return to a
 * pool when the last holder lets go, so several tests compare addresses to see the reuse. Cut and
 * Drain feed and empty the two ends in pieces of chosen size, because results must not depend on
 * how the bytes are split.
 */
#include <gmock/gmock.h>

#include "sulo.CoreModule/Network/PacketRcver.h"
#include "sulo.CoreModule/Network/PacketSnder.h"
#include "sulo.CoreModule/Network/TestMessages.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/Raises.h"

namespace sulo {
namespace {

using test::Hex;
using test::Raises;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// A message with a 2-byte body that can live on the stack, as its release only clears it. The
// default 0x0102 makes the byte order visible: it is sent as 02 01.
struct ScriptMessage : HotDataObject {
    void Encode(IWritableBuffer& bw) const override { bw.WriteInt16(value); }
    void Decode(IReadableBuffer& br) override { value = br.ReadInt16(); }
    std::string ToFormatString(std::string_view) const override { return std::to_string(value); }
    void Clear() override { value = 0; }
    void ReleaseToCache() override { Clear(); }
    std::int32_t GetTypeCode() const override { return 0xC3; }

    int value = 0x0102;
};

// Relies on WriteTo making progress, since a result of 0 with data pending would loop forever.
Bytes Drain(PacketSnder& sender, std::size_t areaSize) {
    Bytes sent;
    Bytes area(areaSize);
    while (sender.HasSendingData()) sent.insert(sent.end(), area.begin(), area.begin() + sender.WriteTo(area));
    return sent;
}

/// The codes and bodies that come out when the stream arrives in pieces of the given size.
std::vector<std::pair<int, Bytes>> Cut(ByteView stream, std::size_t pieceSize) {
    PacketRcver receiver;
    PacketQueue queue;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        // One piece can complete several frames, so Build is repeated until it has nothing more to
        // give.
        receiver.PushData(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
        while (receiver.Build(queue)) continue;
    }
    std::vector<std::pair<int, Bytes>> packets;
    while (const PacketPtr packet = queue.Pop()) {
        const ByteView body = packet->msgData.GetAllReadBuff();
        packets.emplace_back(packet->msgDataTypeCode, Bytes(body.begin(), body.end()));
    }
    return packets;
}

TEST(Packet, DecodesAsOftenAsAskedAndIgnoresSurplusBytes) {
    // The length 0x0D = 13 leaves 5 body bytes after the 8-byte header, one more than an Answer
    // reads.
    const auto packet = Packet::DecodePacket(Hex("B2000000 0D000000 07000000 FF"), false);
    EXPECT_EQ(packet->ToString(), "Packet[178]:wire::Answer");
    EXPECT_EQ(packet->TryGet<wire::Answer>()->number, 7);
    EXPECT_EQ(packet->TryGet<wire::Answer>()->number, 7);
    EXPECT_EQ(ObjectCache::Get<wire::Answer>()->number, 0) << "cleared on its way back";

    ScriptMessage script;
    EXPECT_TRUE(packet->TryGet(script));
    EXPECT_EQ(script.value, 7);
}

TEST(Packet, ABodyThatIsTooShortIsLoggedAndGivesNothing) {
    test::LogCapture log;
    ObjectCache::Clear<wire::Answer>();
    // The length 9 leaves one body byte where an Answer needs four.
    const auto packet = Packet::DecodePacket(Hex("05000000 09000000 07"), true);
    EXPECT_FALSE(packet->TryGet<wire::Answer>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("sulo::Error"), _));
    // The object taken for the failed decode went back to its pool.
    EXPECT_THAT(ObjectCache::GetStateInfo(), HasSubstr("ObjectPool<Answer>[size = 1]"));
    EXPECT_EQ(packet->ToString(), "Packet[5]:unknow type!5");
}

TEST(Packet, GoesBackToThePoolWithItsLastHolder) {
    PacketSnder sender(true);
    const Packet* queued = nullptr;
    {
        const auto packet = Packet::Creat(wire::Question{1}, true);
        queued = packet.Get();
        sender.Push(packet, false);
    }
    // The sender still holds the queued packet, so the pool has to hand out another one.
    EXPECT_NE(Packet::Creat(true).Get(), queued);

    sender.Clear();
    const auto reused = Packet::Creat(true);
    EXPECT_EQ(reused.Get(), queued);
    // An empty packet is its 8-byte header; the code of its previous use is still remembered.
    EXPECT_EQ(reused->CalculateFullSize(), 8U);
    EXPECT_EQ(reused->PreviousMsgDataTypeCode(), 0xA1);
}

// A pooled packet keeps the room for 900 bytes but not for 20,000, so one large body does not tie
// up memory for good. The inner scopes end the packet's life and send it back to the pool.
TEST(Packet, GivesBackTheRoomOfALargeBodyWhenItGoesBackToThePool) {
    const Bytes large(20000, 0xAB);
    const Bytes small(900, 0xCD);
    const Packet* pooled = nullptr;
    {
        const auto packet = Packet::Creat(true);
        packet->Put(0x10, small);
        pooled = packet.Get();
    }
    {
        const auto packet = Packet::Creat(true);
        ASSERT_EQ(packet.Get(), pooled);
        EXPECT_GE(packet->msgData.Capacity(), small.size()) << "a small body's room is kept";
        packet->Put(0x11, large);
    }
    const auto reused = Packet::Creat(true);
    ASSERT_EQ(reused.Get(), pooled);
    EXPECT_LT(reused->msgData.Capacity(), small.size());
    EXPECT_EQ(reused->CalculateFullSize(), 8U);
    reused->Put(0x12, large);
    EXPECT_EQ(reused->msgData.GetAllReadBuff().size(), large.size());
}

// A new counter starts with one holder, so the first Release is already the last. The surplus
// calls must not push the count below zero, or the two later holders would be miscounted.
TEST(RefCounter, AReleaseTooManyIsLoggedAndLeavesTheCountAtZero) {
    struct Counted : RefCounter {
        void OnReleased() override { ++releases; }
        int releases = 0;
    } counted;
    test::LogCapture log;
    counted.Release();
    counted.Release();
    counted.Release();
    EXPECT_EQ(counted.releases, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("RefCounter error! RefCount < 0", "RefCounter error! RefCount < 0"));

    // Two new holders: only the second one's release is the last.
    counted.Retain();
    counted.Retain();
    counted.Release();
    EXPECT_EQ(counted.releases, 1);
    counted.Release();
    EXPECT_EQ(counted.releases, 2);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST(PacketSnder, FramesOnePacketAtATimeInOrder) {
    for (const std::size_t areaSize : {1, 7, 4096}) {
        PacketSnder sender(true);
        sender.Push(Packet::Creat(wire::Question{9}, true), false);
        sender.Push(Packet::Creat(wire::Unlisted{}, false), false);
        sender.Push(Packet::Creat(ScriptMessage(), true), true);
        // The script message was pushed last with true and overtakes the others. Its length 10 is
        // the 8-byte packet header plus 2 body bytes. Areas of 1 and 7 bytes split the headers
        // themselves.
        EXPECT_EQ(Drain(sender, areaSize), Hex("0A000000 C3000000 0A000000 0201"
                                               "0C000000 A1000000 0C000000 09000000"
                                               "0A000000 00000000 0A000000 0000"));
    }
}

TEST(PacketRcver, CutsTheSamePacketsHoweverTheBytesArrive) {
    // The first frame holds packets of 10 and 9 bytes, 0x13 = 19 in all. The second is empty and
    // gives no packet. The last lacks its final body byte, so packet 4 must be held back.
    const Bytes stream =
        Hex("13000000 13000000  01000000 0A000000 AABB  02000000 09000000 CC"
            "00000000 00000000"
            "08000000 08000000  03000000 08000000"
            "09000000 09000000  04000000 09000000");
    for (std::size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        EXPECT_THAT(Cut(stream, pieceSize), ElementsAre(Pair(1, Hex("AABB")), Pair(2, Hex("CC")), Pair(3, Bytes())));
    }
}

// In the first frame packet 2 claims 12 bytes where 9 remain; in the second just 3 remain, too few
// for a header. The rest of the frame is skipped, and the next one is cut normally.
TEST(PacketRcver, APacketThatOverrunsItsFrameIsDropped) {
    test::LogCapture log;
    for (const std::string frame : {"11000000 11000000  01000000 08000000  02000000 0C000000 AA",
                                    "0B000000 0B000000  01000000 08000000  020000"}) {
        for (const std::size_t pieceSize : {1, 100}) {
            EXPECT_THAT(Cut(Hex(frame + "08000000 08000000  03000000 08000000"), pieceSize),
                        ElementsAre(Pair(1, IsEmpty()), Pair(3, IsEmpty())));
            EXPECT_THAT(log.TakeErrors(), ElementsAre("网络字节出错!尝试纠正"));
        }
    }
}

TEST(PacketRcver, AMalformedFrameRaisesAnError) {
    // A length of 7 is less than the 8-byte header, giving a body size of -1. 08001000 is
    // 0x100008, a body of 1,048,576 bytes, which raises an error instead of being dropped as an
    // overrun. 00000080 is the lowest 32-bit number, where subtracting the header would overflow,
    // and it must end in the same error. Unequal frame lengths mean compressed content.
    const std::tuple<const char*, ErrorKind, const char*> cases[] = {
        {"F8FFFFFF F8FFFFFF  01000000 08000000", ErrorKind::Data, "negative"},
        {"08000000 20000000  01000000 08000000", ErrorKind::NotImplemented, "网络解压缩还未实现!"},
        {"08000000 08000000  01000000 07000000", ErrorKind::General,
         "Packet Decode error! packetBodySize = -1, msgDataTypeCode = 1"},
        {"08000000 08000000  01000000 08001000", ErrorKind::General, "packetBodySize = 1048576"},
        {"08000000 08000000  01000000 00000080", ErrorKind::General, "Packet Decode error!"},
    };
    for (const auto& [hex, kind, message] : cases) {
        const Bytes stream = Hex(hex);
        EXPECT_THAT([&] { Cut(stream, 100); }, Raises(kind, message)) << hex;
    }
}

}  // namespace
}  // namespace sulo
