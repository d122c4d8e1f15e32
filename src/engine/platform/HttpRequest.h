#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sulo.CoreModule/Bytes.h"

namespace engine {

class HttpTransfer;

struct HttpOptions {
    struct Header {
        std::string name;
        std::string value;
    };

    std::vector<Header> headers;
    /// The body replaces this file, whose folder is made, instead of going to memory. After a failure the file holds
    /// whatever had come, so download beside the final name.
    std::filesystem::path file;
    /// Real seconds for the whole request; 0 for no limit.
    double timeout = 0;
    /// Real seconds in which nothing at all is sent or received; 0 for no limit.
    double stallTimeout = 30;
    /// A longer body is a network error.
    std::uint64_t mostBytes = std::uint64_t{1} << 30;
};

/// A request that Http has started. It goes on whatever the frames do, and is aborted when this handle is dropped.
///
///     const HttpRequest request = Http::Instance().Get(url, {.timeout = 10});
///     co_await WaitUntil([&] { return request.IsDone(); });
///     if (request.HasFailed()) …
class [[nodiscard]] HttpRequest {
public:
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// Of the body, so far.
    std::uint64_t ReceivedBytes() const;
    /// From 0 to 1. It stays 0 until the end when the server names no length.
    float Progress() const;
    /// Ends it at once with a network error, unless it is done. Nothing is written to its file afterwards.
    void Abort();

    // The rest is false, 0 or empty until it is done.

    /// No whole reply has been received and stored.
    bool IsNetworkError() const;
    /// The reply is whole, but its status is not 2xx.
    bool IsStatusError() const;
    bool HasFailed() const { return IsNetworkError() || IsStatusError(); }
    /// Fit to be shown. It holds nothing of what was sent.
    std::string_view ErrorText() const;

    int Status() const;
    /// It lives as long as this handle.
    sulo::ByteView Body() const;
    std::string_view Text() const { return sulo::AsText(Body()); }

private:
    friend class Http;

    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : mTransfer(std::move(transfer)) {}

    std::shared_ptr<HttpTransfer> mTransfer;
};

}  // namespace engine
