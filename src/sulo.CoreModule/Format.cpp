/*
 * Expands composite format strings. AppendFormatList scans for braces, copies the text between
 * them and hands what a pair encloses to TryFill, which parses it and appends the argument.
 * TryFill returns false before it has appended anything, so the scan can then write the brace
 * itself and go on right behind it.
 */
#include "sulo.CoreModule/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "sulo.CoreModule/NumberFormat.h"
#include "sulo.CoreModule/Unicode.h"

namespace sulo {
namespace {

// Bounds the padding that a format can demand, and keeps std::abs away from the one int that it
// cannot negate.
constexpr int kMaxWidth = 1024;

struct Placeholder {
    std::size_t index = 0;
    /// Negative pads on the right.
    int width = 0;
    std::string_view format;
};

void SkipBlanks(std::string_view& text) {
    // For text that is all blanks the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool Take(std::string_view& text, char mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(1);
    return true;
}

template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars skips no blanks and takes a minus only for signed types, so "{-1}" is no
    // index while "{0,-8}" is a valid width.
    text.remove_prefix(end - text.data());
    SkipBlanks(text);
    return error == std::errc();
}

/// Parses what stands between the braces.
std::optional<Placeholder> ParsePlaceholder(std::string_view text) {
    // "1,-8:F1" gives index 1, width -8 and format "F1".
    Placeholder placeholder;
    if (!TakeNumber(text, placeholder.index)) return std::nullopt;
    if (Take(text, ',')) {
        SkipBlanks(text);
        if (!TakeNumber(text, placeholder.width)) return std::nullopt;
        if (placeholder.width < -kMaxWidth || placeholder.width > kMaxWidth) return std::nullopt;
    }
    if (!text.empty() && !Take(text, ':')) return std::nullopt;
    placeholder.format = text;
    return placeholder;
}

void AppendAligned(std::string& out, std::string_view text, int width) {
    const std::size_t wanted = std::abs(width);
    // Width 5 and the text "ab" give 3 blanks in front, and -5 gives them behind. A text longer
    // than the width is not cut.
    const std::size_t padding = wanted == 0 ? 0 : wanted - std::min(wanted, Utf16Length(text));
    if (width > 0) out.append(padding, ' ');
    out += text;
    if (width < 0) out.append(padding, ' ');
}

bool TryFill(std::string& out, std::string_view inBraces, std::span<const FormatArg> args) {
    const auto placeholder = ParsePlaceholder(inBraces);
    if (!placeholder || placeholder->index >= args.size()) return false;

    // bool is tested first because it is an arithmetic type too. Only numbers use the format part;
    // one that FormatNumber does not accept leaves the placeholder unfilled.
    const auto append = [&]<class T>(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            AppendAligned(out, value ? "True" : "False", placeholder->width);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto text = FormatNumber(value, placeholder->format);
            if (!text) return false;
            AppendAligned(out, *text, placeholder->width);
        } else {
            AppendAligned(out, value, placeholder->width);
        }
        return true;
    };
    return std::visit(append, args[placeholder->index].Get());
}

}  // namespace

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    for (auto at = format.find_first_of("{}"); at != format.npos; at = format.find_first_of("{}")) {
        const char brace = format[at];
        out += format.substr(0, at);
        format.remove_prefix(at + 1);

        const bool isDoubled = Take(format, brace);
        // Only a single opening brace starts a placeholder, and the next brace must close it. In
        // "{0{1}" the first brace is therefore plain text, and {1} is still filled.
        const auto end = brace == '{' && !isDoubled ? format.find_first_of("{}") : format.npos;
        if (end != format.npos && format[end] == '}' && TryFill(out, format.substr(0, end), args)) {
            format.remove_prefix(end + 1);
        } else {
            // "{{" comes out as "{", since Take has removed the second brace. An unfillable "{9}"
            // comes out unchanged, its closing brace being written by a later round.
            out += brace;
        }
    }
    out += format;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    AppendFormatList(text, format, args);
    return text;
}

}  // namespace sulo
