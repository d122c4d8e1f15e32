#include "gameCore/app/UpdateTexts.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr int kFewestNumbers = 2;
constexpr int kMostNumbers = 4;
constexpr std::size_t kMostDigits = 9;
constexpr std::size_t kChecksumDigits = 32;

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsVersionText(std::string_view text) {
    int numbers = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view number = text.substr(0, dot);
        if (!IsDigits(number) || number.size() > kMostDigits || ++numbers > kMostNumbers) return false;
        if (dot == text.npos) return numbers >= kFewestNumbers;
        text.remove_prefix(dot + 1);
    }
}

bool IsChecksumText(std::string_view text) {
    return text.size() == kChecksumDigits &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace game
