/*
 * Supplies the steps of loading a scene: its bundle, the scene itself, the clean-up, and the
 * ending in success or failure. Progress is held in mCurrentProgress, which ShowProgressAndFinish
 * copies to the loading view. Once that reaches LoadingView::kDone, the finish handler gets the
 * scene and the caller's context, unless the load has failed.
 */
#include "gameCore/ui/SceneLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABObjectPool.h"
#include "gameCore/app/StringConfig.h"
#include "gameCore/ui/MessageBox.h"
#include "gameCore/ui/Tip.h"
#include "sulo.CoreModule/Format.h"

namespace game {

SceneLoader::SceneLoader(std::string sceneName, FinishHandler finishCallback, std::any sceneLoadContext)
    : mSceneName(std::move(sceneName)),
      finishHandler(std::move(finishCallback)),
      mSceneLoadContext(std::move(sceneLoadContext)) {}

std::string SceneLoader::SceneBundleOf(std::string_view sceneName) {
    return sulo::Format("scenes/{0}", sceneName);
}

void SceneLoader::LoadBundle(const std::string& abName, std::int32_t whenDone) {
    auto& bundles = gamebase::ABManager::Instance();
    bundles.Load(abName, mSceneName, gamebase::ABLoadType::None,
                 SetCounter<const engine::AssetRequest*, const std::any&>(whenDone));
    bundles.SetNextUnloadWaitTime(kUnloadWait);
}

void SceneLoader::LoadScene(std::int32_t whenDone, const std::optional<std::string>& tipWhenMissing) {
    // The callback holds the loader weakly, so a pending request does not keep it alive. A scene
    // that arrives after the loader has gone or failed is ignored, and progress moves to whenDone
    // only with a scene in hand.
    const auto arrived = [loader = weak_from_this(), whenDone](engine::Scene* scene) {
        const auto self = loader.lock();
        if (!self || self->mHasFailed) return;
        if (!scene) {
            self->FailToStart();
            return;
        }
        self->mScene = scene;
        self->mCurrentProgress = whenDone;
    };
    try {
        engine::AssetLibrary::Instance().LoadScene(mSceneName, engine::Unowned(arrived));
    } catch (const std::exception& error) {
        // A load that throws is logged and ends as a failure: with a tip when the caller gave a
        // text for it, otherwise with the message box.
        engine::Log::Warning("{0}", error.what());
        if (tipWhenMissing) {
            FailWithTip(*tipWhenMissing);
        } else {
            FailToStart();
        }
    }
}

// Cached objects are trimmed before the bundles are unloaded, and unused assets are released last,
// when the unloading has let go of them. A null ownBundle skips the separate unload.
void SceneLoader::CleanUp(const std::string* ownBundle) {
    gamebase::ABObjectPool::Instance().OptimizeCache(gamebase::ABObjectCacheRule::Priority::Low);
    auto& bundles = gamebase::ABManager::Instance();
    // When one load follows straight on another, the manager's sweep of the first may have freed it already.
    if (ownBundle && bundles.IsABLoaded(*ownBundle)) bundles.UnloadAB(*ownBundle);
    bundles.UnloadAll();
    gamebase::ABManager::ReleaseUnusedAssets();
}

void SceneLoader::ShowProgressAndFinish(LoadingView::ProgressInfo& progressInfo) {
    progressInfo.progressValue = mCurrentProgress;
    if (mCurrentProgress >= LoadingView::kDone) Finish();
}

void SceneLoader::Finish() {
    // A failed load also stands at kDone and so gets here, but must not call the handler. The
    // second flag keeps repeated calls at full progress from calling it again.
    if (mHasFailed || mHasFinished) return;
    mHasFinished = true;
    finishHandler(mScene.Get(), mSceneLoadContext);
}

void SceneLoader::Fail() {
    mHasFailed = true;
    // Full progress lets the loading view come to its end after a failure instead of waiting for a
    // scene that will not arrive.
    mCurrentProgress = LoadingView::kDone;
}

void SceneLoader::FailWithTip(const std::string& text) {
    Fail();
    Tip::Show(text, Tip::kShowTime);
}

void SceneLoader::FailToStart() {
    FailWithBox(StringConfig::GetFormatValue("E_Client_35", mSceneName));
}

void SceneLoader::FailWithBox(const std::string& text) {
    Fail();
    MessageBox::Show(text);
}

}  // namespace game
