/*
 * Checks the byte buffer and the byte reader through the values and raw bytes they give: byte
 * order, bounds, growth and size limits. Both offer one reading interface, so the failing reads
 * are tried on each in turn. A refused call has to leave position and length as they were.
 */
#include <gmock/gmock.h>

#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/ByteReader.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/Raises.h"

namespace sulo {
namespace {

using test::Hex;
using test::Raises;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

TEST(ByteBuffer, IntegersAreLittleEndian) {
    ByteBuffer buffer(0);
    // The low 16 bits alone are written: 0x18000 becomes 00 80, which reads back signed as -32768.
    // A 24-bit value is read unsigned, so -1 returns as 16777215.
    buffer.WriteInt16(0x18000);
    buffer.WriteInt24(-1);
    buffer.WriteInt32(0x01020304);
    buffer.WriteInt64(-2);
    EXPECT_THAT(buffer.GetAllReadBuff(), ElementsAreArray(Hex("0080 FFFFFF 04030201 FEFFFFFFFFFFFFFF")));
    EXPECT_EQ(buffer.ReadInt16(), -32768);
    EXPECT_EQ(buffer.ReadInt24(), 16777215);
    EXPECT_EQ(buffer.ReadInt32(), 0x01020304);
    EXPECT_EQ(buffer.ReadInt64(), -2);
}

TEST(ByteBuffer, AFailedReadMovesNothing) {
    const Bytes bytes = Hex("01 02 03 04");
    ByteBuffer buffer(bytes, 0, bytes.size());
    const auto reader = ByteReader::Create(bytes);
    for (IReadableBuffer* br : std::initializer_list<IReadableBuffer*>{&buffer, reader.Get()}) {
        br->Skip(1);
        EXPECT_THAT([&] { br->ReadInt32(); }, Raises(ErrorKind::EndOfData));
        EXPECT_THAT([&] { br->ReadBytes(4); }, Raises(ErrorKind::ArgumentOutOfRange));
        // Position 1 plus the largest size_t wraps to 0, so a bounds check made on the sum would
        // let this pass.
        EXPECT_THAT([&] { br->ReadBytes(static_cast<std::size_t>(-1)); }, Raises(ErrorKind::ArgumentOutOfRange));
        EXPECT_THAT([&] { br->Skip(-2); }, Raises(ErrorKind::ArgumentOutOfRange));
        EXPECT_THAT([&] { br->Seek(5); }, Raises(ErrorKind::ArgumentOutOfRange));
        EXPECT_THAT(br->GetReadableBuff(), ElementsAre(2, 3, 4));

        // Position 4 is the end and a valid place to seek to; the error comes with the next read,
        // and is of another kind.
        br->Seek(4);
        EXPECT_THAT([&] { br->ReadByte(); }, Raises(ErrorKind::IndexOutOfRange));
    }
}

TEST(ByteBuffer, AWrappedArrayIsReadUpToAnIndexAndNeverWritten) {
    const Bytes bytes = Hex("01 02 03 04");
    // The last argument is an end index, not a length: from 1 up to 3 gives two bytes.
    ByteBuffer buffer(bytes, 1, 3);
    EXPECT_THAT([&] { buffer.WriteByte(0); }, Raises(ErrorKind::NotSupported, "Write"));
    buffer.DiscardReadBytes();
    EXPECT_THAT(buffer.GetAllReadBuff(), ElementsAre(2, 3));
    EXPECT_THAT([&] { ByteBuffer(bytes, 0, 5); }, Raises(ErrorKind::ArgumentOutOfRange));
}

TEST(ByteBuffer, GrowsByHalfAndDiscardsWhatWasRead) {
    ByteBuffer buffer(1024);
    buffer.WriteSpace(1023);
    // 1023 + 2 = 1025 bytes do not fit in 1024, so the capacity grows to 1024 * 1.5 = 1536. The
    // later request for 5000 is more than such a step and gets exactly its size.
    buffer.WriteInt16(0x0201);
    EXPECT_EQ(buffer.Capacity(), 1536U);
    buffer.Skip(1023);
    buffer.DiscardReadBytes();
    EXPECT_THAT(buffer.GetAllReadBuff(), ElementsAre(1, 2));
    EXPECT_EQ(buffer.EnsureSpace(5000), 5000U);

    ByteBuffer::Pool().Get()->WriteInt32(1);
    EXPECT_EQ(ByteBuffer::Pool().Get()->Length(), 0U);
}

TEST(ByteBuffer, WarnsWhenLargeAndRefusesWhenHuge) {
    test::LogCapture log;
    ByteBuffer buffer;
    buffer.WriteSpace(65534);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    buffer.WriteByte(0);
    // The log writes the stack's line breaks as escapes, on the warning's one line.
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(StartsWith("ByteBuffer EnsureCapacity = 65535,stackTrace: \\r\\n  at")));

    EXPECT_THAT([&] { buffer.WriteSpace(1048575 - 65535); }, Raises(ErrorKind::OutOfMemory));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("ByteBuffer EnsureCapacity = 1048575,")));
    // 65535 plus the largest size_t would wrap to 65534, which is below the limit, yet it must be
    // refused.
    EXPECT_THAT([&] { buffer.WriteSpace(static_cast<std::size_t>(-1)); }, Raises(ErrorKind::OutOfMemory));
    EXPECT_EQ(buffer.Length(), 65535U);
}

}  // namespace
}  // namespace sulo
