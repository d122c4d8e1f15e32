/*
 * Checks how fields are laid out as bytes: counted and fixed arrays, texts, 16-bit floats and
 * fixed-width text fields. Variable forms put a signed 16-bit count ahead of the data, while fixed
 * forms take the length from the array passed in. Reads from one buffer follow each other, so each
 * starts where the last one ended.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "sulo.CoreModule/BufferExtension.h"
#include "sulo.CoreModule/ByteBuffer.h"
#include "sulo.CoreModule/CodingHelper.h"
#include "sulo.CoreModule/DataCore/DataObject.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/Raises.h"

namespace sulo {
namespace {

using namespace BufferExtension;
using namespace CodingHelper;
using namespace std::string_literals;
using test::Hex;
using test::Raises;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

ByteBuffer BufferOf(std::string_view hex) {
    ByteBuffer buffer;
    buffer.Write(Hex(hex));
    return buffer;
}

TEST(BufferExtension, VariableArraysAndTextsStartWithACount) {
    ByteBuffer buffer;
    WriteIntArray(buffer, std::vector{1, 2});
    WriteLongArray(buffer, {});
    WriteFloatArray(buffer, std::vector{1.0F});
    WriteBooleanArray(buffer, {true, false});
    // The s suffix keeps the zero at the end of the last text. Its count is 4: three bytes for the
    // character and one for the zero.
    WriteUTF8Array(buffer, std::vector{"abc"s, ""s, "勇\0"s});
    // Stored as a whole number of 1/200 steps: -0.5 * 200 = -100, which is 9C FF.
    WriteFloat16Array(buffer, std::vector{-0.5F});
    EXPECT_THAT(buffer.GetAllReadBuff(), ElementsAreArray(Hex("0200 01000000 02000000  0000  0100 0000803F  0200 01 00"
                                                              "0300 0300 616263 0000 0400 E58B8700  0100 9CFF")));
    EXPECT_THAT(ReadIntArray(buffer), ElementsAre(1, 2));
    EXPECT_THAT(ReadLongArray(buffer), IsEmpty());
    EXPECT_THAT(ReadFloatArray(buffer), ElementsAre(1.0F));
    EXPECT_THAT(ReadBooleanArray(buffer), ElementsAre(true, false));
    EXPECT_THAT(ReadUTF8Array(buffer), ElementsAre("abc", "", "勇\0"s));
    EXPECT_EQ(ReadAllBytes(buffer), Hex("0100 9CFF"));
}

TEST(BufferExtension, FixedArraysHaveNoCount) {
    // 7F reads as true and goes back out as 01. C800 is 200 steps, or 1.0.
    auto buffer = BufferOf("00 7F  FFFF 0200  C800");
    std::array<bool, 2> flags{};
    std::array<std::int16_t, 2> shorts{};
    std::array<float, 1> halves{};
    ReadBooleanFixedArray(buffer, flags);
    ReadIntFixedArray(buffer, {});
    ReadShortFixedArray(buffer, shorts);
    ReadFloat16FixedArray(buffer, halves);
    EXPECT_THAT(shorts, ElementsAre(-1, 2));
    EXPECT_THAT(halves, ElementsAre(1.0F));

    WriteBooleanFixedArray(buffer, flags);
    WriteShortFixedArray(buffer, shorts);
    WriteFloat16FixedArray(buffer, halves);
    EXPECT_EQ(ReadAllBytes(buffer), Hex("00 01  FFFF 0200  C800"));
}

TEST(BufferExtension, CountsThatDoNotFitAreRefused) {
    // The counts are -1, -32768 and 3. The third is allowed, but just two bytes follow it. A
    // failed read has still consumed its count, so the next one starts at the following count and
    // two bytes are left at the end.
    auto buffer = BufferOf("FFFF 0080 0300 6162");
    EXPECT_THAT([&] { ReadIntArray(buffer); }, Raises(ErrorKind::OutOfMemory));
    EXPECT_THAT([&] { ReadUTF8(buffer); }, Raises(ErrorKind::OutOfMemory));
    EXPECT_THAT([&] { ReadUTF8(buffer); }, Raises(ErrorKind::ArgumentOutOfRange));
    EXPECT_EQ(buffer.Available(), 2U);

    buffer.Clear();
    EXPECT_THAT([&] { WriteByteArray(buffer, Bytes(32768)); }, Raises(ErrorKind::ArgumentOutOfRange));
    EXPECT_THAT([&] { WriteUTF8(buffer, std::string(32768, 'x')); }, Raises(ErrorKind::ArgumentOutOfRange));
    EXPECT_EQ(buffer.Length(), 0U);
    WriteUTF8(buffer, std::string(32767, 'x'));
    EXPECT_EQ(ReadUTF8(buffer).size(), 32767U);
}

TEST(CodingHelper, Float16CutsTowardZeroAndRefusesWhatItCannotHold) {
    // 0.0049 * 200 = 0.98 is cut to 0, and -0.0099 * 200 = -1.98 to -1. The range ends at 32767
    // steps, so 163.835 fits and 163.84, which is 32768, does not.
    const std::pair<float, int> cases[] = {
        {1, 200}, {0.0049F, 0}, {-0.0099F, -1}, {163.835F, 32767}, {-163.84F, -32768}};
    for (const auto& [value, steps] : cases) EXPECT_EQ(EncodeFloat16(value), steps) << value;
    for (const float value : {163.84F, -163.85F, 1e30F, INFINITY, NAN}) {
        EXPECT_THAT([&] { EncodeFloat16(value); }, Raises(ErrorKind::General, "float16 convert out of bounds"));
    }
}

TEST(CodingHelper, AFixedUtf16TextIsCutAndKeepsItsTail) {
    Utf16Text<4> field{};
    EncodeUnicode("A勇CDE", field);
    EXPECT_EQ(DecodeUnicode(field), "A勇CD");
    // Overwrites the first two units and adds no terminator, so C and D of the earlier text stay.
    EncodeUnicode("XY", field);
    EXPECT_EQ(DecodeUnicode(field), "XYCD");
    EncodeUnicode("", field);
    EXPECT_EQ(DecodeUnicode(field), "");
    EXPECT_EQ(GetStringDataCount(field), -1);
    // A zero between characters is kept; the one at the end is dropped.
    EXPECT_EQ(DecodeUnicode(Utf16Text<4>{u'A', 0, u'B', 0}), "A\0B"s);
}

TEST(CodingHelper, AFixedUtf8TextThatDoesNotFitChangesNothing) {
    test::LogCapture log;
    Utf8Text<6> field{};
    // The two characters take 3 bytes each and fill all 6, with no terminator. The 7-byte text
    // after them is refused as a whole, not cut.
    EncodeUTF8("勇者", field);
    EncodeUTF8("1234567", field);
    EXPECT_EQ(DecodeUTF8(field), "勇者");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("EncodeUTF8 failed! not enough space!"));

    // FF cannot occur in UTF-8, so it decodes to the replacement character.
    EXPECT_EQ(DecodeUTF8(Hex("61 FF 00 00")), "a\uFFFD");
    EXPECT_THAT([&] { DecodeUTF8(field, 4, 3); }, Raises(ErrorKind::ArgumentOutOfRange));
}

}  // namespace
}  // namespace sulo
