#pragma once

#include <cstddef>
#include <cstdint>

#include <boost/describe/enum.hpp>

namespace engine {

/// A key by what is printed on it. Keys that exist twice, such as Shift or Enter, have one name.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Tab, Enter, Space, Backspace, Delete, Insert, Backquote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
};

// In two runs, because one holds only 52 names.
[[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(Key)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, Key,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Tab, Enter, Space, Backspace, Delete, Insert, Backquote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt)
BOOST_DESCRIBE_ENUM_END(Key)

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Alt) + 1;
// clang-format on

}  // namespace engine
