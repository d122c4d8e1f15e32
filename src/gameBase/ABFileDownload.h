#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace gamebase {

/// One bundle file on its way from the download server into the save folder. The body is written beside the file's
/// final name and moved there only once it has the size that the version data lists and the hash that is its name,
/// so the save folder never holds a file that is not whole.
class ABFileDownload {
public:
    /// Starts at once. `fileName` comes from the manifest, which holds only hexadecimal hashes.
    ABFileDownload(std::string_view urlRoot, const std::filesystem::path& saveDir, std::string fileName,
                   double stallTimeout);

    const std::string& FileName() const { return mFileName; }
    const engine::HttpRequest& Request() const { return mRequest; }
    bool IsDone() const { return mRequest.IsDone(); }

    /// Once it is done: moves the file into place. Empty when it is there, else why not.
    std::string Finish();

    /// A file that cannot be deleted is logged and left.
    static void DeleteFile(const std::filesystem::path& tempFilePath);

private:
    std::string Check() const;

    std::string mFileName;
    std::filesystem::path mFinalPath;
    std::filesystem::path mTempPath;
    engine::HttpRequest mRequest;
};

}  // namespace gamebase
