/*
 * Downloads missing bundles, with one routine for each attempt. The routine takes a name off the
 * sorted waiting list and keeps its request among the running ones until it ends; a name that
 * fails joins the failed list, from which RetryDownload puts it back to wait. In automatic mode
 * OnUpdate starts the next routine when none runs, and destroys the node once nothing waits, runs
 * or has failed.
 */
#include "gameBase/ABBackgroundUpdater.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "gameBase/ABManager.h"

namespace gamebase {

DAVO_COMPONENT(ABBackgroundUpdater, engine::Component);

namespace {

engine::Ref<ABBackgroundUpdater> sInstance;

bool Remove(std::vector<std::string>& names, std::string_view name) {
    return std::erase(names, name) > 0;
}

}  // namespace

ABBackgroundUpdater* ABBackgroundUpdater::Instance() {
    return sInstance.Get();
}

bool ABBackgroundUpdater::TryInitInstance(std::string_view url, const std::filesystem::path& dir, double stallTimeout) {
    if (url.empty() || dir.empty() || sInstance) return false;
    const std::vector<std::string> missing = ABManager::Instance().loader().GetMissingFileABList();
    if (missing.empty()) return false;

    auto& node = engine::World::Instance().CurrentScene().AddRoot("ABBackgroundUpdater");
    node.MakePersistent();
    auto& updater = node.AddComponent<ABBackgroundUpdater>();
    sInstance = &updater;
    // Nothing is fetched by itself yet: automatic mode starts switched off.
    updater.Init(std::string(url), dir, missing, stallTimeout);
    return true;
}

void ABBackgroundUpdater::Init(std::string url, std::filesystem::path dir, std::span<const std::string> abList,
                               double stallTimeout) {
    mDownloadUrl = std::move(url);
    mSaveFileDir = std::move(dir);
    mStallTimeout = stallTimeout;
    mWaitDownloadList.insert(mWaitDownloadList.end(), abList.begin(), abList.end());
    std::ranges::sort(mWaitDownloadList);
}

void ABBackgroundUpdater::OnUpdate() {
    // Downloads started by hand count too, so automatic mode adds none beside them. While
    // automatic mode is off, the downloader does not reach its own end below either, even with
    // nothing left to fetch.
    if (!mEnableAutoDownload || !mDownloadingRequests.empty()) return;
    if (!mWaitDownloadList.empty()) {
        engine::StartRoutine(this, StartProgressDownloadNext(mWaitDownloadList.front()));
        return;
    }
    // A failure keeps it, so that whoever waits for that bundle can learn of it and try again.
    if (!mFailedBundles.empty()) return;
    // Cleared before the node goes, so that Instance() gives null from here on and TryInitInstance
    // can make a new one.
    if (sInstance.Get() == this) sInstance = nullptr;
    GetNode().Destroy();
}

void ABBackgroundUpdater::StartDownloadImmediately(std::string_view ab_name) {
    if (mDownloadingRequests.contains(ab_name)) return;
    // Names that are done, have failed or were never missing do not wait, and are ignored here.
    if (std::ranges::find(mWaitDownloadList, ab_name) == mWaitDownloadList.end()) return;
    engine::StartRoutine(this, StartProgressDownloadNext(std::string(ab_name)));
}

int ABBackgroundUpdater::GetDownloadingProgress(std::string_view ab_name) const {
    constexpr int kWhole = 100;
    if (const auto running = mDownloadingRequests.find(ab_name); running != mDownloadingRequests.end()) {
        // All its bytes may have come while the file is not yet in its place: only the end of the download's routine
        // makes it whole, so that a waiting map finds the file or the failure.
        return std::min(kWhole - 1, static_cast<int>(running->second.Request().Progress() * kWhole));
    }
    return std::ranges::find(mWaitDownloadList, ab_name) != mWaitDownloadList.end() ? 0 : kWhole;
}

bool ABBackgroundUpdater::IsDownloadFailed(std::string_view ab_name) const {
    return std::ranges::find(mFailedBundles, ab_name) != mFailedBundles.end();
}

void ABBackgroundUpdater::RetryDownload(std::string_view ab_name) {
    if (!Remove(mFailedBundles, ab_name)) return;
    // Back in its sorted place, since StartDownloadImmediately takes only names that wait.
    const auto place = std::ranges::lower_bound(mWaitDownloadList, ab_name);
    mWaitDownloadList.emplace(place, ab_name);
    StartDownloadImmediately(ab_name);
}

// The name is taken by value because it must outlive the suspension; a reference into the waiting
// list would not survive the removal below.
engine::Routine ABBackgroundUpdater::StartProgressDownloadNext(std::string abName) {
    Remove(mWaitDownloadList, abName);
    const std::optional<std::string> fileName = ABManager::Instance().loader().GetABFileName(abName);
    if (!fileName) {
        // The manifest has changed since and no longer lists it.
        mFailedBundles.push_back(std::move(abName));
        co_return;
    }
    // The reference stays good across the wait, because inserting or erasing other entries of a
    // std::map does not move this one.
    ABFileDownload& download =
        mDownloadingRequests.try_emplace(abName, mDownloadUrl, mSaveFileDir, *fileName, mStallTimeout).first->second;
    co_await engine::WaitUntil([&download] { return download.IsDone(); });

    if (!download.Finish().empty()) mFailedBundles.push_back(abName);
    // Comes last, since it destroys `download`. It also lets OnUpdate go on to the next bundle
    // when no other request runs.
    mDownloadingRequests.erase(abName);
}

}  // namespace gamebase
