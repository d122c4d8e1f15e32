/*
 * Works off a queue of file names through a fixed set of slots. Each update gives free slots the
 * next names, and a routine for each name holds its slot until the result is recorded. The queue,
 * the slots, the byte sum and the failure list are shared by these routines and by the two queries
 * that a caller polls.
 */
#include "gameBase/ABUpdaterDownLoadProcessor.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "gameBase/ABFileSetting.h"

namespace gamebase {

DAVO_COMPONENT(ABUpdaterDownLoadProcessor, engine::Component);

ABUpdaterDownLoadProcessor& ABUpdaterDownLoadProcessor::Create(std::string urlRoot, std::filesystem::path saveDir,
                                                               std::span<const std::string> files,
                                                               double stallTimeout) {
    auto& node = engine::World::Instance().CurrentScene().AddRoot("ABUpdaterDownLoadProcessor");
    auto& processor = node.AddComponent<ABUpdaterDownLoadProcessor>();
    processor.Init(std::move(urlRoot), std::move(saveDir), files, stallTimeout);
    return processor;
}

void ABUpdaterDownLoadProcessor::Init(std::string urlRoot, std::filesystem::path saveDir,
                                      std::span<const std::string> files, double stallTimeout) {
    mUrlRoot = std::move(urlRoot);
    mSaveDir = std::move(saveDir);
    mStallTimeout = stallTimeout;
    // The names are copied, so the caller's list need only last for this call.
    mDownloadQueue.insert(mDownloadQueue.end(), files.begin(), files.end());
}

// Both tests are needed, since the queue is already empty while the last files are on their way.
// With no files given it is true from the start.
bool ABUpdaterDownLoadProcessor::IsFinished() const {
    return mDownloadQueue.empty() &&
           std::ranges::none_of(mSlots, [](const Slot& slot) { return slot.download.has_value(); });
}

// With 300 listed bytes finished and 50 and 20 received in the slots, the result is 370. The sum
// can drop when a download fails, because its partial bytes leave with the slot.
std::int64_t ABUpdaterDownLoadProcessor::DownloadedBytes() const {
    std::int64_t bytes = mDownloadedFileBytes;
    for (const Slot& slot : mSlots) {
        // A body never exceeds the request's limit of a gibibyte, or the listed size.
        if (slot.download) bytes += static_cast<std::int64_t>(slot.download->Request().ReceivedBytes());
    }
    return bytes;
}

void ABUpdaterDownLoadProcessor::OnUpdate() {
    for (Slot& slot : mSlots) {
        // The queue is tested for each slot, as the slot before may have taken the last name.
        if (slot.download || mDownloadQueue.empty()) continue;
        std::string fileName = std::move(mDownloadQueue.front());
        mDownloadQueue.pop_front();
        engine::StartRoutine(this, StartProgressDownloadNext(&slot, std::move(fileName)));
    }
}

// The name is taken by value because the routine outlives the call that starts it. The slot
// pointer stays valid as long as the component, whose array does not move its elements.
engine::Routine ABUpdaterDownLoadProcessor::StartProgressDownloadNext(Slot* slot, std::string fileName) {
    slot->download.emplace(mUrlRoot, mSaveDir, fileName, mStallTimeout);
    co_await engine::WaitUntil([slot] { return slot->download->IsDone(); });

    if (const std::string failure = slot->download->Finish(); failure.empty()) {
        // The listed size, so that the sum ends where the total that was shown ends.
        mDownloadedFileBytes += ABFileSetting::Instance().TryGetFileSize(fileName);
    } else {
        engine::Log::Warning("download {0} failed: {1}", fileName, failure);
        mDownloadFaileds.push_back(std::move(fileName));
    }
    // Comes last, so that IsFinished turns true only after the result is recorded. A wait placed
    // between the sum and this line would let DownloadedBytes count the file twice.
    slot->download.reset();
}

}  // namespace gamebase
