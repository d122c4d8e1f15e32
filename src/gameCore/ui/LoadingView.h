#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace game {

/// A screen under which a long operation runs, a step a frame, and shows its progress. The view shows exactly while
/// it has a task, and ends the task in the frame in which its progress reaches 100.
class LoadingView : public engine::Component {
public:
    /// What the view shows of its task.
    struct ProgressInfo {
        static constexpr std::string_view kDefaultBackground = "default";

        /// The name of the background picture; "default" for the view's own.
        std::string background{kDefaultBackground};
        /// The tip line; none when empty of a value.
        std::optional<std::string> tipsInfo;
        /// 100 or more ends the task; -1 means that it has not begun.
        std::int32_t progressValue = -1;

        /// No tip, and not begun; the background stays.
        void Reset();
    };

    /// A long operation, which the view calls once a frame until the progress that it writes reaches 100.
    class LoadingTask {
    public:
        virtual ~LoadingTask() = default;
        virtual void OnTaskUpdate(ProgressInfo& progressInfo) = 0;
    };

    static constexpr std::int32_t kDone = 100;

    /// Starts the task, which the view keeps. Refused, logged, while another runs.
    bool StartLoadingTask(std::shared_ptr<LoadingTask> task);
    /// A task that is an object of the scene, such as a component: the view holds it weakly, and ends when it goes.
    bool StartLoadingTask(engine::Ref<LoadingTask> task);
    /// Ends the running task, if any, and hides the view.
    bool StartLoadingTask(std::nullptr_t);
    /// Progress 0, with that background and tip, shown at once.
    void InitShowProgressInfo(std::string background, std::optional<std::string> tipsInfo);
    void Close() { StartLoadingTask(nullptr); }

    bool HasTask() const { return RunningTask() != nullptr; }
    const ProgressInfo& ShowProgressInfo() const { return mShowProgressInfo; }

protected:
    /// Finds the view's parts. Called once, before anything is shown.
    virtual void InitComponent() = 0;
    /// Shows the progress info.
    virtual void UpdateUIShow() = 0;

    void OnCreated() override { Prepare(); }
    void OnUpdate() override;

    void Prepare();

    ProgressInfo mShowProgressInfo;

private:
    LoadingTask* RunningTask() const { return mLoadingTask ? mLoadingTask.get() : mTaskObject.Get(); }
    bool Begin(std::shared_ptr<LoadingTask> owned, engine::Ref<LoadingTask> object);

    std::shared_ptr<LoadingTask> mLoadingTask;
    engine::Ref<LoadingTask> mTaskObject;
    bool mIsPrepared = false;

    DAVO_FIELDS(LoadingView);
};

}  // namespace game
