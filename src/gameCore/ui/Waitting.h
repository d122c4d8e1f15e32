#pragma once

#include <string_view>

namespace game {

/// Shows the shell's waiting indicator from anywhere while an operation is pending.
class Waitting {
public:
    /// The login's keys, each waited for at most 20 seconds.
    static constexpr std::string_view kWaitLogin = "#waitLogin";
    static constexpr std::string_view kWaitRegister = "#waitRegister";
    static constexpr std::string_view kWaitConnectGameChannel = "#waitConnectGameChannel";
    static constexpr float kLoginTimeOut = 20;

    static void Start(std::string_view key, float timeOut);
    static void End(std::string_view key);
};

}  // namespace game
