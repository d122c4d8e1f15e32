#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HttpRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "gameBase/ABFileDownload.h"

namespace gamebase {

/// Fetches the bundle files that are still missing after the update while the game runs: one after another in
/// automatic mode, or one bundle at once when somebody needs it. At most one exists, on a node of its own that survives
/// scene changes.
///
/// A bundle waits, downloads, is done or has failed. A failed one keeps the downloader alive, so that it can be seen
/// with IsDownloadFailed and tried again with RetryDownload.
class ABBackgroundUpdater : public engine::Component {
public:
    /// While it exists.
    static ABBackgroundUpdater* Instance();

    /// Makes the downloader when the loader knows of missing bundle files and none exists. `url` is the server's
    /// folder for this platform, `dir` the save folder.
    static bool TryInitInstance(std::string_view url, const std::filesystem::path& dir,
                                double stallTimeout = engine::HttpOptions{}.stallTimeout);

    void Init(std::string url, std::filesystem::path dir, std::span<const std::string> abList,
              double stallTimeout = engine::HttpOptions{}.stallTimeout);

    void EnableAutoDownload() { mEnableAutoDownload = true; }
    void DisableAutoDownload() { mEnableAutoDownload = false; }

    /// Starts a waiting bundle now, also beside another download.
    void StartDownloadImmediately(std::string_view ab_name);
    /// 0 while it waits, 100 once it is done or has failed or when it was never missing; in between as it comes.
    int GetDownloadingProgress(std::string_view ab_name) const;

    bool IsDownloadFailed(std::string_view ab_name) const;
    /// Starts a failed bundle again, now.
    void RetryDownload(std::string_view ab_name);

    /// In order of name.
    const std::vector<std::string>& waitDownloadList() const { return mWaitDownloadList; }

private:
    void OnUpdate() override;

    engine::Routine StartProgressDownloadNext(std::string abName);

    std::string mDownloadUrl;
    std::filesystem::path mSaveFileDir;
    double mStallTimeout = engine::HttpOptions{}.stallTimeout;
    std::vector<std::string> mWaitDownloadList;
    std::vector<std::string> mFailedBundles;
    bool mEnableAutoDownload = false;
    std::map<std::string, ABFileDownload, std::less<>> mDownloadingRequests;

    DAVO_FIELDS(ABBackgroundUpdater);
};

}  // namespace gamebase
