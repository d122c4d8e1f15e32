#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace gamebase {

class ABUpdaterDownLoadProcessor;

/// Brings the content bundles up to date with the download server at the start of the game: it fetches the version
/// data and the manifest, sums up the bundle files that the device lacks, lets the caller confirm, and fetches them.
/// What is still missing at the end is left to ABBackgroundUpdater. It runs once, one step a frame; the caller polls
/// it.
class ABUpdater : public engine::Component {
public:
    enum class DownloadStep : std::int8_t {
        none = -1,
        downloadVersionStart = 0,
        downloadVersionWait = 1,
        downloadManifestStart = 2,
        downloadManifestWait = 3,
        confirmStart = 4,
        confirmWait = 5,
        downloadingWait = 6,
        downloadingEnd = 7,
        error = 8,
        finished = 9,
    };

    /// `url` is the download root. Without a confirm action every missing file is fetched at once; with one, the
    /// action decides through StartDownloading.
    void Init(std::string_view url, engine::Callback<void()> confimDownloadAction = {});
    /// Fetches the files of the basis bundles only, or all missing files. Only while it waits for the confirmation.
    void StartDownloading(bool isOnlyDownloadBasisFiles);

    /// For each of its requests: real seconds in which nothing comes.
    void SetStallTimeout(double seconds) { mStallTimeout = seconds; }

    DownloadStep Step() const { return mStep; }
    bool IsDownloadingUpdates() const { return mStep == DownloadStep::downloadingWait; }
    bool IsError() const { return mStep == DownloadStep::error; }
    bool IsFinised() const { return mStep == DownloadStep::finished; }

    /// Fit to be shown to the player, once IsError.
    const std::string& errorInfo() const { return mErrorInfo; }
    /// The server's folder for this platform.
    const std::string& serverUrl() const { return mServerUrl; }

    // Sizes are those that the version data lists.

    /// Of the files that the running download has fetched, while it runs.
    std::int64_t downloadedBytes() const { return mDownloadedBytes; }
    /// Of the files that StartDownloading set out to fetch.
    std::int64_t needDownloadBytes() const { return mNeedDownloadBytes; }
    std::int64_t needDownloadBasisBytes() const { return mNeedDownloadBasisBytes; }
    std::int64_t needDownloadTotalBytes() const { return mNeedDownloadTotalBytes; }
    /// In the order of their bundles' names.
    const std::vector<std::string>& needDownloadBasisABFiles() const { return mNeedDownloadBasisABFiles; }
    const std::vector<std::string>& needDownloadTotalABFiles() const { return mNeedDownloadTotalABFiles; }

private:
    void OnUpdate() override;

    void StartDownloadVersionFile();
    void StartDownloadManifest();
    void StartConfirmDownload();
    void OnDownloadingWait();
    void OnDownloadingEnd();
    void OnError(std::string errorInfo);

    engine::Routine DownloadVersion();
    engine::Routine DownloadManifest();

    std::string mServerUrl;
    DownloadStep mStep = DownloadStep::none;
    std::string mErrorInfo;
    engine::Callback<void()> mConfimDownloadAction;
    double mStallTimeout = engine::HttpOptions{}.stallTimeout;
    std::vector<std::string> mNeedDownloadTotalABFiles;
    std::int64_t mNeedDownloadTotalBytes = 0;
    std::vector<std::string> mNeedDownloadBasisABFiles;
    std::int64_t mNeedDownloadBasisBytes = 0;
    std::int64_t mNeedDownloadBytes = 0;
    std::int64_t mDownloadedBytes = 0;
    engine::Ref<ABUpdaterDownLoadProcessor> mDownloadProcessor;

    DAVO_FIELDS(ABUpdater);
};

}  // namespace gamebase
