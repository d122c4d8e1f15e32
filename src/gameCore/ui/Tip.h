#pragma once

#include <optional>
#include <string>

namespace game {

/// Shows a one-line tip on the shell from anywhere.
class Tip {
public:
    /// How long most tips show, in seconds.
    static constexpr float kShowTime = 3;

    /// For `time` seconds. No text, such as that of a missing key, shows nothing.
    static void Show(const std::optional<std::string>& content, float time);
};

}  // namespace game
