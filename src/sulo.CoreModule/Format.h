#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace sulo {

/// One argument of Format. It borrows texts, so it must not outlive the call.
class FormatArg {
public:
    using Value =
        std::variant<std::string_view, std::string, bool, std::int32_t, std::int64_t, std::uint64_t, float, double>;

    FormatArg() = default;
    template <class T>
    FormatArg(const T& value) : mValue(Convert(value)) {}

    const Value& Get() const { return mValue; }

private:
    /// Any other type takes part through a ToString member, or a ToString function in its own namespace.
    template <class T>
    static Value Convert(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return std::string_view();
        } else if constexpr (std::is_pointer_v<T>) {
            return value ? std::string_view(value) : std::string_view();
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string_view(value);
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::int32_t>) {
            return value;
        } else if constexpr (std::integral<T>) {
            return std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value};
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (requires { ToString(value); }) {
            return std::string(ToString(value));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return value.string();  // a path
        }
    }

    Value mValue;
};

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args);
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Composite formatting: {0}, {1,-8}, {2:F1}; {{ and }} stand for braces.
/// Formats come from downloaded tables and arguments from other players, so a placeholder that cannot be filled stays
/// as it was typed, and an argument's text is never parsed.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    AppendFormatList(out, format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace sulo
