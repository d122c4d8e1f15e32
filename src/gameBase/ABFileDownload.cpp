/*
 * Fetches one file into a temporary neighbour of its final path and moves it into place only after
 * its checks pass. The constructor starts the request; Finish, meant for when the request is done,
 * checks and renames, and returns an empty text on success or else the reason for the failure.
 */
#include "gameBase/ABFileDownload.h"

#include "engine/assets/Manifest.h"
#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "gameBase/ABFileSetting.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Files.h"
#include "sulo.CoreModule/Format.h"

namespace gamebase {
namespace {

std::filesystem::path TempPathOf(const std::filesystem::path& finalPath) {
    return sulo::Format("{0}.tmp", finalPath.string());
}

engine::HttpRequest StartRequest(const std::string& url, const std::filesystem::path& tempPath, std::int32_t listedSize,
                                 double stallTimeout) {
    // A leftover from an earlier attempt goes first, as Finish leaves the temporary file behind
    // when a check fails.
    ABFileDownload::DeleteFile(tempPath);
    engine::HttpOptions options{.file = tempPath, .stallTimeout = stallTimeout};
    // A server that sends more than it listed is cut off at once rather than after the whole body.
    if (listedSize > 0) options.mostBytes = static_cast<std::uint64_t>(listedSize);
    return engine::Http::Instance().Get(url, options);
}

}  // namespace

// Members are initialised in the order of their declaration, which must stay name, final path,
// temporary path, request, as each later initialiser reads earlier members.
ABFileDownload::ABFileDownload(std::string_view urlRoot, const std::filesystem::path& saveDir, std::string fileName,
                               double stallTimeout)
    : mFileName(std::move(fileName)),
      mFinalPath(sulo::Format("{0}/{1}", saveDir.string(), mFileName)),
      mTempPath(TempPathOf(mFinalPath)),
      mRequest(StartRequest(sulo::Format("{0}/{1}", urlRoot, mFileName), mTempPath,
                            ABFileSetting::Instance().TryGetFileSize(mFileName), stallTimeout)) {}

std::string ABFileDownload::Finish() {
    if (std::string failure = Check(); !failure.empty()) return failure;
    std::error_code error;
    std::filesystem::rename(mTempPath, mFinalPath, error);
    if (error) return sulo::Format("cannot move {0} into place: {1}", mFileName, error.message());
    return {};
}

// Goes from cheap to costly: the request's own failure, then the size, then the hash, for which
// the whole file is read.
std::string ABFileDownload::Check() const {
    if (mRequest.HasFailed()) return std::string(mRequest.ErrorText());

    const auto& sizes = ABFileSetting::Instance().fileSizeDic;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mTempPath, error);
    if (error) return sulo::Format("cannot read {0}: {1}", mFileName, error.message());
    // A file without a listed size skips this and rests on the hash alone.
    if (const auto listed = sizes.find(mFileName);
        listed != sizes.end() && size != static_cast<std::uintmax_t>(listed->second)) {
        return sulo::Format("{0} came with {1} bytes instead of {2}", mFileName, size, listed->second);
    }

    try {
        if (engine::Manifest::HashOf(sulo::ReadFile(mTempPath)) != mFileName) {
            return sulo::Format("{0} came with other bytes than its hash names", mFileName);
        }
    } catch (const sulo::Error& failure) {
        return failure.what();
    }
    return {};
}

void ABFileDownload::DeleteFile(const std::filesystem::path& tempFilePath) {
    std::error_code error;
    // A file that is not there is no error for remove, so a first download logs nothing.
    std::filesystem::remove(tempFilePath, error);
    if (error) engine::Log::Error("cannot delete {0}: {1}", tempFilePath.string(), error.message());
}

}  // namespace gamebase
