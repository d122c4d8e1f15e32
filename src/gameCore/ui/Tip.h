#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Shows a one-line tip on the shell from anywhere.
class Tip {
public:
    /// How long most tips show, in seconds.
    static constexpr float kShowTime = 3;

    /// For `time` seconds. No text, such as that of a missing key, shows nothing.
    static void Show(const std::optional<std::string>& content, float time);
    /// A refusal's text, under the key "PREFIX_CODE" of the string table, for `kShowTime`.
    static void ShowError(std::string_view prefix, std::int32_t code);
};

}  // namespace game
