/*
 * Drives the loading of a map as a state machine on one counter, which OnTaskUpdate advances and
 * also reports as the percentage on the view. A numbered step starts its work and moves the
 * counter on; the values between steps count up by one an update, and a few values hold until a
 * load has finished. Callbacks end such a wait by setting the counter to the step that follows it.
 * A failure sets errorPause, after which updates and late root callbacks do nothing.
 */
#include "gameCore/ui/GameSceneLoader.h"

#include "engine/assets/AssetRequest.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "gameBase/ABBackgroundUpdater.h"
#include "gameBase/ABManager.h"
#include "gameBase/UIKit/IconManager.h"
#include "gameCore/app/StringConfig.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

// The counter's steps; any other value goes on by one a frame.
constexpr std::int32_t kCheckBundle = 0;
constexpr std::int32_t kDownload = 2;
constexpr std::int32_t kBundlePresent = 3;
constexpr std::int32_t kTip = 4;
constexpr std::int32_t kIcons = 6;
constexpr std::int32_t kLoadBundle = 8;
// Each load takes a start, a holding value and a value for done, and they must stay in that order.
// The world statics start at 84, count up from 85 and hold at 88; the callback sets 89, and 90
// starts the interface root. A load that ends early, at 86 say, jumps straight to 89.
constexpr std::int32_t kWaitForBundle = 50;
constexpr std::int32_t kBundleOpen = 51;
constexpr std::int32_t kLoadScene = 52;
constexpr std::int32_t kWaitForScene = 82;
constexpr std::int32_t kSceneIn = 83;
constexpr std::int32_t kGameStatic = 84;
constexpr std::int32_t kWaitForGameStatic = 88;
constexpr std::int32_t kGameStaticThere = 89;
constexpr std::int32_t kGameUI = 90;
constexpr std::int32_t kWaitForGameUI = 92;
constexpr std::int32_t kGameUIThere = 93;
constexpr std::int32_t kCleanUp = 93;
constexpr std::int32_t kFinish = 95;

bool IsWindows() {
    const auto* device = engine::Device::TryInstance();
    // Without a device the answer is false, which selects the common interface root.
    return device && device->GetPlatform() == engine::Platform::Windows;
}

}  // namespace

// The bundle name is taken from mSceneName, which the base class has already filled, because the
// parameter sceneName has been moved from by then.
GameSceneLoader::GameSceneLoader(std::string sceneName, FinishHandler finishCallback, std::any sceneLoadContext)
    : SceneLoader(std::move(sceneName), std::move(finishCallback), std::move(sceneLoadContext)),
      mSceneABName(SceneBundleOf(mSceneName)) {}

void GameSceneLoader::OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) {
    // Set at the end of the update in which the loader failed, so no later step runs.
    if (errorPause) return;
    static_assert(kCleanUp == kGameUIThere, "the clean-up follows the interface root at once");
    switch (mCurrentProgress) {
        case kCheckBundle: CheckBundle(progressInfo); break;
        case kDownload:
            // Returns before the counter is written below, so that the view keeps the download's
            // own percentage. The counter itself stays at 2 and the download is asked about again
            // on the next update.
            if (AwaitDownload(progressInfo)) return;
            break;
        case kTip: {
            mCurrentProgress = kTip + 1;
            std::string tip = StringConfig::RandomLoadingTip();
            // Replaces the download message that CheckBundle may have set; an empty string becomes
            // no tip.
            progressInfo.tipsInfo = tip.empty() ? std::nullopt : std::optional(std::move(tip));
            break;
        }
        case kIcons:
            mCurrentProgress = kIcons + 1;
            for (const std::string_view set : kIconSets) gamebase::IconManager::Instance().LoadIconSet(set);
            break;
        case kLoadBundle: LoadMapBundle(); break;
        // Nothing is advanced here. The counter stays until a finished load sets it, while 100 is
        // the end and stays for good.
        case kWaitForBundle:
        case kWaitForScene:
        case kWaitForGameStatic:
        case kWaitForGameUI:
        case LoadingView::kDone: break;
        case kLoadScene:
            mCurrentProgress = kLoadScene + 1;
            LoadScene(kSceneIn, std::nullopt);
            break;
        case kGameStatic: LoadGameStatic(); break;
        case kGameUI: LoadGameUI(); break;
        case kCleanUp:
            mCurrentProgress = kCleanUp + 1;
            CleanUp(&mSceneABName);
            break;
        case kFinish:
            // Moved on before Finish is called, so that the next update does not run it again. The
            // counter then climbs from 96 to 100 by itself.
            mCurrentProgress = kFinish + 1;
            Finish();
            break;
        default: ++mCurrentProgress; break;
    }
    // A loader that gave up ends its task, so that the view goes and the box or tip can be read.
    errorPause = HasFailed();
    progressInfo.progressValue = mCurrentProgress;
}

