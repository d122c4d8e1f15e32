/*
 * Takes the client from a bare engine to working game services in two static steps, with the
 * platform choosing the branch for resolution, bundle paths and platform services. The screen step
 * needs no scene and no configuration. The application step depends on its order: the
 * configuration comes first because the Windows branch of the bundle paths reads ABPath from it.
 * The results live in the singletons that the steps fill, and the class itself holds no state.
 */
#include "startup/AppInitialization.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABManager.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/sdk/SDKForAndroid.h"
#include "gameCore/app/sdk/SDKForDefault.h"
#include "gameCore/app/sdk/SDKForWindows.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/app/sdk/StandInHostActivity.h"
#include "gameCore/state/GameQualitySetting.h"
#include "gameCore/state/GameSceneManager.h"
#include "gameCore/ui/GameUIRoots.h"
#include "startup/HotFixImpl.h"
#include "startup/LayerHelper.h"
#include "sulo.CoreModule/Logger.h"

namespace startup {
namespace {

namespace fs = std::filesystem;

using engine::Log;
using engine::Platform;

/// What a phone starts with: 1920 by 1080, or the display's own when that is smaller.
constexpr std::int32_t kPhoneResolutionLevel = 3;

Platform CurrentPlatform() {
    return engine::Device::Instance().GetPlatform();
}

// One name serves as folder and manifest name: "android" saves under ab/android in the data folder
// and is also passed as the third argument, where Windows passes the manifest's stem.
void InitDeviceBundlePaths(std::string_view platformName) {
    const fs::path saveFolder = engine::Device::Instance().DataFolder() / "ab" / platformName;
    gamebase::ABConfigPath::Init(saveFolder, std::string(platformName), std::string(platformName));
}

}  // namespace

void AppInitialization::InitGameScreenQuality() {
    engine::Screen::Instance().SetKeepsAwake(true);

    // Only Android has a fallback here. Without a stored resolution, Windows and iOS keep the
    // current one, and the quality setting below has no fallback on any platform.
    if (game::GameQualitySetting::TryLoadResolutionSetting()) {
        Log::Info("载入设置-分辨率");
    } else if (CurrentPlatform() == Platform::Android) {
        game::GameQualitySetting::SetResolutionLevel(kPhoneResolutionLevel, true);
    }
    if (game::GameQualitySetting::TryLoadQualitySetting()) Log::Info("载入设置-画面");
}

void AppInitialization::InitApplication(const std::optional<std::string>& overridingConfig) {
    game::AppConfig::InitInstance();
    if (overridingConfig) game::AppConfig::OverwriteInstance(*overridingConfig);
    game::HotFix::SetHotFixCreator([] { return engine::Ref<game::HotFix::IHotFixImpl>(&HotFixImpl::Instance()); });
    InitSuloCoreModule();
    InitABConfigPath();
    InitSDK();
    game::StringConfig::LoadFromResources();
    LayerHelper::Init();
    game::GameSceneManager::InstallGameStart();
    game::GameUIRoots::InstallAll();
}

void AppInitialization::InitSuloCoreModule() {
    using namespace sulo;
    Logger::SetDebugHandler([](std::string_view line) { Log::Info(line); });
    Logger::SetTraceHandler([](std::string_view line) { Log::Info(line); });
    Logger::SetWarnHandler([](std::string_view line) { Log::Warning(line); });
    Logger::SetErrorHandler([](std::string_view line) { Log::Error(line); });
    Logger::SetFatalHandler([](std::string_view) {});
}

void AppInitialization::InitABConfigPath() {
    switch (CurrentPlatform()) {
        case Platform::Windows: {
            const std::string& abPath = game::AppConfig::Instance().ABPath;
            if (abPath.empty()) {
                Log::Warning("can't find manifest file[{0}]", abPath);
                return;
            }
            // Relative to the working folder, as a development tree lays it out.
            const fs::path manifest = fs::absolute(abPath);
            // With the working folder /work and ABPath "out/ab/main.manifest", the folder is
            // /work/out/ab and the name is "main". Nothing here checks that the file exists.
            gamebase::ABConfigPath::Init(manifest.parent_path(), "windows", manifest.stem().string());
            break;
        }
        case Platform::Android: InitDeviceBundlePaths("android"); break;
        case Platform::Ios: InitDeviceBundlePaths("ios"); break;
        default: return;
    }
    // Reached only after one of the three cases has set the paths, so the loader is not started
    // without them.
    gamebase::ABManager::Instance().TryInitLoader();
}

void AppInitialization::InitSDK() {
    using namespace game::SDK;
    switch (CurrentPlatform()) {
        case Platform::Windows: SDKImpl::InitInstance(std::make_unique<SDKForWindows>()); return;
        case Platform::Android:
            // The host activity is installed first, so that it is in place when SDKForAndroid is
            // constructed.
            StandInHostActivity::Install();
            SDKImpl::InitInstance(std::make_unique<SDKForAndroid>());
            return;
        case Platform::Ios: break;
    }
    SDKImpl::InitInstance(std::make_unique<SDKForDefault>());
}

}  // namespace startup
