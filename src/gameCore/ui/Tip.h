#pragma once

#include <optional>
#include <string>

namespace game {

/// Shows a one-line tip on the shell from anywhere.
class Tip {
public:
    /// For `time` seconds; callers mostly give 3. No text, such as that of a missing key, shows nothing.
    static void Show(const std::optional<std::string>& content, float time);
};

}  // namespace game
