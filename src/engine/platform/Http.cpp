/*
 * Runs web requests on one network thread around a single curl multi handle. The calling thread
 * builds the exchange and puts it in a locked queue; the network thread moves it to its running
 * list, drives it, and drops it when done. The caller's request and the exchange share one
 * transfer, through which the outcome comes back. The running list needs no lock, as the loop
 * alone works on it.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <climits>
#include <thread>
#include <utility>

#include "engine/platform/HttpExchange.h"

namespace engine {

/// The network thread.
class Http::Worker {
public:
    Worker() {
        if (!mMulti) throw std::runtime_error("The HTTP client cannot be started");
        mThread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // The flag must be set before the wake-up, or the thread could look at it too early and go
        // back to sleep.
        mShouldStop = true;
        curl_multi_wakeup(mMulti.get());
        mThread.join();
    }

    void Add(std::unique_ptr<HttpExchange> exchange) {
        const std::lock_guard lock(mMutex);
        mNew.push_back(std::move(exchange));
        curl_multi_wakeup(mMulti.get());
    }

private:
    using Exchanges = std::vector<std::unique_ptr<HttpExchange>>;

    void Run() {
        // How soon a stalled or aborted exchange is noticed when nothing else stirs.
        constexpr int kCheckMilliseconds = 50;
        while (!mShouldStop) {
            StartNew();
            Advance();
            // Dropping comes after Advance, which still looks up finished exchanges in the running
            // list.
            DropDone();
            // With nothing running it sleeps until woken. A wake-up sent before the poll begins is
            // kept by curl and ends it at once, so an exchange queued just after StartNew is not
            // left waiting.
            curl_multi_poll(mMulti.get(), nullptr, 0, mRunning.empty() ? INT_MAX : kCheckMilliseconds, nullptr);
        }
        // Easy handles must leave the multi handle before either is cleaned up.
        for (const auto& exchange : mRunning) curl_multi_remove_handle(mMulti.get(), exchange->Handle());
    }

    void StartNew() {
        const std::lock_guard lock(mMutex);
        for (auto& exchange : std::exchange(mNew, {})) {
            if (exchange->IsDone() || curl_multi_add_handle(mMulti.get(), exchange->Handle()) != CURLM_OK) continue;
            mRunning.push_back(std::move(exchange));
        }
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(mMulti.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &count)) {
            (*std::ranges::find(mRunning, message->easy_handle, &HttpExchange::Handle))->Finish(message->data.result);
        }
    }

    void DropDone() {
        std::erase_if(mRunning, [this](const auto& exchange) {
            exchange->FailIfStalled();
            if (!exchange->IsDone()) return false;
            curl_multi_remove_handle(mMulti.get(), exchange->Handle());
            return true;
        });
    }

    // Declared first and so destroyed last, after the exchanges whose handles were added to it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
    Exchanges mRunning;
    std::mutex mMutex;
    Exchanges mNew;
    std::atomic<bool> mShouldStop = false;
    std::thread mThread;
};

Http::Http(std::filesystem::path authorities) : mAuthorities(std::move(authorities)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    mWorker = std::make_unique<Worker>();
}

Http::~Http() {
    // The worker must be gone before curl's global state is, just as it is made after it.
    mWorker.reset();
    curl_global_cleanup();
}

HttpRequest Http::Get(std::string_view url, const HttpOptions& options) {
    return Start(url, std::nullopt, options);
}

HttpRequest Http::Put(std::string_view url, sulo::Bytes body, const HttpOptions& options) {
    return Start(url, std::move(body), options);
}

HttpRequest Http::Start(std::string_view url, std::optional<sulo::Bytes> body, const HttpOptions& options) {
    const auto transfer = std::make_shared<HttpTransfer>(options);
    try {
        const auto parsed = Url::Parse(url);
        if (!parsed) throw std::runtime_error("The address is not a valid http or https address");
        mWorker->Add(std::make_unique<HttpExchange>(transfer, *parsed, std::move(body), options, mAuthorities));
    } catch (const std::runtime_error& error) {
        // A bad address, a refused header or a refused option ends up in the transfer, so the
        // caller gets a request either way.
        transfer->Fail(error.what());
    }
    return HttpRequest(transfer);
}

}  // namespace engine
