#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "gameBase/ABFileDownload.h"

namespace gamebase {

/// Fetches the bundle files of an update into the save folder, two at a time, in the order given.
class ABUpdaterDownLoadProcessor : public engine::Component {
public:
    static constexpr std::size_t kSlots = 2;

    /// On a new root of the current scene, named "ABUpdaterDownLoadProcessor".
    static ABUpdaterDownLoadProcessor& Create(std::string urlRoot, std::filesystem::path saveDir,
                                              std::span<const std::string> files, double stallTimeout);

    void Init(std::string urlRoot, std::filesystem::path saveDir, std::span<const std::string> files,
              double stallTimeout);

    /// Nothing waits and every download's result has been recorded.
    bool IsFinished() const;
    /// The listed sizes of the files fetched so far, and what has come of those on their way.
    std::int64_t DownloadedBytes() const;
    /// In the order in which they failed.
    const std::vector<std::string>& downloadFaileds() const { return mDownloadFaileds; }

private:
    struct Slot {
        std::optional<ABFileDownload> download;
    };

    void OnUpdate() override;
    engine::Routine StartProgressDownloadNext(Slot* slot, std::string fileName);

    std::deque<std::string> mDownloadQueue;
    std::string mUrlRoot;
    std::filesystem::path mSaveDir;
    double mStallTimeout = 0;
    std::vector<std::string> mDownloadFaileds;
    std::int64_t mDownloadedFileBytes = 0;
    std::array<Slot, kSlots> mSlots;

    DAVO_FIELDS(ABUpdaterDownLoadProcessor);
};

}  // namespace gamebase
