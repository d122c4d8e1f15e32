#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

namespace game::SDK {

/// Takes the place of the Android host activity, which this build has not, with the methods that such a host offers
/// and its answers to the node "SDKCallBack". Its channel is the sandbox's: the channel login asks the account
/// server's host for a token at "/channel". It has no payment service, customer service or program update of its
/// own; a restart starts this program again.
class StandInHostActivity : public engine::HostObject {
public:
    /// In the data folder: {"channelId": 1020, "useSDKLogin": 1, "user": "NAME"}, each member optional.
    static constexpr std::string_view kSettingsFile = "host-activity.json";

    struct Settings {
        /// 0 lets the game choose.
        std::int32_t channelId = 0;
        /// 1 for the channel's login.
        std::int32_t useSDKLogin = 0;
        /// The channel's account; without one a login fails.
        std::optional<std::string> user;
    };

    explicit StandInHostActivity(Settings settings);

    /// The settings file of the data folder; the defaults when there is none, and, logged, when it cannot be read.
    static Settings ReadSettings(const std::filesystem::path& file);
    /// Offers a stand-in with the data folder's settings to the engine's host, unless it has an activity already.
    static void Install();

private:
    void DoLogin();
    engine::Routine ChannelLogin(std::string address, std::string user);
    void Answer(std::string_view message, std::string argument);

    Settings mSettings;
    engine::Ref<engine::Task> mLogin;
};

}  // namespace game::SDK
