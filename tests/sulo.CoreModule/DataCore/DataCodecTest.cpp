/*
 * Declares small message structs, registers their fields with macros and checks how the codec
 * writes, reads, clears and prints them. Fields travel in the order of registration, little-endian
 * and unpadded, and a variable array starts with a 16-bit count. Expected bytes are spelled out as
 * hex, and whole records are compared through their encoded bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sulo.CoreModule/DataCore/DataCodecImpl.h"
#include "support/Hex.h"
#include "support/MessageBytes.h"
#include "support/Raises.h"

namespace codec_test {

struct Nothing {};
DAVO_MESSAGE(Nothing);

/// Padded in memory, and not on the wire.
struct Slot {
    std::uint8_t index{};
    std::int32_t item{};
};
DAVO_MESSAGE(Slot, index, item);

struct Row {
    std::vector<std::int16_t> cells{};
    bool last{};
};
DAVO_MESSAGE(Row, cells, last);

struct Sheet {
    std::vector<Row> rows{};
    std::int32_t checksum{};
};
DAVO_MESSAGE(Sheet, rows, checksum);

struct Bag {
    bool open{};
    float weight{};
    std::int64_t pin{};
    sulo::Utf16Text<2> label{};
    Slot hand{};
    std::array<Slot, 1> belt{};
    std::vector<Slot> slots{};
    std::vector<std::uint8_t> notes{};
};
DAVO_MESSAGE(Bag, open, weight, pin, label, hand, belt, slots, notes);
// Makes the debug text show *** in place of the number.
DAVO_SECRET(Bag, pin);

namespace {

using sulo::ErrorKind;
using test::Decoded;
using test::Encoded;
using test::Hex;
using testing::ElementsAre;

// Gives each field a value other than its default, so that one left out by clearing or printing
// shows up. The label's second unit, 0xFF01, prints as -255 because units are shown as signed
// 16-bit numbers.
Bag FullBag() {
    return {true, 1.0F / 3, 4711, {u'H', u'\uFF01'}, {1, 10}, {{{2, 20}}}, {{3, 30}, {4, -40}}, {200, 105}};
}

TEST(DataCodec, ArraysNestInsideArrays) {
    // Two rows: the first has the cells 1 and -2 and last = 0, the second has no cells and last =
    // 1. The checksum 7 ends the body.
    const sulo::Bytes body = Hex("0200  0200 0100 FEFF 00  0000 01  07000000");
    EXPECT_EQ(Encoded(Sheet{{{{1, -2}, false}, {{}, true}}, 7}), body);
    EXPECT_EQ(Encoded(Decoded<Sheet>(body)), body);
    // Tries each shorter prefix, so a cut inside a count, a cell or the checksum has to raise the
    // same error.
    for (std::size_t length = 0; length < body.size(); ++length) {
        const sulo::Bytes cut(body.begin(), body.begin() + length);
        EXPECT_THAT([&] { Decoded<Sheet>(cut); }, test::Raises(ErrorKind::EndOfData)) << length;
    }
}

TEST(DataCodec, DecodingReplacesOldElementsAndLeavesSurplusBytes) {
    Row row{{7, 8, 9}, false};
    const sulo::Bytes body = Hex("0100 0500 02  AA BB");
    sulo::ByteReader reader(body);
    sulo::Decode(row, reader);
    EXPECT_THAT(row.cells, ElementsAre(5));
    EXPECT_TRUE(row.last) << "any byte but 0";
    EXPECT_EQ(reader.Available(), 2U);
}

TEST(DataCodec, ABadCountIsRefusedBeforeAnythingGrows) {
    // The counts are -1, -32768 and 32767. The last is valid in itself, but a row takes at least 3
    // bytes, so 32767 rows cannot come from the 7 bytes that follow.
    const std::pair<const char*, ErrorKind> cases[] = {
        {"FFFF 00000000", ErrorKind::OutOfMemory},
        {"0080 00000000", ErrorKind::OutOfMemory},
        {"FF7F 000000 00000000", ErrorKind::EndOfData},
    };
    for (const auto& [digits, kind] : cases) {
        const sulo::Bytes body = Hex(digits);
        sulo::ByteReader reader(body);
        Sheet sheet;
        EXPECT_THAT([&] { sulo::Decode(sheet, reader); }, test::Raises(kind)) << digits;
        // No room was reserved for the rows, and the count itself was not consumed.
        EXPECT_EQ(sheet.rows.capacity(), 0U);
        EXPECT_EQ(reader.Position(), 0U);
    }
}

TEST(DataCodec, AnArrayTooLongForItsCountWritesNothing) {
    Bag bag;
    // 32767 is the largest count that a signed 16-bit field holds. One cell more, in the second
    // row below, has to fail before the row count or the first row reaches the buffer.
    bag.notes.resize(32767);
    EXPECT_EQ(Decoded<Bag>(Encoded(bag)).notes.size(), 32767U);

    Sheet sheet{{Row{}, Row{std::vector<std::int16_t>(32768)}}};
    sulo::ByteBuffer buffer;
    EXPECT_THAT([&] { sulo::Encode(sheet, buffer); }, test::Raises(ErrorKind::ArgumentOutOfRange));
    EXPECT_EQ(buffer.Length(), 0U);
}

TEST(DataCodec, ClearSparesFixedTextsAndCapacity) {
    Bag bag = FullBag();
    sulo::Clear(bag);
    // The label alone keeps its old value; the slots are empty but still have room for the two
    // they held.
    EXPECT_EQ(Encoded(bag), Encoded(Bag{.label = FullBag().label}));
    EXPECT_GE(bag.slots.capacity(), 2U);
}

TEST(DataCodec, DebugTextIndentsNestedRecords) {
    EXPECT_EQ(sulo::ToFormatString(FullBag(), ">"),
              "Bag{\r\n"
              ">\topen = True,\r\n"
              ">\tweight = 0.3333333,\r\n"
              ">\tpin = ***,\r\n"
              ">\tlabel = {72,-255},\r\n"
              ">\thand = Slot{\r\n>\t\tindex = 1,\r\n>\t\titem = 10,\r\n>\t},\r\n"
              ">\tbelt = {\r\n"
              ">\t\tSlot{\r\n>\t\t\tindex = 2,\r\n>\t\t\titem = 20,\r\n>\t\t}\r\n"
              ">\t},\r\n"
              ">\tslots = {\r\n"
              ">\t\tSlot{\r\n>\t\t\tindex = 3,\r\n>\t\t\titem = 30,\r\n>\t\t},\r\n"
              ">\t\tSlot{\r\n>\t\t\tindex = 4,\r\n>\t\t\titem = -40,\r\n>\t\t}\r\n"
              ">\t},\r\n"
              ">\tnotes = {200,105},\r\n"
              ">}");
    // An empty array prints as null, not as an empty pair of braces.
    EXPECT_EQ(sulo::ToFormatString(Row{}), "Row{\r\n\tcells = null,\r\n\tlast = False,\r\n}");
    EXPECT_EQ(sulo::ToFormatString(Nothing{}), "Nothing{\r\n}");
}

TEST(DataObjectExtension, RecordArraysTravelWithOrWithoutACount) {
    const std::vector<Slot> slots{{1, 2}, {3, 4}};
    sulo::ByteBuffer buffer;
    sulo::DataObjectExtension::WriteArray(buffer, slots);
    EXPECT_THAT(buffer.GetAllReadBuff(), testing::ElementsAreArray(Hex("0200 01 02000000 03 04000000")));

    // Steps over the count, since the fixed read takes its length from the array it fills.
    buffer.Skip(2);
    std::array<Slot, 2> read;
    sulo::DataObjectExtension::ReadFixedArray(buffer, read);
    EXPECT_EQ(read[1].item, 4);
    EXPECT_EQ(sulo::DataObjectExtension::ToFormatString(std::vector<Slot>(), ">"), "{null\r\n>}");
}

TEST(FormatExtension, JoinsElementsWithBareCommas) {
    using sulo::FormatExtension::ToFormatStr;
    EXPECT_EQ(ToFormatStr(std::array{true, false}), "{True,False}");
    // Floats print with at most seven significant digits, so 123456789 is rounded to 1.234568E+08.
    EXPECT_EQ(ToFormatStr(std::array{1.5F, 123456789.0F}), "{1.5,1.234568E+08}");
    EXPECT_EQ(ToFormatStr(std::array<std::string, 3>{"{0}", "", "b"}), "{{0},,b}");
    EXPECT_EQ(ToFormatStr(std::vector<std::int64_t>()), "{null}");
}

}  // namespace
}  // namespace codec_test
