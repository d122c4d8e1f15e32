/*
 * Tests the general helpers: digests, paths, hashes, searching, container copies, the wrapping
 * clock and small mathematics. Expected values are written as the arithmetic behind them where
 * that shows the rule.
 */
#include <cmath>
#include <sstream>

#include <gmock/gmock.h>

#include "sulo.CoreModule/MathTools.h"
#include "sulo.CoreModule/TimeUtil.h"
#include "sulo.CoreModule/Utils.h"
#include "support/Raises.h"

namespace sulo {
namespace {

TEST(Utils, Md5IsLowerCaseHex) {
    EXPECT_EQ(Utils::CalculateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    std::istringstream stream("xabc");
    // Moves past the x, since the digest covers the stream from its current position: this is the
    // MD5 of abc.
    stream.get();
    EXPECT_EQ(Utils::CalculateMD5(stream), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Utils, CombinePathKeepsTheFolder) {
    EXPECT_EQ(Utils::CombinePath("ab", "ui/main").string(), "ab/ui/main");
    // The / operator of std::filesystem would drop the folder before a name that starts with a
    // slash.
    EXPECT_EQ(Utils::CombinePath("/ab/", "/main").string(), "/ab/main");
    EXPECT_THAT([] { Utils::CombinePath("", ""); }, test::Raises(ErrorKind::InvalidArgument, "fileDir"));
    EXPECT_THAT([] { Utils::CombinePath("ab", ""); }, test::Raises(ErrorKind::InvalidArgument, "fileName"));
    EXPECT_TRUE(exists(Utils::GetAbsolutePath("core-tests")));
}

TEST(Utils, HashesCountUtf16Units) {
    // Each unit is added after multiplying by 17, and 0x52C7 is the unit of 勇.
    EXPECT_EQ(Utils::HashString("a勇"), 97U * 17 + 0x52C7);
    // The top bit must stay clear in all three. Seven times z would otherwise give 3128832374,
    // which is above 1 << 31.
    EXPECT_LT(Utils::HashString("zzzzzzzzz") | Utils::HashString("zzzzzzz") | Utils::HashString("zzzzzzzz"), 1U << 31);
    // There is one step for each of the four characters before the first dot, so neither b nor png
    // counts.
    EXPECT_EQ(Utils::HashFileNameWithoutExtension("9Aa勇.b.png"), ((9U * 33 + 10) * 33 + 34) * 33 + 59);
    EXPECT_EQ(Utils::HashFileNameWithoutExtension(".hidden"), 0U);
}

TEST(Utils, BinarySearchGivesTheComplementOfTheInsertionIndex) {
    // The difference needs all 64 bits: between 1 << 40 and 1 << 41 its low 32 bits are zero,
    // which would pass for a match.
    const auto compare = [](std::int64_t element, std::int64_t value) { return element - value; };
    const std::vector<std::int64_t> list{10, 20, 1LL << 40};
    const std::pair<std::int64_t, int> cases[] = {{10, 0}, {1LL << 40, 2}, {0, ~0}, {21, ~2}, {1LL << 41, ~3}};
    for (const auto& [value, index] : cases) EXPECT_EQ(Utils::BinarySearch(list, value, compare), index);
    EXPECT_EQ(Utils::BinarySearch(std::vector<int>(), 1, compare), -1);
}

TEST(Utils, KeysAndValuesAreAppended) {
    const std::map<int, char> map{{2, 'b'}, {3, 'c'}};
    EXPECT_THAT(Utils::GetKeys(map, {1}), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(Utils::Concat(std::vector{'a'}, Utils::GetValues(map)), testing::ElementsAre('a', 'b', 'c'));
}

TEST(TimeUtil, TheMillisecondClockWrapsAndKeepsCounting) {
    using namespace std::chrono_literals;
    // Five milliseconds later the 32-bit count has wrapped to 3, and 3 - 0xFFFFFFFE modulo 2^32 is
    // 5.
    const auto beforeWrap = TimeUtil::ReferenceTime + 0xFFFFFFFEms;
    EXPECT_EQ(TimeUtil::GetTimeSpan(TimeUtil::GetCurrentMilliseconds(beforeWrap + 5ms),
                                    TimeUtil::GetCurrentMilliseconds(beforeWrap)),
              5);
    EXPECT_EQ(TimeUtil::GetCurrentTime(beforeWrap), 4294967);
    EXPECT_EQ(TimeUtil::GetUnixTime(TimeUtil::ReferenceTime), 1514764800000);
}

TEST(MathTools, PercentAreasAndAngles) {
    // Fractions of a percent round up, so 0.001 gives 1. For 3 the result 300 keeps its low eight
    // bits, which is 44.
    const std::pair<float, int> cases[] = {{1, 100}, {0.001F, 1}, {0.256F, 26}, {0, 0},
                                           {-1, 0},  {NAN, 0},    {3, 44},      {INFINITY, 1}};
    for (const auto& [value, byte] : cases) EXPECT_EQ(MathTools::FloatPercentToByteValue(value), byte) << value;

    // The distance is exactly 3, so the edge belongs to the area.
    EXPECT_TRUE(MathTools::IsInArea(1, 2, 2, 0, 0, 0, 3));
    EXPECT_FALSE(MathTools::IsInArea(4, 4, 0, 0, 5));
    EXPECT_FLOAT_EQ(MathTools::Atan2ByDeg(1, 0), 90);

    std::minstd_rand random;
    // Rounding to float could reach the bound itself. The default seed repeats the same draws in
    // each run.
    for (int i = 0; i < 50000; ++i) ASSERT_LT(MathTools::NextFloat(random, 2), 2);
}

}  // namespace
}  // namespace sulo
