/*
 * Collects a reply in memory or in a file, and settles its result once. Pieces go through Receive
 * until Complete or Fail sets mIsDone, after which later calls leave the result alone. The writers
 * take the mutex; readers rely on the atomics instead, so the result must be finished before
 * mIsDone is set.
 */
#include "engine/platform/HttpTransfer.h"

#include <cerrno>

#include <unistd.h>

#include "engine/base/Math.h"
#include "sulo.CoreModule/Format.h"

namespace engine {

HttpTransfer::HttpTransfer(const HttpOptions& options) : mPath(options.file), mMostBytes(options.mostBytes) {
    if (mPath.empty()) return;

    // An error here needs no handling of its own: fopen then fails as well, and its cause is
    // reported.
    std::error_code ignored;
    std::filesystem::create_directories(mPath.parent_path(), ignored);
    // A new file rather than an emptied one, to which an earlier request might still be writing.
    unlink(mPath.c_str());
    mFile.reset(std::fopen(mPath.c_str(), "wbxe"));
    if (!mFile) FailToWrite();
}

float HttpTransfer::ReceivedShare() const {
    // Read once, so that the test for zero and the division see the same value. With 50 of 200
    // bytes the share is 0.25.
    const std::uint64_t announced = mAnnouncedBytes;
    return announced == 0 ? 0 : Clamp01(static_cast<float>(ReceivedBytes()) / static_cast<float>(announced));
}

const HttpTransfer::Result& HttpTransfer::GetResult() const {
    static const Result blank;
    return mIsDone ? mResult : blank;
}

bool HttpTransfer::Receive(sulo::ByteView piece, std::uint64_t announcedBytes) {
    const std::lock_guard lock(mMutex);
    // Subtracting cannot wrap, since the count never passes the limit. With a limit of 100 and 90
    // received, a piece of 11 fails. Fail locks the mutex again, which is why it is recursive.
    if (piece.size() > mMostBytes - mReceivedBytes) Fail("The reply is too long");
    if (mIsDone) return false;

    if (!mFile) {
        mResult.body.insert(mResult.body.end(), piece.begin(), piece.end());
    } else if (std::fwrite(piece.data(), 1, piece.size(), mFile.get()) != piece.size()) {
        FailToWrite();
        return false;
    }
    mAnnouncedBytes = announcedBytes;
    mReceivedBytes += piece.size();
    return true;
}

void HttpTransfer::Complete(int status) {
    const std::lock_guard lock(mMutex);
    // Closing flushes what is still buffered, so a full disk may show only now. This must come
    // before success is declared.
    if (mFile && std::fclose(mFile.release()) != 0) FailToWrite();
    if (mIsDone) return;

    constexpr int kSuccessClass = 2;
    mResult.status = status;
    if (status / 100 != kSuccessClass) {
        mResult.failure = Failure::Status;
        mResult.errorText = sulo::Format("The server answered with HTTP status {0}", status);
    }
    mIsDone = true;
}

void HttpTransfer::Fail(std::string errorText) {
    const std::lock_guard lock(mMutex);
    if (mIsDone) return;
    mFile.reset();
    // Replaces the whole result, so a partial body is dropped and the status is 0.
    mResult = {Failure::Network, std::move(errorText)};
    mIsDone = true;
}

void HttpTransfer::FailToWrite() {
    // Taken before Fail closes the file, which could change errno.
    const std::string cause = std::generic_category().message(errno);
    Fail(sulo::Format("Cannot write {0}: {1}", mPath, cause));
}

}  // namespace engine
