#pragma once

#include "gameCore/ui/SceneLoader.h"

namespace game {

/// Loads a scene that comes with the program in place of the current ones, and then frees what the old scenes left.
/// The finish callback runs in the frame in which the view ends the task.
class BuildInSceneLoader : public SceneLoader {
public:
    BuildInSceneLoader(std::string sceneName, FinishHandler finishCallback = nullptr, std::any sceneLoadContext = {});

    void OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) override;
};

}  // namespace game
