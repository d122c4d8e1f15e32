#include "sulo.CoreModule/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

namespace sulo {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;

/// The number 0.digits × 10^point. Rounding these digits, and not the binary value, turns 1.005 into the 1.01 that
/// whoever typed it expects.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    /// Keeps `count` digits, less the zeros at their end.
    void Round(int count) {
        const bool isUp = DigitAt(count) >= '5';
        digits.resize(std::clamp(count, 0, static_cast<int>(digits.size())));
        digits.erase(digits.find_last_not_of(isUp ? '9' : '0') + 1);
        if (isUp && digits.empty()) {
            digits += '1';
            ++point;
        } else if (isUp) {
            ++digits.back();
        }
        if (digits.empty()) *this = {};
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

struct LetterFormat {
    char letter = 'G';
    bool isLowerCase = false;
    std::optional<int> precision;
};

std::optional<LetterFormat> ParseLetterFormat(std::string_view format) {
    constexpr std::size_t kLongest = 3;
    if (format.empty()) return LetterFormat{};
    const bool isLowerCase = format[0] >= 'a' && format[0] <= 'z';
    const char letter = isLowerCase ? static_cast<char>(format[0] - 'a' + 'A') : format[0];
    if (letter < 'A' || letter > 'Z' || format.find_first_not_of("0123456789", 1) != format.npos) return std::nullopt;
    if (format.size() > kLongest) return LetterFormat{.letter = '?'};

    LetterFormat parsed{letter, isLowerCase};
    for (const char digit : format.substr(1)) parsed.precision = parsed.precision.value_or(0) * 10 + (digit - '0');
    return parsed;
}

std::optional<Layout> ParsePattern(std::string_view pattern) {
    const auto first = pattern.find_first_of("0#");
    if (first == pattern.npos) return std::nullopt;
    const auto begin = first > 0 && pattern[first - 1] == '.' ? first - 1 : first;
    const auto end = pattern.find_last_of("0#") + 1;
    const auto places = pattern.substr(begin, end - begin);
    const auto whole = places.substr(0, places.find('.'));
    const auto decimals = places.substr(std::min(whole.size() + 1, places.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
        return std::nullopt;
    }

    const auto padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return Layout{.minWhole = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
                  .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                  .maxDecimals = static_cast<int>(decimals.size()),
                  .isGrouped = whole.find(',') != whole.npos,
                  .prefix = pattern.substr(0, begin),
                  .suffix = pattern.substr(end)};
}

std::string Print(Decimal number, const Layout& layout) {
    if (layout.prefix.find('%') != layout.prefix.npos || layout.suffix.find('%') != layout.suffix.npos) {
        number.point += 2;
    }
    number.Round(number.point + layout.maxDecimals);

    std::string text = number.isNegative ? "-" : "";
    text += layout.prefix;
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text += layout.suffix;
}

std::string PrintGeneral(Decimal number, int precision, bool isLowerCase) {
    constexpr int kLowestPlainExponent = -4;
    number.Round(precision);
    const int exponent = number.point - 1;
    if (exponent >= kLowestPlainExponent && exponent < precision) {
        return Print(number, {.maxDecimals = precision - number.point});
    }
    number.point = 1;
    return fmt::format("{}{}{:+03}", Print(number, {.maxDecimals = precision}), isLowerCase ? 'e' : 'E', exponent);
}

std::optional<std::string> FormatDecimal(const Decimal& number, std::string_view format, int significantDigits) {
    const auto parsed = ParseLetterFormat(format);
    if (!parsed) {
        const auto layout = ParsePattern(format);
        return layout ? std::optional(Print(number, *layout)) : std::nullopt;
    }

    const int decimals = parsed->precision.value_or(kDefaultDecimals);
    const int digits = parsed->precision > 0 ? *parsed->precision : significantDigits;
    switch (parsed->letter) {
        case 'F': return Print(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'N': return Print(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true});
        case 'P':
            return Print(number, {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true, .suffix = "%"});
        case 'G': return PrintGeneral(number, digits, parsed->isLowerCase);
        default: return std::nullopt;
    }
}

template <class Integer>
std::optional<std::string> FormatInteger(Integer value, std::string_view format) {
    std::string text = fmt::to_string(value);
    if (format.empty()) return text;

    const auto parsed = ParseLetterFormat(format);
    const int width = parsed ? std::max(parsed->precision.value_or(1), 1) : 1;
    if (parsed && parsed->letter == 'X') {
        const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        return parsed->isLowerCase ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
    }

    Decimal number{.isNegative = text.starts_with('-')};
    number.digits = text.substr(number.isNegative ? 1 : 0);
    number.point = static_cast<int>(number.digits.size());
    if (parsed && parsed->letter == 'D') return Print(number, {.minWhole = width});
    return FormatDecimal(number, format, kIntegerDigits);
}

std::optional<std::string> FormatReal(double value, std::string_view format, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    std::erase(text, '.');
    const auto mark = text.find('e');
    const Decimal number{value < 0, text.substr(0, mark), std::stoi(text.substr(mark + 1)) + 1};
    return FormatDecimal(number, format, significantDigits);
}

}  // namespace

std::optional<std::string> FormatNumber(std::int32_t value, std::string_view format) {
    return FormatInteger(value, format);
}

std::optional<std::string> FormatNumber(std::int64_t value, std::string_view format) {
    return FormatInteger(value, format);
}

std::optional<std::string> FormatNumber(std::uint64_t value, std::string_view format) {
    return FormatInteger(value, format);
}

std::optional<std::string> FormatNumber(float value, std::string_view format) {
    return FormatReal(value, format, kFloatDigits);
}

std::optional<std::string> FormatNumber(double value, std::string_view format) {
    return FormatReal(value, format, kDoubleDigits);
}

}  // namespace sulo
