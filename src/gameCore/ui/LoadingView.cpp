/*
 * Runs one task from the frame update: the task writes into the progress info that the view keeps,
 * the subclass draws it, and reaching the end closes the view. Every start and end passes through
 * Begin, which holds a task either by shared ownership or by a weak scene reference, never both.
 */
#include "gameCore/ui/LoadingView.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace game {

DAVO_COMPONENT(LoadingView, engine::Component);

void LoadingView::ProgressInfo::Reset() {
    tipsInfo.reset();
    progressValue = -1;
}

bool LoadingView::StartLoadingTask(std::shared_ptr<LoadingTask> task) {
    return Begin(std::move(task), nullptr);
}

bool LoadingView::StartLoadingTask(engine::Ref<LoadingTask> task) {
    return Begin(nullptr, task);
}

bool LoadingView::StartLoadingTask(std::nullptr_t) {
    return Begin(nullptr, nullptr);
}

bool LoadingView::Begin(std::shared_ptr<LoadingTask> owned, engine::Ref<LoadingTask> object) {
    const bool isTask = owned || object;
    // Only a real task is refused; a null one passes, which is how a running task gets ended.
    if (isTask && HasTask()) {
        engine::Log::Error("LoadingView StartLoadingTask Failed!");
        return false;
    }
    mLoadingTask = std::move(owned);
    mTaskObject = object;
    mShowProgressInfo.Reset();
    GetNode().SetShown(isTask);
    return true;
}

void LoadingView::InitShowProgressInfo(std::string background, std::optional<std::string> tipsInfo) {
    Prepare();
    mShowProgressInfo.progressValue = 0;
    mShowProgressInfo.background = std::move(background);
    mShowProgressInfo.tipsInfo = std::move(tipsInfo);
    UpdateUIShow();
}

void LoadingView::OnUpdate() {
    Prepare();
    if (!HasTask()) {
        // Shown by its template, or its task was an object that has gone.
        Close();
        return;
    }
    // Held for the step, since the task may end itself or start another.
    const std::shared_ptr<LoadingTask> owned = mLoadingTask;
    LoadingTask* task = RunningTask();
    task->OnTaskUpdate(mShowProgressInfo);
    UpdateUIShow();
    // The task may have closed the view or started a successor during its step. Comparing with the
    // task that was stepped keeps its final progress from ending the successor.
    if (mShowProgressInfo.progressValue >= kDone && RunningTask() == task) StartLoadingTask(nullptr);
}

void LoadingView::Prepare() {
    if (mIsPrepared) return;
    mIsPrepared = true;
    InitComponent();
}

}  // namespace game
