/*
 * Moves one update forward through a chain of steps kept in mStep, of which OnUpdate carries out
 * at most one a frame. A start step sends a request and hands over to a routine, and the routine
 * sets the next start step once the answer has passed its checks. The version data has to come
 * first, because the manifest's name, its check and the file sizes are read from it. A failure on
 * the way ends in OnError, whose step OnUpdate does not handle, so the chain stops there.
 */
#include "gameBase/ABUpdater.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Manifest.h"
#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scheduler.h"
#include "gameBase/ABBackgroundUpdater.h"
#include "gameBase/ABConfigPath.h"
#include "gameBase/ABFileSetting.h"
#include "gameBase/ABManager.h"
#include "gameBase/ABUpdaterDownLoadProcessor.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace gamebase {

DAVO_COMPONENT(ABUpdater, engine::Component);

namespace {

// An empty path stands for a missing save folder, which Init tests for.
std::filesystem::path SaveDir() {
    return ABConfigPath::SaveDir().value_or(std::filesystem::path());
}

// The name is the hash from the version data, so a new manifest gets a new path and an older
// stored one is not found under it. Call it only after the version data has loaded.
std::filesystem::path ManifestPath() {
    return sulo::Format("{0}/{1}", SaveDir().string(), ABFileSetting::Instance().ManifestFileMD5());
}

/// The version data names the manifest by its hash; a server whose caches lag can send an older one beside it.
bool IsNamedManifest(sulo::ByteView bytes) {
    const std::string& checksum = ABFileSetting::Instance().ManifestFileMD5();
    const std::string hash = engine::Manifest::HashOf(bytes);
    // Upper and lower case count as equal, so AB12 matches ab12. The cast is needed because
    // tolower is undefined for a negative char.
    const auto fold = [](char unit) { return std::tolower(static_cast<unsigned char>(unit)); };
    return std::ranges::equal(hash, checksum, {}, fold, fold);
}

}  // namespace

void ABUpdater::Init(std::string_view url, engine::Callback<void()> confimDownloadAction) {
    mServerUrl = sulo::Format("{0}/ab/{1}", url, ABConfigPath::PlatformName().value_or(std::string()));
    // Set before the check below, so that the error step from OnError is the one that remains.
    mStep = DownloadStep::downloadVersionStart;
    mConfimDownloadAction = std::move(confimDownloadAction);
    // Without a save folder the files would land beside the root of the file system.
    if (SaveDir().empty() || !ABConfigPath::PlatformName()) OnError("the bundle paths are not set");
}

// The wait steps for the version, the manifest and the confirmation do nothing here: a routine or
// a call to StartDownloading moves them on.
void ABUpdater::OnUpdate() {
    switch (mStep) {
        case DownloadStep::downloadVersionStart: StartDownloadVersionFile(); break;
        case DownloadStep::downloadManifestStart: StartDownloadManifest(); break;
        case DownloadStep::confirmStart: StartConfirmDownload(); break;
        case DownloadStep::downloadingWait: OnDownloadingWait(); break;
        case DownloadStep::downloadingEnd: OnDownloadingEnd(); break;
        default: break;
    }
}

void ABUpdater::StartDownloadVersionFile() {
    // The step changes before the routine starts, so that the next frame does not send a second
    // request and a step set by the routine is not overwritten.
    mStep = DownloadStep::downloadVersionWait;
    engine::StartRoutine(this, DownloadVersion());
}

engine::Routine ABUpdater::DownloadVersion() {
    const std::string url = mServerUrl + "/ver";
    const engine::HttpRequest request = engine::Http::Instance().Get(url, {.stallTimeout = mStallTimeout});
    // The request lives in the routine's frame, so the reference that the condition captures stays
    // valid across the wait.
    co_await engine::WaitUntil([&request] { return request.IsDone(); });

    if (request.HasFailed()) {
        OnError(sulo::Format("download version file failed! error = {0}, url = {1}", request.ErrorText(), url));
        co_return;
    }
    if (request.Body().empty()) {
        OnError("download version file failed!");
        co_return;
    }
    auto& setting = ABFileSetting::Instance();
    // The sizes describe the server as it is now, also when an earlier update of this run read older ones.
    setting.fileSizeDic.clear();
    if (!setting.LoadVersionData(request.Body())) {
        OnError(sulo::Format("version file is damaged, url = {0}", url));
        co_return;
    }
    mStep = DownloadStep::downloadManifestStart;
}

void ABUpdater::StartDownloadManifest() {
    const std::filesystem::path path = ManifestPath();
    if (std::filesystem::exists(path)) {
        // Stays empty when the read throws, and the manifest is then fetched like one that fails
        // its check.
        std::optional<sulo::Bytes> stored;
        try {
            stored = sulo::ReadFile(path);
        } catch (const sulo::Error& failure) {
            engine::Log::Warning("{0}", failure.what());
        }
        // The order matters: the bytes are hashed before they are moved into the loader, and the
        // loader sees only bytes whose hash matches.
        if (stored && IsNamedManifest(*stored) && ABManager::Instance().loader().ReloadManifest(std::move(*stored))) {
            mStep = DownloadStep::confirmStart;
            return;
        }
        engine::Log::Warning("The stored manifest {0} is damaged and is fetched again", path.string());
    }
    mStep = DownloadStep::downloadManifestWait;
    engine::StartRoutine(this, DownloadManifest());
}

