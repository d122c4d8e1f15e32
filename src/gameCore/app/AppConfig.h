#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// The addresses and local paths that differ between builds and platforms: the account server, the two download
/// servers, the web page for a newer program, and on a desktop the loose bundles, configuration files and script
/// module of a development tree. Loaded once at start-up, before anything talks to a server; read directly.
///
/// The JSON object names the fields as members, each with a text (null is empty); a member replaces its field, a field
/// without one keeps its value, other members are ignored. Empty text is no address or no path.
struct AppConfig {
    /// Made with the defaults on first use, and never replaced; loading only overwrites its fields.
    static AppConfig& Instance();

    /// The built-in "configs/appConfig-android", "-win" or "-ios" by platform ("configs/appConfig" without a device);
    /// without it the defaults stay and an error is logged. A Windows build then takes "appConfig.json" from the
    /// working folder when it is there.
    static void InitInstance();
    /// As InitInstance, with the Windows override file named.
    static void InitInstance(const std::filesystem::path& overrideFile);
    /// Null or empty text changes nothing. Text that is no JSON object, or a value of the wrong kind, raises a data
    /// Error that names it, and then nothing changes.
    static void OverwriteInstance(std::string_view fileContent);
    /// The whole file over the instance, as for a configuration that the player names. A file that cannot be read
    /// raises a file-system Error.
    static void OverwriteFromFile(const std::filesystem::path& file);

    /// Whether nobody on the way can read or change what travels to and from the address: over HTTPS, whose
    /// certificate the HTTP client verifies; over plain HTTP to loopback (127.0.0.0/8, localhost, [::1]); or, taken on
    /// trust, over plain HTTP anywhere with `AllowPlainHttp`. Code is fetched (the configuration archive with its
    /// script module, a program update) and account requests are sent only where this holds.
    bool IsGuardedAddress(std::string_view address) const;

    bool operator==(const AppConfig&) const = default;

    /// The account server's endpoint, for the version check, the login and the registration.
    std::string LoginAddr;
    /// The configuration download server; the updater adds "davo_reks/" and the version.
    std::string UpdateConfigURL;
    /// The bundle download server; the updater adds "davo_reks/" and the version.
    std::string UpdateABURL;
    /// Opened when a newer program must be installed by hand; blank opens nothing.
    std::string GameWebSite = "https://davo-game.org/";
    /// Desktop builds: the bundle manifest, whose folder holds the bundles and whose name without extension names it.
    std::string ABPath = "../AssetBundles/windows/windows";
    /// Desktop builds: the folder of loose configuration files.
    std::string ConfigsPath = "../configs/export/json";
    /// Desktop builds: the folder of the script module's files.
    std::string HotFixPath = "../DAVOHotFix/bin/Debug";
    /// Lets code and account requests go over plain HTTP to hosts other than loopback, where nothing guards them on the
    /// way.
    bool AllowPlainHttp = false;
};

}  // namespace game
