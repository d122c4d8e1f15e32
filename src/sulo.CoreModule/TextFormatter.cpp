#include "sulo.CoreModule/TextFormatter.h"

#include <clocale>
#include <cwctype>

#include "sulo.CoreModule/StringBuilderCache.h"
#include "sulo.CoreModule/Unicode.h"

namespace sulo {
namespace {

/// A letter of any script, a digit or an underscore, whatever the player's locale.
bool IsWordCharacter(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return character == U'_' || (unicode ? iswalnum_l(character, unicode) : std::iswalnum(character));
}

std::size_t EndOfWord(std::string_view text, std::size_t position) {
    for (std::size_t next = position; next < text.size() && IsWordCharacter(NextCodePoint(text, next));)
        position = next;
    return position;
}

}  // namespace

TextFormatter::TextFormatter(std::string fmtStr) : mFormatStr(std::move(fmtStr)) {
    for (auto open = mFormatStr.find('{'); open != mFormatStr.npos; open = mFormatStr.find('{', open + 1)) {
        const std::size_t close = EndOfWord(mFormatStr, open + 1);
        if (close > open + 1 && mFormatStr[close] == '}') mMatches.push_back({open, close + 1 - open});
    }
}

std::string TextFormatter::Format(const ITextFormatorProvider& provider) const {
    constexpr std::size_t kRoomForValues = 100;
    const std::string_view text = mFormatStr;
    auto builder = StringBuilderCache::Acquire(text.size() + kRoomForValues);
    std::size_t start = 0;
    for (const auto& [index, length] : mMatches) {
        if (const auto value = provider.GetValue(text.substr(index + 1, length - 2))) {
            builder->append(text.substr(start, index - start)).append(*value);
            start = index + length;
        }
    }
    builder->append(text.substr(start));
    return StringBuilderCache::GetAndRelease(std::move(builder));
}

}  // namespace sulo
