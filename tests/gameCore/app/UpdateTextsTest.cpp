/*
 * Checks the syntax tests for version and checksum texts, which must match the whole string.
 */
#include <gtest/gtest.h>

#include "gameCore/app/UpdateTexts.h"

namespace game {
namespace {

// A part has one to nine digits, so it fits a 32-bit integer; ten are refused.
TEST(UpdateTextsTest, AVersionIsTwoToFourDottedNumbers) {
    for (const std::string_view version : {"1.0", "1.0.2", "2.10.0.7", "0.0", "123456789.1"}) {
        EXPECT_TRUE(IsVersionText(version)) << version;
    }
    for (const std::string_view text : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.0.2/..", "../1.0", "1.0 ", "v1.0",
                                        "1.-2", "1234567890.1", "1.0\n", "{\"servers\":[]}"}) {
        EXPECT_FALSE(IsVersionText(text)) << text;
    }
}

// Length alone is not enough: the path and the newline cases are 32 characters long too.
TEST(UpdateTextsTest, AChecksumIsThirtyTwoHexDigits) {
    EXPECT_TRUE(IsChecksumText("0123456789abcdef0123456789ABCDEF"));
    for (const std::string_view text : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                                        "0123456789abcdef0123456789abcdeg", "../../0123456789abcdef0123456789",
                                        "0123456789abcdef0123456789abcde\n"}) {
        EXPECT_FALSE(IsChecksumText(text)) << text;
    }
}

}  // namespace
}  // namespace game
