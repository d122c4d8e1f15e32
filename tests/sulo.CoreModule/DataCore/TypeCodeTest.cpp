/*
 * Checks a text hash, the two-way table of message classes and type codes, and the helpers for
 * flags in a byte.
 */
#include <gmock/gmock.h>

#include "sulo.CoreModule/DataCore/BitFlag.h"
#include "sulo.CoreModule/DataCore/TypeCodeTable.h"
#include "support/LogCapture.h"

namespace coded {

struct First {
    std::int32_t value{};
};
DAVO_MESSAGE(First, value);

struct Second {
    std::int32_t value{};
};
DAVO_MESSAGE(Second, value);

}  // namespace coded

namespace sulo {
namespace {

// The first four characters fill the result from the top byte down, so "abc" gives 0x61626300. In
// the ASCII form a character outside ASCII counts as ? (0x3F); the Unicode form takes UTF-16
// units, low byte first: 61 00 C7 52.
TEST(CRC32, MatchesTheServers) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0},
        {"a", 0x61000000},
        {"abc", 0x61626300},
        {"abcd", 0x61626364},
        {"abcde", 0x7BF0FF0E},
        {"NET_SIS_heartbeat", 0x47246B02},
        {"NET_SIC_heartbeat", 0xA1569CCE},
        {"a勇b", 0x613F6200},
    };
    for (const auto& [text, crc] : cases) EXPECT_EQ(CRC32::GetCRC32ASCII(text), static_cast<std::int32_t>(crc)) << text;
    EXPECT_EQ(CRC32::GetCRC32Unicode("a勇"), 0x6100C752);
}

TEST(TypeCodeTable, TheFirstEntryOfAClassOrCodeWins) {
    test::LogCapture log;
    TypeCodeTable table;
    table.AddType<coded::First>(-7);
    // Refused because the class already has -7, so code 8 names nothing. The two calls after it
    // fail because the code is taken, even for the same class.
    table.AddType<coded::First>(8);
    table.AddType<coded::First>(-7);
    table.AddType<coded::Second>(-7);

    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("[coded::First]duplicate add![8,-7]",
                                                       "[coded::First,coded::First] typeCode[-7] conflit!",
                                                       "[coded::First,coded::Second] typeCode[-7] conflit!"));
    EXPECT_EQ(table.TryGetCode<coded::First>(), -7);
    EXPECT_EQ(table.TryGetCode<coded::Second>(), 0);
    EXPECT_FALSE(table.TryGetType(8));
    EXPECT_EQ(table.ToFormatString("  "), "{\r\n  \t-00007 : coded::First,\r\n  }");
}

TEST(BitFlag, AnIndexOutsideTheByteNamesNoFlag) {
    EXPECT_EQ(BitFlag::AddByteFlag(1, 7), 129);
    EXPECT_TRUE(BitFlag::TestByteFlag(128, 7));
    // These indexes set no bit, and test as unset even when all eight bits are set.
    for (const int index : {-1, 8, 32}) {
        EXPECT_EQ(BitFlag::AddByteFlag(0, index), 0);
        EXPECT_FALSE(BitFlag::TestByteFlag(255, index));
    }
}

}  // namespace
}  // namespace sulo
