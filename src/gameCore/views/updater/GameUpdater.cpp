/*
 * Takes the program from its first scene to the login scene as a state machine that the loading
 * view drives through OnTaskUpdate. The stages run in order: network, configuration, asset
 * bundles, game set-up; a version sent by the server branches off to a program update that ends in
 * a restart. Within the configuration and set-up stages a counter is both the step number and the
 * progress shown. It creeps up tick by tick, stops at a waiting number, and is moved past it by
 * the download or callback it waits for. Failures end in ShowExitDialog, which stops the machine.
 */
#include "gameCore/views/updater/GameUpdater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Template.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "gameBase/ABBackgroundUpdater.h"
#include "gameBase/ABManager.h"
#include "gameCore/actors/GameAvatar.h"
#include "gameCore/app/AccountEncrypt.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/CustomServerlistData.h"
#include "gameCore/app/GAMECFG.h"
#include "gameCore/app/GameVersion.h"
#include "gameCore/app/HotFix.h"
#include "gameCore/app/NetManager.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/app/TextLines.h"
#include "gameCore/app/UpdateTexts.h"
#include "gameCore/app/sdk/SDKImpl.h"
#include "gameCore/state/WACManager.h"
#include "gameCore/ui/AppGUI.h"
#include "gameCore/ui/AssetBundleSceneLoader.h"
#include "gameCore/ui/FadeLoadingView.h"
#include "gameProtocal/ClassList.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Utils.h"

