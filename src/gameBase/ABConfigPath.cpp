/*
 * Holds the save folder and two names in static fields and builds the bundle and manifest paths
 * from them afresh at each call, so Init must come first.
 */
#include "gameBase/ABConfigPath.h"

#include "engine/platform/Device.h"
#include "sulo.CoreModule/Format.h"

namespace gamebase {
namespace {

// A value that is not set reads as empty text, so a path asked for before Init does not touch an
// empty optional.
std::string TextOf(const std::optional<std::filesystem::path>& path) {
    return path ? path->string() : std::string();
}

std::string TextOf(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

}  // namespace

void ABConfigPath::Init(std::filesystem::path savePath, std::string platformName, std::string manifestFileName) {
    sSaveDir = std::move(savePath);
    sPlatformName = std::move(platformName);
    sManifestFileName = std::move(manifestFileName);
}

std::filesystem::path ABConfigPath::GetStreamingABFileDirectory() {
    const auto& device = engine::Device::Instance();
    if (device.GetPlatform() == engine::Platform::Android) {
        return sulo::Format("{0}!assets/ab/{1}", device.PackagePath().string(), TextOf(sPlatformName));
    }
    return sulo::Format("{0}/ab/{1}", device.ShippedFolder().string(), TextOf(sPlatformName));
}

std::filesystem::path ABConfigPath::GetStreamingManifestPath() {
    // The platform name appears twice, as folder and as file: with the name "X" the path ends in
    // "ab/X/X".
    return sulo::Format("{0}/{1}", GetStreamingABFileDirectory().string(), TextOf(sPlatformName));
}

std::filesystem::path ABConfigPath::GetDefaultSaveManifestFilePath() {
    return sulo::Format("{0}/{1}", TextOf(sSaveDir), TextOf(sPlatformName));
}

void ABConfigPath::Reset() {
    sSaveDir.reset();
    sPlatformName.reset();
    sManifestFileName.reset();
}

}  // namespace gamebase
