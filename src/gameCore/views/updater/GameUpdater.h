#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "gameBase/ABUpdater.h"
#include "gameCore/app/EngineCodeFileUpdater.h"
#include "gameCore/ui/LoadingView.h"
#include "gameCore/ui/MessageBoxView.h"

namespace game {

/// Drives the first scene, one step a frame under its loading view: it waits for a network, asks the account server
/// for the version check, brings the configuration archive up to date and loads everything in it, installs a newer
/// program when one is announced, brings the content bundles up to date with the player's consent, prepares the
/// game's services and hands over to the login scene. Every failure ends in a dialog whose one button ends or restarts
/// the game.
///
/// Its step counters are also the loading bar's percentage: a step without an action moves on by one a frame, an
/// action step starts its work, and a wait step holds until the work is done.
class GameUpdater : public engine::Component, public LoadingView::LoadingTask {
public:
    enum class Status : std::uint8_t {
        unknow = 0,
        checkNetwork = 1,
        updateConfig = 2,
        updateEngineCode = 3,
        updateAB = 4,
        initGame = 5,
        exitGame = 6,
    };

    enum class UpdateConfigProcess : std::uint8_t {
        DownloadServerListStart = 1,
        DownloadServerListWait = 20,
        CheckUpdateEngineCode = 22,
        DownloadConfigMD5Start = 25,
        DownloadConfigMD5Wait = 30,
        DownloadConfigBinStart = 35,
        DownloadConfigBinWait = 85,
        Complete = 99,
    };

    enum class GameInitProcess : std::uint8_t {
        LoadGlobalStart = 1,
        LoadGlobalWait = 50,
        InitConfigStart = 52,
        InitConfigWait = 58,
        InitNetManager = 60,
        InitHotFix = 65,
        StartLoadLoginScene = 92,
        Complete = 100,
    };

    static constexpr std::int32_t M_T_B = 1048576;
    static constexpr float B_T_M = 9.5367431640625e-07F;
    /// The account server has this long to answer the version check.
    static constexpr double kVersionCheckSeconds = 10;

    void OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) override;

    Status CurrentStatus() const { return mCurrentStatus; }
    std::int32_t CurrentUpdateConfigProgress() const { return mCurrentUpdateConfigProgress; }
    std::int32_t CurrentInitGameProgress() const { return mCurrentInitGameProgress; }
    const std::optional<std::string>& ConfigBinMD5() const { return configBinMD5; }
    const std::optional<std::filesystem::path>& ConfigBinFile() const { return configBinFile; }
    const std::optional<std::string>& NeedDownloadEngineCodeVersion() const { return needDownloadEngineCodeVersion; }

    /// What to ask before missing bundles are fetched.
    enum class DownloadQuestion {
        /// Under a megabyte: everything, at once.
        none,
        /// Everything, or quit.
        everything,
        /// Only the essential bundles now and the rest in the background, or everything now.
        essentialFirst,
    };
    /// Both sizes count in megabytes to the nearest hundredth.
    static DownloadQuestion ChooseDownloadQuestion(std::int64_t basisBytes, std::int64_t totalBytes);

    /// The configuration's folder on the download server for that version; none without a server.
    static std::optional<std::string> GetDownloadConfigURL(std::string_view version);
    /// The bundles' folder on the download server for that version; none without a server.
    static std::optional<std::string> GetDownloadABURL(std::string_view version);

    engine::Ref<LoadingView> mLoadingView;
    /// All of the updater's dialogs go here, since the shell does not exist yet.
    engine::Ref<MessageBoxView> mMessageBoxView;
    engine::Ref<engine::Label> mEngineVersion;
    /// False takes the built-in server list and asks no account server.
    bool UseRomoteServerList = true;

private:
    void OnStart() override;

    void StartCheckNetwork();
    void DoCheckNetwork(LoadingView::ProgressInfo& progressInfo);

    void StartUpdateConfig();
    void DoUpdateConfig(LoadingView::ProgressInfo& progressInfo);
    void StartDownloadServerlist();
    engine::Routine DownloadServerlist();
    void InitServerlistByResourcesFile();
    /// False after it has shown the exit dialog.
    bool OnDownloadServerlistFinish(std::string_view reply);
    void StartDownloadConfigMD5();
    engine::Routine DownloadConfigMD5(std::string url);
    void OnDownloadConfigMD5Finish(const engine::HttpRequest& request);
    void StartDownloadConfigBin();
    engine::Routine DownloadConfigBin(std::string url);
    void OnDownloadConfigBinFinish(const engine::HttpRequest& request);
    bool TryCopyResourcesConfigBinFile(const std::string& configBinFileName);
    /// Keeps a checked archive under its checksum. False after it has shown the exit dialog.
    bool SaveConfigBin(sulo::ByteView archive);
    void LoadConfigBin();
    void OnUpdateConfigFinished();

    void StartUpdateEngineCode(LoadingView::ProgressInfo& progressInfo);
    void DoUpdateEngineCode(LoadingView::ProgressInfo& progressInfo);
    void OnUpdateEngineCodeFinished();

    void StartUpdateAB();
    void DoUpdateAB(LoadingView::ProgressInfo& progressInfo);
    void QueryDownloadUpdates();
    void OnQueryDownloadUpdatesHandler(std::uint8_t resultCode, const std::any& param);
    void OnQueryDownloadUpdatesHandler2(std::uint8_t resultCode, const std::any& param);

    void StartInitGame();
    void DoInitGame(LoadingView::ProgressInfo& progressInfo);
    void StartLoadGlobal();
    void InitConfig();
    void StartLoadLoginScene();

    void ShowExitGame(const std::string& info);
    void ShowRestartGame(const std::string& info);
    void ShowExitGameAndOpenGameWebSite(const std::string& info);
    void ShowExitDialog(const std::string& info, MessageBoxView::ResultCallback onClosed);
    /// The parameter of the updater's boxes.
    std::any Self() { return engine::Ref<GameUpdater>(this); }

    Status mCurrentStatus = Status::unknow;
    std::int32_t mCurrentUpdateConfigProgress = 0;
    std::optional<std::string> configBinMD5;
    std::optional<std::filesystem::path> configBinFile;
    engine::Ref<EngineCodeFileUpdater> engineCodeUpdater;
    std::optional<std::string> needDownloadEngineCodeVersion;
    engine::Ref<gamebase::ABUpdater> mABUpdater;
    std::int32_t mCurrentInitGameProgress = 0;

    DAVO_FIELDS(GameUpdater, mLoadingView, mMessageBoxView, mEngineVersion, UseRomoteServerList);
};

}  // namespace game
