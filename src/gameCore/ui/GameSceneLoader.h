#pragma once

#include <array>

#include "gameCore/ui/GameSceneRoots.h"
#include "gameCore/ui/SceneLoader.h"

namespace game {

/// Loads a world map with all that the game needs around it: the map's bundle (fetched first when it is not yet
/// downloaded), the icon sets, the scene, the world statics and the in-game interface root (GameSceneRoots), and then
/// frees what the old map left. The finish callback runs at step 95, a few frames before the view ends the task.
class GameSceneLoader : public SceneLoader {
public:
    /// The icon sets that every map needs, loaded in this order.
    static constexpr std::array<std::string_view, 7> kIconSets{"item",  "head",    "skill", "buff",
                                                               "other", "fashion", "map"};

    GameSceneLoader(std::string sceneName, FinishHandler finishCallback = nullptr, std::any sceneLoadContext = {});

    void OnTaskUpdate(LoadingView::ProgressInfo& progressInfo) override;

    const std::string& SceneABName() const { return mSceneABName; }
    /// Set once the loader has given up; it does nothing more.
    bool ErrorPause() const { return errorPause; }

private:
    void CheckBundle(LoadingView::ProgressInfo& progressInfo);
    /// True while the bundle is still on its way.
    bool AwaitDownload(LoadingView::ProgressInfo& progressInfo);
    void LoadMapBundle();
    void LoadGameStatic();
    void LoadGameUI();
    /// Loads the template and hands it to `make`; the counter then becomes `whenDone`, also when it could not be had.
    void LoadRoot(std::string_view abName, std::string_view templateName, std::int32_t whenDone,
                  void (GameSceneRoots::*make)(const engine::Template&));

    std::string mSceneABName;
    bool errorPause = false;
};

}  // namespace game
