/*
 * Keeps one filter for the whole process, feeds it a word list line by line and masks chat text
 * with it.
 */
#include "gameCore/app/ChatFilterConfig.h"

#include "gameCore/app/TextLines.h"

namespace game {

sulo::WordFilter& ChatFilterConfig::chatWordFilter() {
    // Built on the first call, so it is ready however early another static object asks for it.
    static sulo::WordFilter filter;
    return filter;
}

void ChatFilterConfig::LoadFromFile(std::string_view content) {
    TextLines::ForEach(content, [](std::string_view line) {
        if (const auto word = TextLines::Trim(line); !word.empty()) chatWordFilter().AddWord(word);
    });
}

std::vector<char16_t> ChatFilterConfig::FilterToUnicode(std::string_view content) {
    return chatWordFilter().FilterToUnicode(content, u'*');
}

void ChatFilterConfig::Clear() {
    // Assigns over the same object, so references handed out by chatWordFilter stay valid.
    chatWordFilter() = sulo::WordFilter();
}

}  // namespace game
