#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gamebase {

/// Where content bundles come from: the folder shipped with the application, and the save folder on the device into
/// which downloaded bundles go. The start-up sets it once; the paths follow from the values at the time of each call.
class ABConfigPath {
public:
    static void Init(std::filesystem::path savePath, std::string platformName, std::string manifestFileName);

    // Each is empty until Init.

    /// Holds the downloaded bundle files and the downloaded manifest.
    static const std::optional<std::filesystem::path>& SaveDir() { return sSaveDir; }
    /// The platform's bundle folder, and the name of the manifest shipped in it.
    static const std::optional<std::string>& PlatformName() { return sPlatformName; }
    /// The manifest's name on the download server.
    static const std::optional<std::string>& ManifestFileName() { return sManifestFileName; }

    /// The shipped bundle folder. On Android it lies in the package, "PACKAGE!assets/ab/PLATFORM", which
    /// engine::Device::OpenablePath turns into a path that can be opened.
    static std::filesystem::path GetStreamingABFileDirectory();
    static std::filesystem::path GetStreamingManifestPath();
    static std::filesystem::path GetDefaultSaveManifestFilePath();

    /// Forgets Init.
    static void Reset();

private:
    static inline std::optional<std::filesystem::path> sSaveDir;
    static inline std::optional<std::string> sPlatformName;
    static inline std::optional<std::string> sManifestFileName;
};

}  // namespace gamebase
