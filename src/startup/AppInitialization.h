#pragma once

#include <optional>
#include <string>

namespace startup {

/// The two start-up hooks. The first prepares the screen before the first scene loads; the second builds the services
/// that everything else assumes, after the first scene's objects exist and before their first update.
class AppInitialization {
public:
    /// Keeps the screen awake and applies the stored resolution and quality levels. A phone without a stored
    /// resolution takes level 3, which is stored from then on.
    static void InitGameScreenQuality();

    /// In this order: the application configuration (with `overridingConfig`, the text of a configuration whose members
    /// replace the built-in ones), the creator of the script bridge, the core library's log, the bundle paths and
    /// loader, the platform services, the built-in string table and the layers.
    static void InitApplication(const std::optional<std::string>& overridingConfig = std::nullopt);

    /// Routes the core library's trace and debug lines to the log, its warnings and errors to theirs, and drops the
    /// fatal ones.
    static void InitSuloCoreModule();
    /// Where bundles are shipped and saved on this platform, and starts the bundle loader. A desktop without a
    /// manifest path only warns, and starts none.
    static void InitABConfigPath();
    /// The platform services of this platform: on Android those of the host activity, a stand-in one on this machine.
    static void InitSDK();
};

}  // namespace startup
