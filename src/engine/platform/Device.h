#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/platform/Command.h"
#include "engine/platform/Platform.h"

namespace engine {

enum class Reachability { None, CarrierNetwork, LocalNetwork };

struct DeviceSettings {
    Platform platform = Platform::Android;
    /// Empty for the user's own, by the XDG rules.
    std::filesystem::path dataFolder;
    /// Empty for the running one.
    std::filesystem::path programFile;
    /// Those of this run, without the program's name. A restart gets them again.
    std::vector<std::string> arguments;
    std::filesystem::path browser = "xdg-open";
    std::uint64_t lowMemoryBytes = std::uint64_t{128} << 20;
};

/// The machine that the game runs on, and the game's place on it.
class Device : public Service<Device> {
public:
    static constexpr std::string_view kProductName = "davo";
    static constexpr std::string_view kPackageIdentifier = "org.davo.client";

    /// Makes the data folder, and throws when that fails.
    explicit Device(DeviceSettings settings = {});

    Platform GetPlatform() const { return mSettings.platform; }
    /// For what must still be there at the next start. Absolute, like the next two.
    const std::filesystem::path& DataFolder() const { return mSettings.dataFolder; }
    /// Where it was at the start, even after an update has moved it away.
    const std::filesystem::path& ProgramFile() const { return mSettings.programFile; }
    std::filesystem::path ProgramFolder() const { return mSettings.programFile.parent_path(); }
    /// The application's package, beside the program. On Android the files in it are named "PACKAGE!assets/…".
    std::filesystem::path PackagePath() const { return ProgramFolder() / "package"; }
    /// The read-only files shipped with the application, on the platforms that name them directly.
    std::filesystem::path ShippedFolder() const { return PackagePath() / "assets"; }
    /// A path that names a file inside the package ("PACKAGE!assets/…") as one that can be opened; others unchanged.
    static std::filesystem::path OpenablePath(const std::filesystem::path& path);

    /// 32 hex digits, drawn at the first start with this data folder. They tell nothing about the machine.
    const std::string& Id() const { return mId; }
    /// Of the network interfaces that have one, in the system's order, as in "0A1B2C3D4E5F".
    static std::vector<std::string> HardwareAddresses();

    /// Loopback counts as a local network, since the servers may run on this machine.
    Reachability GetReachability() const;
    /// For tests. With nothing the system is asked again.
    void SetReachability(std::optional<Reachability> reachability) { mReachability = reachability; }

    /// Shows an http or https address in the browser. Any other, or a missing browser, is logged and gives false.
    bool OpenAddress(std::string_view url) const;

    /// Asks the main loop to end after this frame.
    void RequestQuit() { mIsQuitRequested = true; }
    bool IsQuitRequested() const { return mIsQuitRequested; }
    /// Quits, to start again with the same arguments; from the given program file, or else from ProgramFile.
    void RequestRestart(const std::filesystem::path& program = {});
    /// What `main` replaces the process with, after the services have ended and saved what they hold.
    const std::optional<Command>& RestartCommand() const { return mRestart; }

    /// Gives the heap memory that has been freed back to the system, where the C library can.
    static void TrimMemory();

    /// Raised once each time that the machine's available memory falls below the mark.
    Event<>& OnLowMemory() { return mLowMemory; }

private:
    void WatchMemory();

    DeviceSettings mSettings;
    std::string mId;
    std::optional<Reachability> mReachability;
    bool mIsQuitRequested = false;
    std::optional<Command> mRestart;
    Event<> mLowMemory;
    bool mIsMemoryLow = false;
    double mNextMemoryCheck = 0;
};

}  // namespace engine
