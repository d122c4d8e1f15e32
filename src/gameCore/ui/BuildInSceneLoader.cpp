/*
 * Loads a scene by stepping a progress number once per update, with work started at two of its
 * values and the view informed after each step.
 */
#include "gameCore/ui/BuildInSceneLoader.h"

#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

constexpr std::int32_t kLoadScene = 10;
constexpr std::int32_t kWaitForScene = 60;
constexpr std::int32_t kSceneIn = 61;
constexpr std::int32_t kCleanUp = 98;

}  // namespace

BuildInSceneLoader::BuildInSceneLoader(std::string sceneName, FinishHandler finishCallback, std::any sceneLoadContext)
    : SceneLoader(std::move(sceneName), std::move(finishCallback), std::move(sceneLoadContext)) {}

void BuildInSceneLoader::OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) {
    switch (mCurrentProgress) {
        case kLoadScene:
            // Moved on before the call, so that the next update does not load the scene again.
            mCurrentProgress = kLoadScene + 1;
            LoadScene(kSceneIn, sulo::Format(kSceneMissing, mSceneName));
            break;
        case kWaitForScene:
        // Progress rests here: this switch does not move it past 60 by itself.
        case LoadingView::kDone: break;
        case kCleanUp:
            mCurrentProgress = kCleanUp + 1;
            CleanUp();
            break;
        default: ++mCurrentProgress; break;
    }
    ShowProgressAndFinish(progressInfo);
}

}  // namespace game