engine::Routine ABUpdater::DownloadManifest() {
    const std::string url = sulo::Format("{0}/{1}", mServerUrl, ABConfigPath::ManifestFileName().value_or(""));
    const engine::HttpRequest request = engine::Http::Instance().Get(url, {.stallTimeout = mStallTimeout});
    co_await engine::WaitUntil([&request] { return request.IsDone(); });

    if (request.HasFailed()) {
        OnError(sulo::Format("download manifest file failed! error = {0}", request.ErrorText()));
        co_return;
    }
    if (request.Body().empty()) {
        OnError("download manifest file failed!");
        co_return;
    }
    // Only a manifest that opens is stored, so that a damaged one is never taken for current at the next start.
    const sulo::Bytes body(request.Body().begin(), request.Body().end());
    // The bytes are passed without a move because WriteFile still needs them afterwards.
    if (!IsNamedManifest(body) || !ABManager::Instance().loader().ReloadManifest(body)) {
        OnError(sulo::Format("manifest file is damaged, url = {0}", url));
        co_return;
    }
    try {
        sulo::WriteFile(ManifestPath(), body);
    } catch (const sulo::Error& failure) {
        OnError(sulo::Format("cannot store the manifest file: {0}", failure.what()));
        co_return;
    }
    mStep = DownloadStep::confirmStart;
}

// Sums up what the manifest lists and the device lacks. Basis files count in both sums: a basis
// file of 300 bytes and another of 700 give 300 for the basis and 1000 in total. Lists and sums
// are added to and not cleared, so this may run only once for each component.
void ABUpdater::StartConfirmDownload() {
    const auto& setting = ABFileSetting::Instance();
    auto& loader = ABManager::Instance().loader();
    for (const std::string& bundle : loader.GetMissingFileABList()) {
        std::string fileName = loader.GetABFileName(bundle).value_or(std::string());
        const std::int32_t size = setting.TryGetFileSize(fileName);
        if (setting.IsBasisBundle(bundle)) {
            // Copied here, since the name is moved into the total list below.
            mNeedDownloadBasisABFiles.push_back(fileName);
            mNeedDownloadBasisBytes += size;
        }
        mNeedDownloadTotalABFiles.push_back(std::move(fileName));
        mNeedDownloadTotalBytes += size;
    }

    // With nothing missing, the confirm action is not called.
    if (mNeedDownloadTotalABFiles.empty()) {
        mStep = DownloadStep::downloadingEnd;
        return;
    }
    engine::Log::Info("update AB need download : {0}", mNeedDownloadTotalBytes);
    // Set before the action runs, because the action may call StartDownloading directly, and that
    // returns at once in any other step.
    mStep = DownloadStep::confirmWait;
    if (mConfimDownloadAction) {
        mConfimDownloadAction();
    } else {
        StartDownloading(false);
    }
}

// A second call finds another step and is ignored, so only one processor is made. If only basis
// files are wanted and none is missing, the processor gets an empty list, counts as finished at
// once, and the next update goes on to the end.
void ABUpdater::StartDownloading(bool isOnlyDownloadBasisFiles) {
    if (mStep != DownloadStep::confirmWait) return;
    mStep = DownloadStep::downloadingWait;
    const auto& files = isOnlyDownloadBasisFiles ? mNeedDownloadBasisABFiles : mNeedDownloadTotalABFiles;
    mDownloadProcessor = &ABUpdaterDownLoadProcessor::Create(mServerUrl, SaveDir(), files, mStallTimeout);
    mNeedDownloadBytes = isOnlyDownloadBasisFiles ? mNeedDownloadBasisBytes : mNeedDownloadTotalBytes;
}

void ABUpdater::OnDownloadingWait() {
    // The processor lies on a root of the scene that was current at its creation. If it is
    // destroyed there, the reference reads null, and the update ends in an error instead of
    // waiting forever.
    if (!mDownloadProcessor) {
        OnError("the bundle download was stopped");
        return;
    }
    // Read before the test for the end, so that the last value includes the files that finished
    // last.
    mDownloadedBytes = mDownloadProcessor->DownloadedBytes();
    if (!mDownloadProcessor->IsFinished()) return;

    // A single failed file is enough for the error step, and the background updater is then not
    // started from here.
    const std::size_t failed = mDownloadProcessor->downloadFaileds().size();
    if (failed == 0) {
        mStep = DownloadStep::downloadingEnd;
    } else {
        OnError(sulo::Format("有{0}个文件下载失败,请重启客户端尝试下载!", failed));
    }
}

void ABUpdater::OnDownloadingEnd() {
    // This step has no case in OnUpdate, so the hand-over below happens once. It is also reached
    // when no file was missing.
    mStep = DownloadStep::finished;
    ABBackgroundUpdater::TryInitInstance(mServerUrl, SaveDir(), mStallTimeout);
    ABManager::ReleaseUnusedAssets();
}

// A routine has to return right after this call, or its next assignment to mStep would hide the
// error.
void ABUpdater::OnError(std::string errorInfo) {
    mErrorInfo = std::move(errorInfo);
    mStep = DownloadStep::error;
}

}  // namespace gamebase
