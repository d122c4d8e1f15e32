/*
 * Loads a bundled scene as a sequence of steps driven by mCurrentProgress, one update a frame. The
 * counter climbs by itself between steps, holds at 30 and 90, and goes on from there once the
 * bundle or the scene has moved it to 31 or 91.
 */
#include "gameCore/ui/AssetBundleSceneLoader.h"

#include "gameBase/ABManager.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

// The counter's steps; any other value goes on by one a frame.
constexpr std::int32_t kLoadBundle = 3;
constexpr std::int32_t kWaitForBundle = 30;
constexpr std::int32_t kBundleOpen = 31;
constexpr std::int32_t kWaitForScene = 90;
constexpr std::int32_t kSceneIn = 91;
constexpr std::int32_t kCleanUp = 98;

}  // namespace

AssetBundleSceneLoader::AssetBundleSceneLoader(std::string sceneName, FinishHandler finishCallback,
                                               std::any sceneLoadContext)
    : SceneLoader(std::move(sceneName), std::move(finishCallback), std::move(sceneLoadContext)),
      mSceneABName(SceneBundleOf(mSceneName)) {}

void AssetBundleSceneLoader::OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) {
    switch (mCurrentProgress) {
        case kLoadBundle:
            // Advances before the work, so the step runs once and a counter changed by the calls
            // below is not overwritten. From 4 the default case then climbs to 30 in 26 updates,
            // unless the bundle's step comes first.
            mCurrentProgress = kLoadBundle + 1;
            // A scene that the manifest does not know would never arrive.
            if (!gamebase::ABManager::Instance().ExistAB(mSceneABName)) {
                FailWithTip(sulo::Format(kSceneMissing, mSceneABName));
                break;
            }
            LoadBundle(mSceneABName, kBundleOpen);
            break;
        case kWaitForBundle:
        case kWaitForScene:
        case LoadingView::kDone: break;
        case kBundleOpen:
            mCurrentProgress = kBundleOpen + 1;
            LoadScene(kSceneIn, sulo::Format(kSceneMissing, mSceneABName));
            break;
        case kCleanUp:
            mCurrentProgress = kCleanUp + 1;
            CleanUp();
            break;
        default: ++mCurrentProgress; break;
    }
    // Runs on every update, also while waiting and after a failure.
    ShowProgressAndFinish(progressInfo);
}

}  // namespace game
