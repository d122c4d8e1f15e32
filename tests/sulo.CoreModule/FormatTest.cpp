/*
 * Checks Format on literal format strings and FormatList on a table of single values.
 * Placeholders, alignment and escapes come first, then input that cannot be filled, then the
 * number formats. A bad placeholder shows up unchanged in the output instead of raising an error.
 */
#include <limits>

#include <gtest/gtest.h>

#include "sulo.CoreModule/Format.h"

namespace sulo {
namespace {

TEST(Format, FillsAlignsAndEscapes) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
    EXPECT_EQ(Format("{{{0}}} {{0}}", 7), "{7} {0}");
    // Width counts characters, not UTF-8 bytes: 勇者 takes six bytes but still gets two spaces to
    // reach 4. Text longer than its width, such as "long" in 1, is not cut.
    EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,1}|{2, 6:F1}]", "勇者", "long", 2.5F), "[  勇者|勇者  |long|   2.5]");
    EXPECT_EQ(Format("{0}{1}{2}{3}", true, nullptr, 'x', std::uint8_t{65}), "Truex65");
}

TEST(Format, WhatCannotBeFilledStaysAsTyped) {
    for (const char* format :
         {"{1}", "{", "}", "{}", "{0", "{-1}", "{name}", "{0,}", "{0x}", "{0:Q}", "{0:D}", "{0:F100}", "{0:0.0.0}",
          "{0,2000000000}", "{0,-2147483648}", "{99999999999999999999}"}) {
        EXPECT_EQ(Format(format, 1.5), format);
    }
    // A lone brace does not stop the placeholders after it from being filled.
    EXPECT_EQ(Format("{ {0} {9} {0}", 1), "{ 1 {9} 1");
}

TEST(Format, AnArgumentIsNeverParsed) {
    EXPECT_EQ(Format("{0} says {1}", "{1}", "{{0}}"), "{1} says {{0}}");
}

TEST(Format, PrintsNumbers) {
    struct Case {
        const char* format;
        FormatArg value;
        const char* expected;
    };
    // Rounding goes by the decimal digits, not the binary value: 1.005F is stored slightly below
    // 1.005, yet F2 gives 1.01. A double does not show all 17 digits, so 0.1 + 0.2 gives 0.3. A
    // negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", 1 / 3.0F, "0.3333333"},
        {"{0}", 1234567.0F, "1234567"},
        {"{0}", 1.5e7F, "1.5E+07"},
        {"{0}", 0.0001F, "0.0001"},
        {"{0}", -0.00001F, "-1E-05"},
        {"{0}", -0.0F, "0"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0:F1}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0:D5}", -42, "-00042"},
        {"{0:D}", 0, "0"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:F}", 3, "3.00"},
        {"{0:F0}", 2.5F, "3"},
        {"{0:F2}", 1.005F, "1.01"},
        {"{0:F1}", 99.96F, "100.0"},
        {"{0:F2}", -0.001F, "0.00"},
        {"{0:F2}", 0.005F, "0.01"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N}", 123.456, "123.46"},
        {"{0:P1}", 0.1234F, "12.3%"},
        {"{0:P0}", 0, "0%"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:G}", 1000, "1000"},
        {"{0:0.##}", 12.0F, "12"},
        {"{0:0.##}", 0.499F, "0.5"},
        {"{0:0.0#}", 7, "7.0"},
        {"{0:#.##}", 0.25F, ".25"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:#,##0}", 1000000, "1,000,000"},
        {"{0:0.#%}", 0.125F, "12.5%"},
        {"{0:x0.0倍}", -1.25F, "-x1.3倍"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatList(c.format, {&c.value, 1}), c.expected) << c.format;
}

}  // namespace
}  // namespace sulo