// Has three outcomes. A bundle that ExistAB does not know ends the loader with a tip; one whose
// file is there jumps to 3 and skips the download step; otherwise a download is started and the
// counter goes through 1 to 2, where AwaitDownload polls it.
void GameSceneLoader::CheckBundle(LoadingView::ProgressInfo& progressInfo) {
    mCurrentProgress = kCheckBundle + 1;
    const auto& bundles = gamebase::ABManager::Instance();
    if (!bundles.ExistAB(mSceneABName)) {
        FailWithTip(sulo::Format(kSceneMissing, mSceneABName));
        return;
    }
    if (bundles.ExistABFile(mSceneABName)) {
        mCurrentProgress = kBundlePresent;
        return;
    }
    progressInfo.tipsInfo = StringConfig::GetValue("Update_24");
    auto* downloader = gamebase::ABBackgroundUpdater::Instance();
    if (!downloader) return;
    // A download that failed before is tried again by each entry, or the map could not be entered before a restart.
    if (downloader->IsDownloadFailed(mSceneABName)) {
        downloader->RetryDownload(mSceneABName);
    } else {
        downloader->StartDownloadImmediately(mSceneABName);
    }
}

bool GameSceneLoader::AwaitDownload(LoadingView::ProgressInfo& progressInfo) {
    // Without a downloader there is nothing more to wait for.
    const auto* downloader = gamebase::ABBackgroundUpdater::Instance();
    // A missing downloader counts as 100, so the file test below decides, and ends in the box if
    // the file is not there.
    const int progress = downloader ? downloader->GetDownloadingProgress(mSceneABName) : LoadingView::kDone;
    if (progress < LoadingView::kDone) {
        progressInfo.progressValue = progress;
        return true;
    }
    if (gamebase::ABManager::Instance().ExistABFile(mSceneABName)) {
        mCurrentProgress = kBundlePresent;
    } else {
        // The download is over, and failed.
        FailWithBox(StringConfig::GetFormatValue("E_Client_34", mSceneName));
    }
    return false;
}

void GameSceneLoader::LoadMapBundle() {
    mCurrentProgress = kLoadBundle + 1;
    // The file is tested again just before it is opened, and a missing one is reported with the
    // same box as a failed download.
    if (!gamebase::ABManager::Instance().ExistABFile(mSceneABName)) {
        FailWithBox(StringConfig::GetFormatValue("E_Client_34", mSceneName));
        return;
    }
    LoadBundle(mSceneABName, kBundleOpen);
}

void GameSceneLoader::LoadGameStatic() {
    // Moved on before the load is requested: the step is not started twice, and a callback that
    // came at once would not have its value overwritten.
    mCurrentProgress = kGameStatic + 1;
    GameSceneRoots* roots = GameSceneRoots::Installed();
    if (!roots) {
        // With no roots installed there is nothing to make, so the wait is skipped.
        mCurrentProgress = kGameStaticThere;
    } else if (roots->HasGameStatic()) {
        // Statics kept from an earlier map are refreshed instead of made anew.
        roots->RefreshGameStatic();
        mCurrentProgress = kGameStaticThere;
    } else {
        LoadRoot(GameSceneRoots::kGameStaticBundle, GameSceneRoots::kGameStaticTemplate, kGameStaticThere,
                 &GameSceneRoots::CreateGameStatic);
    }
}

void GameSceneLoader::LoadGameUI() {
    mCurrentProgress = kGameUI + 1;
    GameSceneRoots* roots = GameSceneRoots::Installed();
    if (!roots || roots->HasGameUI()) {
        mCurrentProgress = kGameUIThere;
        return;
    }
    // The Windows variant needs both the platform and a known bundle; otherwise the common one is
    // used. One flag picks bundle and template together, so that the two match.
    const bool isPc = IsWindows() && gamebase::ABManager::Instance().ExistAB(GameSceneRoots::kGameUIPcBundle);
    LoadRoot(isPc ? GameSceneRoots::kGameUIPcBundle : GameSceneRoots::kGameUIBundle,
             isPc ? GameSceneRoots::kGameUIPcTemplate : GameSceneRoots::kGameUITemplate, kGameUIThere,
             &GameSceneRoots::CreateGameUI);
}

// The two names are kept as views until the load ends, so they must outlive it; the callers pass
// constants of GameSceneRoots. `make` is the member of GameSceneRoots that builds the root from
// the template.
void GameSceneLoader::LoadRoot(std::string_view abName, std::string_view templateName, std::int32_t whenDone,
                               void (GameSceneRoots::*make)(const engine::Template&)) {
    const auto arrived = [loader = weak_from_this(), abName, templateName, whenDone, make](
                             const engine::AssetRequest* request, const std::any& /*param*/) {
        // Only a weak reference is held, so a pending load does not keep the loader alive. If the
        // loader has gone or given up, the template is dropped and no root is made.
        const auto self = std::static_pointer_cast<GameSceneLoader>(loader.lock());
        if (!self || self->errorPause) return;
        const auto made = request ? request->Get<engine::Template>() : nullptr;
        // Asked for again, because the roots may have changed while the load ran.
        GameSceneRoots* roots = GameSceneRoots::Installed();
        if (made && roots) {
            (roots->*make)(*made);
        } else {
            // The map still works without it, and a box would stop nothing.
            engine::Log::Error("The template {0} of {1} cannot be loaded", templateName, abName);
        }
        // Set after a failure too, or the counter would hold at 88 or 92 and the loading would
        // never end.
        self->mCurrentProgress = whenDone;
    };
    gamebase::ABManager::Instance().Load(abName, std::string(templateName), gamebase::ABLoadType::GameObject,
                                         engine::Unowned(arrived));
}

}  // namespace game
