#pragma once

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/platform/HttpRequest.h"

namespace engine {

/// The reply as it comes in: what the network thread and an HttpRequest share. Whoever ends it first decides its
/// result.
class HttpTransfer {
public:
    enum class Failure { None, Network, Status };

    struct Result {
        Failure failure = Failure::None;
        std::string errorText;
        int status = 0;
        sulo::Bytes body;
    };

    /// It has failed already when its file cannot be made.
    explicit HttpTransfer(const HttpOptions& options);

    bool IsDone() const { return mIsDone; }
    std::uint64_t ReceivedBytes() const { return mReceivedBytes; }
    float ReceivedShare() const;
    /// Blank until it is done, and unchanging from then on.
    const Result& GetResult() const;

    /// Takes the next piece of a body of the announced size, which is 0 when unknown. False once it is done.
    bool Receive(sulo::ByteView piece, std::uint64_t announcedBytes);
    void Complete(int status);
    void Fail(std::string errorText);
    void Abort() { Fail("The request was aborted"); }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void FailToWrite();

    const std::filesystem::path mPath;
    const std::uint64_t mMostBytes;
    std::atomic<std::uint64_t> mReceivedBytes = 0;
    std::atomic<std::uint64_t> mAnnouncedBytes = 0;
    std::atomic<bool> mIsDone = false;

    std::recursive_mutex mMutex;
    std::unique_ptr<std::FILE, FileCloser> mFile;
    Result mResult;
};

}  // namespace engine