namespace game {

DAVO_COMPONENT(GameUpdater, engine::Component);

namespace {

namespace fs = std::filesystem;

using engine::Log;

/// A frame whose work took longer is logged.
constexpr double kSlowFrameSeconds = 0.010;
/// What a text from a server may show of itself in a dialog.
constexpr std::size_t kShownReplyLength = 40;

// Both names start with a slash because the folder they are appended to ends without one.
constexpr std::string_view kConfigMD5File = "/config.md5";
constexpr std::string_view kConfigBinFile = "/config.bin";
constexpr std::string_view kServerListResource = "configs/serverlist";
constexpr std::string_view kShellBundle = "ui/appgui";
constexpr std::string_view kShellTemplate = "appgui";
constexpr std::string_view kLoginScene = "login";

std::string Text(std::string_view key) {
    // A missing string shows its key, so a dialog or tip still says something.
    return StringConfig::GetValue(key).value_or(std::string(key));
}

std::string Shown(std::string_view reply) {
    return std::string(reply.substr(0, kShownReplyLength));
}

std::string VersionFolder(const std::string& base, std::string_view version) {
    // Nothing is put between the base and the application's name, so the configured base must end
    // with its own slash: "b/", "app" and "1.2" give "b/app/1.2".
    return base + std::string(GameVersion::loginAppName) + "/" + std::string(version);
}

/// The name of the step, or its number when it has none.
template <class Process>
std::string StepName(std::int32_t value, std::initializer_list<std::pair<Process, std::string_view>> names) {
    // Only exact values have a name; the numbers the counter creeps through between two steps are
    // logged as digits.
    for (const auto& [process, name] : names) {
        if (static_cast<std::int32_t>(process) == value) return std::string(name);
    }
    return std::to_string(value);
}

std::string ConfigStepName(std::int32_t value) {
    using P = GameUpdater::UpdateConfigProcess;
    return StepName<P>(value, {{P::DownloadServerListStart, "DownloadServerListStart"},
                               {P::DownloadServerListWait, "DownloadServerListWait"},
                               {P::CheckUpdateEngineCode, "CheckUpdateEngineCode"},
                               {P::DownloadConfigMD5Start, "DownloadConfigMD5Start"},
                               {P::DownloadConfigMD5Wait, "DownloadConfigMD5Wait"},
                               {P::DownloadConfigBinStart, "DownloadConfigBinStart"},
                               {P::DownloadConfigBinWait, "DownloadConfigBinWait"},
                               {P::Complete, "Complete"}});
}

std::string InitStepName(std::int32_t value) {
    using P = GameUpdater::GameInitProcess;
    return StepName<P>(value, {{P::LoadGlobalStart, "LoadGlobalStart"},
                               {P::LoadGlobalWait, "LoadGlobalWait"},
                               {P::InitConfigStart, "InitConfigStart"},
                               {P::InitConfigWait, "InitConfigWait"},
                               {P::InitNetManager, "InitNetManager"},
                               {P::InitHotFix, "InitHotFix"},
                               {P::StartLoadLoginScene, "StartLoadLoginScene"},
                               {P::Complete, "Complete"}});
}

void LogIfSlow(double startedAt, const std::string& stepName) {
    const double seconds = engine::Clock::RealTime() - startedAt;
    if (seconds > kSlowFrameSeconds) {
        // The time is logged in whole milliseconds, cut off and not rounded: 0.0237 seconds shows
        // as 23.
        Log::Info("BattleLoader => {0},time = {1}", stepName, static_cast<std::int64_t>(seconds * 1000));
    }
}

/// Megabytes to the nearest hundredth, a tie going to the even one.
double ToHundredths(std::int64_t bytes) {
    // A float keeps 24 significant bits, so byte counts above 16777216 may lose their last digits,
    // far too little to matter at two decimals. 1.126 megabytes becomes 112.6, then 113, then
    // 1.13.
    const double megabytes = static_cast<float>(bytes) * GameUpdater::B_T_M;
    return std::nearbyint(megabytes * 100) / 100;
}

std::string Lower(std::string text) {
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HoldsChecksum(sulo::ByteView bytes, const std::string& checksum) {
    // The given checksum is lowered so that upper-case digits match too; this relies on
    // CalculateMD5 answering in lower case.
    return sulo::Utils::CalculateMD5(bytes) == Lower(checksum);
}

void Quit() {
    if (auto* device = engine::Device::TryInstance()) device->RequestQuit();
}

}  // namespace

std::optional<std::string> GameUpdater::GetDownloadConfigURL(std::string_view version) {
    const std::string& base = AppConfig::Instance().UpdateConfigURL;
    // An empty base address means there is no such download, and the callers then skip that part
    // and go on with what is at hand.
    if (base.empty()) return std::nullopt;
    return VersionFolder(base, version);
}

std::optional<std::string> GameUpdater::GetDownloadABURL(std::string_view version) {
    const std::string& base = AppConfig::Instance().UpdateABURL;
    if (base.empty()) return std::nullopt;
    return VersionFolder(base, version);
}

void GameUpdater::OnStart() {
    if (mEngineVersion) mEngineVersion->SetText(StringConfig::GetFormatValue("Update_0", GameVersion::engineVersion));
    // Both views are needed from here on: the later steps show their dialogs through
    // mMessageBoxView without testing it again.
    if (!mLoadingView || !mMessageBoxView) {
        Log::Error("The first scene's updater lacks its loading view or its message box");
        Quit();
        return;
    }
    // No picture of the view's own: the scene has its backdrop.
    mLoadingView->InitShowProgressInfo("", std::string());
    // The updater is itself the loading task, so the view calls back into OnTaskUpdate, and the
    // progress it fills in there is what the view shows.
    mLoadingView->StartLoadingTask(engine::Ref<LoadingView::LoadingTask>(this));
    StartCheckNetwork();
}

void GameUpdater::OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) {
    // The two idle states do no work, which leaves the progress alone while an exit dialog is
    // open.
    switch (mCurrentStatus) {
        case Status::checkNetwork: DoCheckNetwork(progressInfo); break;
        case Status::updateConfig: DoUpdateConfig(progressInfo); break;
        case Status::updateEngineCode: DoUpdateEngineCode(progressInfo); break;
        case Status::updateAB: DoUpdateAB(progressInfo); break;
        case Status::initGame: DoInitGame(progressInfo); break;
        case Status::unknow:
        case Status::exitGame: break;
    }
}

// The network

void GameUpdater::StartCheckNetwork() {
    mCurrentStatus = Status::checkNetwork;
    if (engine::Device::Instance().GetReachability() == engine::Reachability::None) {
        // The dialog is opened once, here, while DoCheckNetwork goes on polling. Its callback is
        // empty, so closing it neither ends the wait nor starts anything.
        mMessageBoxView->Show(Text("Update_20"), Text("OK"), std::nullopt, {}, Self(), 0);
    }
}

void GameUpdater::DoCheckNetwork(LoadingView::ProgressInfo& progressInfo) {
    if (engine::Device::Instance().GetReachability() == engine::Reachability::None) {
        progressInfo.tipsInfo = Text("Update_19");
        return;
    }
    // The network may return while the dialog is still open, so it is taken down before the next
    // stage, which may need the box for its own message.
    mMessageBoxView->ClearAll();
    StartUpdateConfig();
}

// The configuration

void GameUpdater::StartUpdateConfig() {
    mCurrentStatus = Status::updateConfig;
    // The first tick only raises 0 to 1, and step 1 runs on the second.
    mCurrentUpdateConfigProgress = 0;
}

void GameUpdater::DoUpdateConfig(LoadingView::ProgressInfo& progressInfo) {
    const double startedAt = engine::Clock::RealTime();
    // A reference and not a copy, since the steps called below write mCurrentUpdateConfigProgress
    // themselves and the lines after the switch must see the new value.
    std::int32_t& counter = mCurrentUpdateConfigProgress;
    switch (counter) {
        case 1:
            progressInfo.tipsInfo = Text("Update_14");
            // The counter moves on before the download starts, because the built-in list finishes
            // within the call and sets 21; assigning 2 afterwards would undo that and leave the
            // stage waiting at 20.
            counter = 2;
            StartDownloadServerlist();
            break;
        // The waiting numbers: the counter stays here until the server list sets 21, the checksum
        // sets 31 or the archive sets 86. A download that ends sooner skips the rest of the creep.
        case 20:
        case 30:
        case 85: break;
        case 22:
            // The server list step may have left a version to install. The return skips the
            // progress assignment below, since the new stage has already set the bar to 0.
            if (needDownloadEngineCodeVersion) {
                StartUpdateEngineCode(progressInfo);
                return;
            }
            counter = 23;
            break;
        case 25:
            progressInfo.tipsInfo = Text("Update_13");
            counter = 26;
            StartDownloadConfigMD5();
            break;
        case 35:
            progressInfo.tipsInfo = Text("Update_5");
            counter = 36;
            StartDownloadConfigBin();
            break;
        case 99: OnUpdateConfigFinished(); break;
        default: ++counter; break;
    }
    // The counter already points past the step that ran, so one less names it: step 35 leaves 36
    // and is logged as 35. If the archive was loaded within the same tick the counter is 86, and
    // the time is logged under 85.
    LogIfSlow(startedAt, ConfigStepName(counter - 1));
    progressInfo.progressValue = counter;
}

void GameUpdater::StartDownloadServerlist() {
    if (!UseRomoteServerList) {
        InitServerlistByResourcesFile();
        return;
    }
    engine::StartRoutine(this, DownloadServerlist());
}

void GameUpdater::InitServerlistByResourcesFile() {
    const auto* library = engine::AssetLibrary::TryInstance();
    const auto resource = library ? library->BuiltIn<engine::DataFile>(kServerListResource) : nullptr;
    // False means an exit dialog is already open, so the counter is not moved on. A missing
    // resource is no failure here, and the stage continues without a list.
    if (resource && !OnDownloadServerlistFinish(resource->Text())) return;
    mCurrentUpdateConfigProgress = 21;
}

engine::Routine GameUpdater::DownloadServerlist() {
    const engine::HttpRequest request = engine::Http::Instance().Put(
        AppConfig::Instance().LoginAddr, AccountEncrypt::PackCheckBody(), {.timeout = kVersionCheckSeconds});
    // The lambda may hold the request by reference because the request lives in the routine's
    // frame across the wait.
    co_await engine::WaitUntil([&] { return request.IsDone(); });
    // The failures are told apart from the outside in: no connection, then a bad status, then an
    // empty reply. None of them sets 21, and the exit dialog stops the ticks.
    if (request.IsNetworkError()) {
        Log::Warning("The version check failed: {0}", request.ErrorText());
        ShowExitGame(Text("Update_2"));
    } else if (request.IsStatusError()) {
        ShowExitGame(Text("Update_3"));
    } else if (request.Text().empty()) {
        ShowExitGame(Text("Update_1"));
    } else if (OnDownloadServerlistFinish(request.Text())) {
        mCurrentUpdateConfigProgress = 21;
    }
}

bool GameUpdater::OnDownloadServerlistFinish(std::string_view reply) {
    // The reply comes in two forms. One that starts with a brace is the server list as JSON;
    // anything else must be the version of a program update, which is kept for step 22.
    if (reply.starts_with('{')) {
        try {
            CustomServerlistData::InitInstanceByJson(reply, GameVersion::engineVersion);
        } catch (const std::exception& error) {
            ShowExitGame(StringConfig::GetFormatValue("Update_28", error.what()));
            return false;
        }
        return true;
    }
    // The version names the folder into which the update is unpacked.
    if (!IsVersionText(reply)) {
        ShowExitGame(StringConfig::GetFormatValue("Update_25", Shown(reply)));
        return false;
    }
    needDownloadEngineCodeVersion = std::string(reply);
    return true;
}

void GameUpdater::StartDownloadConfigMD5() {
    const auto folder = GetDownloadConfigURL(GameVersion::engineVersion);
    // Without an address configBinMD5 stays unset, which StartDownloadConfigBin takes as having no
    // archive to fetch.
    if (!folder) {
        mCurrentUpdateConfigProgress = 31;
        return;
    }
    engine::StartRoutine(this, DownloadConfigMD5(*folder + std::string(kConfigMD5File)));
}

// The address is taken by value because the routine may outlive the caller's temporary string; a
// reference could dangle after the first wait.
engine::Routine GameUpdater::DownloadConfigMD5(std::string url) {
    const engine::HttpRequest request = engine::Http::Instance().Get(url);
    co_await engine::WaitUntil([&] { return request.IsDone(); });
    OnDownloadConfigMD5Finish(request);
}

void GameUpdater::OnDownloadConfigMD5Finish(const engine::HttpRequest& request) {
    if (request.HasFailed()) {
        ShowExitGame(StringConfig::GetFormatValue("Update_6", request.ErrorText()));
        return;
    }
    // The checksum names the archive's file in the data folder.
    if (!IsChecksumText(request.Text())) {
        ShowExitGame(Text("Update_26"));
        return;
    }
    // Kept before the counter is moved to 31, because step 35 reads it to find or fetch the
    // archive.
    configBinMD5 = std::string(request.Text());
    mCurrentUpdateConfigProgress = 31;
}

void GameUpdater::StartDownloadConfigBin() {
    const auto folder = GetDownloadConfigURL(GameVersion::engineVersion);
    // With no address or no checksum the configuration is loaded without an archive. The counter
    // is set to 86 first here and on the other paths, as LoadConfigBin does not touch it.
    if (!folder || !configBinMD5) {
        mCurrentUpdateConfigProgress = 86;
        LoadConfigBin();
        return;
    }

    // The file is named after its checksum, so a changed configuration looks for a new name and an
    // unchanged one is found without any separate record of its version.
    configBinFile = engine::Device::Instance().DataFolder() / *configBinMD5;
    std::error_code error;
    // The overload with an error code keeps a file system failure from throwing; such a file
    // counts as absent.
    if (fs::is_regular_file(*configBinFile, error)) {
        try {
            // The name alone does not prove the content, so the cached file is hashed again. A
            // mismatch or a failed read falls through to the removal below.
            if (HoldsChecksum(sulo::ReadFile(*configBinFile), *configBinMD5)) {
                mCurrentUpdateConfigProgress = 86;
                LoadConfigBin();
                return;
            }
        } catch (const std::exception& failure) {
            Log::Warning(failure.what());
        }
        Log::Warning("The cached configuration {0} is damaged and is fetched again", configBinFile->string());
        fs::remove(*configBinFile, error);
    }
    // Sources are tried from the nearest outward: the cached file, the copy shipped with the
    // program, then the network. True also covers a failed save, where the exit dialog is already
    // open and a download must not follow.
    if (TryCopyResourcesConfigBinFile(*configBinMD5)) return;

    const std::string url = *folder + std::string(kConfigBinFile);
    // The archive carries the script module, which is code.
    if (!AppConfig::Instance().IsGuardedAddress(url)) {
        ShowExitGame(StringConfig::GetFormatValue("Update_31", url));
        return;
    }
    engine::StartRoutine(this, DownloadConfigBin(url));
}

bool GameUpdater::TryCopyResourcesConfigBinFile(const std::string& configBinFileName) {
    const auto* library = engine::AssetLibrary::TryInstance();
    const auto resource = library ? library->BuiltIn<engine::DataFile>(configBinFileName) : nullptr;
    // A shipped archive is used only if its content matches the checksum that names it; one that
    // differs leaves the work to the download.
    if (!resource || !HoldsChecksum(resource->Bytes(), configBinFileName)) return false;
    if (SaveConfigBin(resource->Bytes())) {
        mCurrentUpdateConfigProgress = 86;
        LoadConfigBin();
    }
    return true;
}

engine::Routine GameUpdater::DownloadConfigBin(std::string url) {
    const engine::HttpRequest request = engine::Http::Instance().Get(url);
    co_await engine::WaitUntil([&] { return request.IsDone(); });
    OnDownloadConfigBinFinish(request);
}

void GameUpdater::OnDownloadConfigBinFinish(const engine::HttpRequest& request) {
    // A request can succeed and still bring no bytes, which gets its own error text because the
    // request has none to offer.
    if (request.HasFailed() || request.Body().empty()) {
        const std::string_view error = request.HasFailed() ? request.ErrorText() : "the archive is empty";
        ShowExitGame(StringConfig::GetFormatValue("Update_7", error));
        return;
    }
    // The checksum is certainly set here, since StartDownloadConfigBin starts this download only
    // when it is.
    if (!HoldsChecksum(request.Body(), *configBinMD5)) {
        ShowExitGame(Text("Update_30"));
        return;
    }
    // A failed save has opened its own dialog, so neither the counter nor the loading goes on.
    if (!SaveConfigBin(request.Body())) return;
    mCurrentUpdateConfigProgress = 86;
    LoadConfigBin();
}

bool GameUpdater::SaveConfigBin(sulo::ByteView archive) {
    try {
        // Written beside and renamed, so that a crash leaves no half archive under the checksum.
        sulo::WriteFile(*configBinFile, archive);
    } catch (const std::exception& error) {
        ShowExitGame(StringConfig::GetFormatValue("Update_29", error.what()));
        return false;
    }
    return true;
}

void GameUpdater::LoadConfigBin() {
    const AppConfig& config = AppConfig::Instance();
    try {
        // When no archive is in use the loader receives an empty path and an unset checksum.
        // configBinFile is set only once a checksum is known.
        ConfigsLoader::Instance().Init(configBinFile.value_or(fs::path()), configBinMD5,
                                       {.configsPath = config.ConfigsPath, .hotFixPath = config.HotFixPath});
        ConfigsLoader::Instance().LoadAllConfigs();
    } catch (const std::exception& error) {
        // The counter may already stand at 86 here; it is the change of status made by the dialog
        // that keeps the bundle stage from starting.
        ShowExitGame(StringConfig::GetFormatValue("Update_27", error.what()));
    }
}

void GameUpdater::OnUpdateConfigFinished() {
    StartUpdateAB();
}

// The program

void GameUpdater::StartUpdateEngineCode(LoadingView::ProgressInfo& progressInfo) {
    // Step 22 enters here only with a version set, so it is read without a test.
    const std::string& version = *needDownloadEngineCodeVersion;
    auto* sdk = SDK::SDKImpl::Instance();
    // Where the platform gives no file path for the update, the player is sent to the game's web
    // site instead.
    if (!sdk || !sdk->GetEngineCodeUpdateFilePath(version)) {
        ShowExitGameAndOpenGameWebSite(StringConfig::GetFormatValue("Update_15", version));
        return;
    }
    mCurrentStatus = Status::updateEngineCode;
    progressInfo.tipsInfo = Text("Update_12");
    progressInfo.progressValue = 0;
    EngineCodeFileUpdater& updater = EngineCodeFileUpdater::StartNew(version);
    engineCodeUpdater = &updater;
    updater.StartDownloadFile();
}

void GameUpdater::DoUpdateEngineCode(LoadingView::ProgressInfo& progressInfo) {
    // The pointer is tested on each tick because the updater is not created as part of this object
    // and may be gone.
    if (!engineCodeUpdater) {
        ShowExitGameAndOpenGameWebSite(Text("Update_18"));
        return;
    }
    // Looked at before IsFinished, so a run that reports both counts as failed and its saved files
    // are cleared rather than installed.
    if (const auto& error = engineCodeUpdater->Error()) {
        engineCodeUpdater->ClearEngineCodeFileSaveDirectory();
        ShowExitGameAndOpenGameWebSite(*error);
        return;
    }
    if (engineCodeUpdater->IsFinished()) {
        progressInfo.progressValue = 100;
        OnUpdateEngineCodeFinished();
        return;
    }
    constexpr float kPercent = 100;
    // Held to 0 through 99, so that 100 appears only with IsFinished: a progress of 0.5 shows 50,
    // and a full 1.0 still shows 99.
    progressInfo.progressValue = std::clamp(static_cast<std::int32_t>(engineCodeUpdater->Progress() * kPercent), 0, 99);
}

void GameUpdater::OnUpdateEngineCodeFinished() {
    try {
        if (auto* sdk = SDK::SDKImpl::Instance()) sdk->OnEngineCodeUpdateFinished(*needDownloadEngineCodeVersion);
    } catch (const std::exception& error) {
        // The platform has put the earlier files back; the error says so.
        ShowExitGameAndOpenGameWebSite(Text("Update_18") + "\n" + error.what());
        return;
    }
    // The start-up does not go on to the configuration or the bundles after an installed update;
    // those stages are left to the run after the restart.
    ShowRestartGame(StringConfig::GetFormatValue("Update_17"));
}

// The bundles

void GameUpdater::StartUpdateAB() {
    const auto url = GetDownloadABURL(GameVersion::engineVersion);
    if (!url) {
        // Without a download address the manifest shipped with the program is used and the whole
        // bundle stage is skipped.
        gamebase::ABManager::Instance().TryUseStreamingAssetsManifest();
        StartInitGame();
        return;
    }
    auto& updater = GetNode().AddComponent<gamebase::ABUpdater>();
    // Stored before Init, because QueryDownloadUpdates, which is handed to it, reads mABUpdater
    // and gives up when it is null.
    mABUpdater = &updater;
    updater.Init(*url, engine::Bind(this, &GameUpdater::QueryDownloadUpdates));
    mCurrentStatus = Status::updateAB;
}

void GameUpdater::DoUpdateAB(LoadingView::ProgressInfo& progressInfo) {
    // A finished update leaves this stage when it clears the pointer, so an empty one here means
    // the component went away in mid-work.
    if (!mABUpdater) {
        ShowExitGame(Text("Update_33"));
        return;
    }
    gamebase::ABUpdater& updater = *mABUpdater;
    if (updater.IsError()) {
        ShowExitGame(updater.errorInfo());
        return;
    }
    if (updater.IsDownloadingUpdates()) {
        const float downloaded = static_cast<float>(updater.downloadedBytes()) * B_T_M;
        const float needed = static_cast<float>(updater.needDownloadBytes()) * B_T_M;
        progressInfo.tipsInfo = StringConfig::GetFormatValue("Update_8", downloaded, needed);
        // With nothing to fetch the share cannot be computed, so 99 stands in for a division by
        // zero. Otherwise 30 of 120 megabytes gives 25.
        progressInfo.progressValue =
            updater.needDownloadBytes() <= 0 ? 99 : static_cast<std::int32_t>(downloaded * 100 / needed);
    } else if (updater.IsFinised()) {
        mABUpdater = nullptr;
        StartInitGame();
        // The remaining bundles are left to the background updater only after this stage has let
        // go of its own.
        if (GAMECFG::Instance().enableDownloadABInBackground) {
            if (auto* background = gamebase::ABBackgroundUpdater::Instance()) background->EnableAutoDownload();
        }
    } else {
        progressInfo.tipsInfo = Text("Update_9");
        progressInfo.progressValue = 0;
    }
    // A complete download would give 100, but the bar is kept at 99 because the updater still has
    // to report that it is finished.
    progressInfo.progressValue = std::min(progressInfo.progressValue, 99);
}

GameUpdater::DownloadQuestion GameUpdater::ChooseDownloadQuestion(std::int64_t basisBytes, std::int64_t totalBytes) {
    constexpr double kAskFromMegabytes = 1.0;
    constexpr double kOfferTheEssentialFromMegabytes = 100.0;
    // The rounded sizes are compared, not the bytes, so the choice agrees with the numbers in the
    // dialog: 0.994 megabytes counts as 0.99 and starts unasked, while 0.996 counts as 1.00 and
    // asks.
    const double basis = ToHundredths(basisBytes);
    const double total = ToHundredths(totalBytes);
    if (total < kAskFromMegabytes) return DownloadQuestion::none;
    // Equal sizes offer no real choice. 150.001 and 150.004 megabytes both round to 150.00 and ask
    // about everything, while 40 of 150 asks whether to take the essential part first.
    if (total < kOfferTheEssentialFromMegabytes || total == basis) return DownloadQuestion::everything;
    return DownloadQuestion::essentialFirst;
}

void GameUpdater::QueryDownloadUpdates() {
    if (!mABUpdater) return;
    gamebase::ABUpdater& updater = *mABUpdater;
    const double basis = ToHundredths(updater.needDownloadBasisBytes());
    const double total = ToHundredths(updater.needDownloadTotalBytes());
    switch (ChooseDownloadQuestion(updater.needDownloadBasisBytes(), updater.needDownloadTotalBytes())) {
        // A small download starts without a question, with the same argument as a plain OK to the
        // second dialog.
        case DownloadQuestion::none: updater.StartDownloading(false); break;
        case DownloadQuestion::everything:
            mMessageBoxView->Show(StringConfig::GetFormatValue("Update_10", total), Text("OK"), Text("Cancel"),
                                  engine::Bind(this, &GameUpdater::OnQueryDownloadUpdatesHandler2), Self(), 0);
            break;
        case DownloadQuestion::essentialFirst:
            mMessageBoxView->Show(StringConfig::GetFormatValue("Update_21", basis, total), Text("Update_22"),
                                  Text("Update_23"), engine::Bind(this, &GameUpdater::OnQueryDownloadUpdatesHandler),
                                  Self(), 0);
            break;
    }
}

void GameUpdater::OnQueryDownloadUpdatesHandler(std::uint8_t resultCode, const std::any& param) {
    const auto* updater = std::any_cast<engine::Ref<GameUpdater>>(&param);
    // The parameter is the reference to this updater that was passed to Show. If it has expired,
    // or the bundle updater is gone, the answer is dropped.
    if (!updater || !*updater || !mABUpdater) return;
    // Both answers start the download and only the argument differs; unlike the plain question,
    // this one has no answer that quits.
    mABUpdater->StartDownloading(resultCode == 1);
}

void GameUpdater::OnQueryDownloadUpdatesHandler2(std::uint8_t resultCode, const std::any&) {
    // Declining ends the program, since the game is not started without the bundles it asked for.
    if (resultCode != 1) {
        Quit();
        return;
    }
    if (mABUpdater) mABUpdater->StartDownloading(false);
}

// The game

void GameUpdater::StartInitGame() {
    mCurrentInitGameProgress = 0;
    // The counter is reset before the status lets DoInitGame run, and the platform layer is told
    // once that updating is over.
    mCurrentStatus = Status::initGame;
    if (auto* sdk = SDK::SDKImpl::Instance()) sdk->OnGameUpdateFinished();
}

void GameUpdater::DoInitGame(LoadingView::ProgressInfo& progressInfo) {
    const double startedAt = engine::Clock::RealTime();
    // Works like the configuration counter: the steps write it through the member, and 50 waits
    // for the shell to load.
    std::int32_t& counter = mCurrentInitGameProgress;
    switch (counter) {
        case 1:
            progressInfo.tipsInfo = Text("Update_11");
            counter = 2;
            StartLoadGlobal();
            break;
        case 50:
        case 58:
        case 100: break;
        // This step sets 59 itself, so step 60 follows two ticks later.
        case 52: InitConfig(); break;
        case 60:
            // A case of its own bypasses the increment in the default branch, so it must move the
            // counter by hand or the step would run again on the next tick.
            counter = 61;
            NetManager::InitInstance();
            break;
        case 65:
            counter = 66;
            if (HotFix::IHotFixImpl* bridge = HotFix::Current()) {
                bridge->LoadHotFixAssembly();
            } else {
                // A missing bridge is logged and the start continues without the script module.
                Log::Error("HotFix.Current is null!");
            }
            break;
        case 92:
            counter = 93;
            // From 93 the counter creeps to 100 and rests there while the login scene loads.
            StartLoadLoginScene();
            break;
        default: ++counter; break;
    }
    LogIfSlow(startedAt, InitStepName(counter - 1));
    progressInfo.progressValue = counter;
}

void GameUpdater::StartLoadGlobal() {
    // When the shell already exists, its load and the weapon and avatar loads below are skipped
    // together.
    if (AppGUI::Instance()) {
        mCurrentInitGameProgress = 51;
        return;
    }
    // The shell arrives through the callback, and only its success sets 51. On failure the counter
    // is not released, and the exit dialog ends the stage.
    gamebase::ABManager::Instance().Load(
        kShellBundle, std::string(kShellTemplate), gamebase::ABLoadType::GameObject,
        engine::Bind(this, [this](const engine::AssetRequest* request, const std::any&) {
            const auto shell = request ? request->Get<engine::Template>() : nullptr;
            if (!shell || !AppGUI::CreateInstance(*shell)) {
                ShowExitGame(StringConfig::GetFormatValue("Update_32", kShellBundle));
                return;
            }
            mCurrentInitGameProgress = 51;
        }));
    // These two start without waiting for the shell's callback, and the counter does not watch
    // them.
    WACManager::Instance().LoadAllWeaponsAC();
    GameAvatar::LoadConfig();
}

void GameUpdater::InitConfig() {
    mCurrentInitGameProgress = 59;
    // The registry is the process's; a second first scene finds it filled.
    static const bool registered = [] {
        nolt::ClassList::OnRuntimeInitialize();
        return true;
    }();
    (void)registered;
}

void GameUpdater::StartLoadLoginScene() {
    // The fade view belongs to the shell, so a missing shell and a missing view are reported alike
    // as a failure of that bundle.
    FadeLoadingView* view = AppGUI::Instance() ? AppGUI::Instance()->GetFadeLoadingView() : nullptr;
    if (!view) {
        ShowExitGame(StringConfig::GetFormatValue("Update_32", kShellBundle));
        return;
    }
    view->StartLoadingTask(std::make_shared<AssetBundleSceneLoader>(std::string(kLoginScene)));
}

// The end

void GameUpdater::ShowExitGame(const std::string& info) {
    // The callback uses nothing of this object, so it is bound to no owner, unlike the download
    // answers, which are bound to the updater.
    ShowExitDialog(info, engine::Unowned([](std::uint8_t, const std::any&) { Quit(); }));
}

void GameUpdater::ShowRestartGame(const std::string& info) {
    ShowExitDialog(info, engine::Unowned([](std::uint8_t, const std::any&) {
                       if (auto* sdk = SDK::SDKImpl::Instance()) sdk->RestartApp();
                   }));
}

void GameUpdater::ShowExitGameAndOpenGameWebSite(const std::string& info) {
    ShowExitDialog(info, engine::Unowned([](std::uint8_t, const std::any&) {
                       const std::string& site = AppConfig::Instance().GameWebSite;
                       // An address that is empty or only blanks is not opened, and the program
                       // just quits.
                       if (!TextLines::Trim(site).empty()) engine::Device::Instance().OpenAddress(site);
                       Quit();
                   }));
}

void GameUpdater::ShowExitDialog(const std::string& info, MessageBoxView::ResultCallback onClosed) {
    // The status changes before the dialog opens, so no further step runs behind it. A download
    // still under way may move its counter, but in this state no tick reads it.
    mCurrentStatus = Status::exitGame;
    Log::Warning("The update ends: {0}", info);
    mMessageBoxView->Show(info, Text("OK"), std::nullopt, std::move(onClosed), Self(), 0);
}

}  // namespace game
