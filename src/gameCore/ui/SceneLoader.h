#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"
#include "gameCore/ui/LoadingView.h"

namespace game {

/// What the scene loaders share: the scene, the callback that hears it once it is in place, and the counter that the
/// loading view advances a step a frame and shows as the progress. A loader is made with make_shared, for one scene
/// change. A scene that cannot be had ends the task with a tip or a box that says so, and the callback is not called.
class SceneLoader : public LoadingView::LoadingTask, public std::enable_shared_from_this<SceneLoader> {
public:
    /// Hears the new scene and the loader's context.
    using FinishHandler = engine::Callback<void(engine::Scene* scene, const std::any& context)>;

    /// The tip for a scene whose bundle is unknown, with the bundle's name.
    static constexpr std::string_view kSceneMissing = "场景资源不存在[{0}]";
    /// How long the bundle manager waits before it unloads idle bundles, once a scene's bundle is asked for.
    static constexpr float kUnloadWait = 10;

    const std::string& SceneName() const { return mSceneName; }
    std::int32_t CurrentProgress() const { return mCurrentProgress; }
    /// True once the loader has given up.
    bool HasFailed() const { return mHasFailed; }

protected:
    SceneLoader(std::string sceneName, FinishHandler finishCallback, std::any sceneLoadContext);

    /// "scenes/NAME".
    static std::string SceneBundleOf(std::string_view sceneName);

    /// Opens the bundle with the bundle manager; the counter becomes `whenDone` once it is open.
    void LoadBundle(const std::string& abName, std::int32_t whenDone);
    /// Starts bringing the scene in place of the current ones; the counter becomes `whenDone` once it is there. A
    /// scene that proves damaged ends the task with the box "E_Client_35", and so does one that no open bundle holds,
    /// unless there is a tip for that.
    void LoadScene(std::int32_t whenDone, const std::optional<std::string>& tipWhenMissing);
    /// Frees what the old scene left: the pool's cheap instances, the bundles that nothing needs (and first the scene's
    /// own, when it is given), and the assets and memory that nothing holds.
    static void CleanUp(const std::string* ownBundle = nullptr);
    /// Ends a frame's step: the counter is the progress, and from 100 on the finish callback hears the scene.
    void ShowProgressAndFinish(LoadingView::ProgressInfo& progressInfo);
    /// Calls the finish callback with the scene, once, unless the loader has failed.
    void Finish();
    /// Ends the task: the counter goes to 100.
    void Fail();
    void FailWithTip(const std::string& text);
    void FailWithBox(const std::string& text);
    /// The box that says that the scene could not be started.
    void FailToStart();

    std::string mSceneName;
    FinishHandler finishHandler;
    std::any mSceneLoadContext;
    std::int32_t mCurrentProgress = 0;

private:
    /// A callback that sets the counter, and does nothing once the loader is gone.
    template <class... Args>
    auto SetCounter(std::int32_t value) {
        return engine::Unowned([loader = weak_from_this(), value](Args... /*args*/) {
            if (const auto self = loader.lock(); self && !self->mHasFailed) self->mCurrentProgress = value;
        });
    }

    engine::Ref<engine::Scene> mScene;
    bool mHasFailed = false;
    bool mHasFinished = false;
};

}  // namespace game
