#pragma once

#include <array>
#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "engine/platform/HttpTransfer.h"
#include "engine/platform/Url.h"

namespace engine {

/// One request as libcurl carries it out. Once it is made it belongs to the network thread.
class HttpExchange {
public:
    /// With a body it is a PUT. Throws when it cannot be set up.
    HttpExchange(std::shared_ptr<HttpTransfer> transfer, Url url, std::optional<sulo::Bytes> body,
                 const HttpOptions& options, const std::filesystem::path& authorities);
    ~HttpExchange() { mTransfer->Abort(); }
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    CURL* Handle() const { return mHandle.get(); }
    bool IsDone() const { return mTransfer->IsDone(); }

    void FailIfStalled();
    void Finish(CURLcode code);

private:
    using SteadyClock = std::chrono::steady_clock;

    template <class Value>
    void Set(CURLoption option, Value value);
    void AddHeader(const std::string& line);
    void SetUpUpload();

    /// The address that the request is bound for, when it may follow the last one asked; otherwise the request fails.
    std::optional<Url> NextSafeUrl();

    static curl_socket_t OnOpenSocket(void* exchange, curlsocktype purpose, curl_sockaddr* address);
    static int OnHop(void* exchange, char* peer, char* local, int peerPort, int localPort);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* exchange);
    static std::size_t OnReceive(char* data, std::size_t size, std::size_t count, void* exchange);
    static std::size_t OnSend(char* data, std::size_t size, std::size_t count, void* exchange);
    static int OnRewind(void* exchange, curl_off_t offset, int origin);

    std::shared_ptr<HttpTransfer> mTransfer;
    /// The last address that was asked.
    Url mUrl;
    std::optional<sulo::Bytes> mBody;
    std::size_t mSentBytes = 0;
    std::chrono::duration<double> mStallTimeout;
    SteadyClock::time_point mLastSignOfLife = SteadyClock::now();

    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
