#pragma once

#include "gameCore/ui/SceneLoader.h"

namespace game {

/// Loads a scene kept in the content bundle "scenes/NAME", such as the login scene, in place of the current ones, and
/// then frees what the old scenes left. The finish callback runs in the frame in which the view ends the task.
class AssetBundleSceneLoader : public SceneLoader {
public:
    AssetBundleSceneLoader(std::string sceneName, FinishHandler finishCallback = nullptr,
                           std::any sceneLoadContext = {});

    void OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) override;

    const std::string& SceneABName() const { return mSceneABName; }

private:
    std::string mSceneABName;
};

}  // namespace game
