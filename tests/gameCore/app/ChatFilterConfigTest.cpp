/*
 * Checks that filter words are masked with one asterisk per character, on static state cleared
 * around each test.
 */
#include "gameCore/app/ChatFilterConfig.h"
#include "sulo.CoreModule/Unicode.h"

namespace game {
namespace {

std::string Filtered(std::string_view text) {
    const std::vector<char16_t> units = ChatFilterConfig::FilterToUnicode(text);
    return sulo::ToUtf8(std::u16string_view(units.data(), units.size()));
}

class ChatFilterConfigTest : public testing::Test {
protected:
    ChatFilterConfigTest() { ChatFilterConfig::Clear(); }
    ~ChatFilterConfigTest() override { ChatFilterConfig::Clear(); }
};

TEST_F(ChatFilterConfigTest, MasksTheTrimmedWordsOfEachLineInTheirOwnCase) {
    // Masked before any list is loaded: the six characters of "<size=" become six asterisks.
    EXPECT_EQ(Filtered("bad <size=40>"), "bad ******40>");

    // Mixes a byte order mark, three kinds of line break, blank lines and padding. Matching
    // ignores word borders, so "badge" becomes "***ge".
    ChatFilterConfig::LoadFromFile(
        "\xEF\xBB\xBF  bad \r\n\r\n \t\n\xE3\x80\x80\xE5\x9D\x8F\xE8\x9B\x8B\xE3\x80\x80\rnasty");
    EXPECT_EQ(Filtered("a bad, Bad badge"), "a ***, Bad ***ge");
    EXPECT_EQ(Filtered("\xE5\x9D\x8F\xE8\x9B\x8B!"), "**!");
    EXPECT_EQ(Filtered("so nasty"), "so *****");
    EXPECT_TRUE(ChatFilterConfig::FilterToUnicode("").empty());

    // A second load adds to the words already there.
    ChatFilterConfig::LoadFromFile("ugly");
    EXPECT_EQ(Filtered("bad and ugly"), "*** and ****");
}

}  // namespace
}  // namespace game
