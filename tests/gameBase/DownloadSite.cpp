/*
 * Runs an HTTP server on a loopback port in its own thread and answers requests below /files/ from
 * a folder, spoiling the replies it was told to spoil. The handler counts the request and copies
 * the fault under the mutex, then reads the file without the lock and passes the bytes to Serve.
 * Held replies watch an atomic flag instead of the mutex, so a test can release them at any time.
 */
#include "gameBase/DownloadSite.h"

#include <httplib.h>

#include "sulo.CoreModule/Files.h"

namespace gamebase {
namespace {

// The content provider runs after this function has returned. It therefore shares ownership of the
// body, and `isHolding` must outlive the reply.
void Serve(sulo::Bytes content, Fault fault, const std::atomic<bool>* isHolding, httplib::Response& response) {
    switch (fault) {
        case Fault::WrongBytes:
            // Flipping all bits of the middle byte is sure to change it, while the length stays
            // right.
            if (!content.empty()) content[content.size() / 2] ^= 0xFF;
            break;
        case Fault::Short:
            // The announced length is that of the shortened body, so the transfer itself looks
            // complete.
            if (!content.empty()) content.pop_back();
            break;
        case Fault::CutOff:
        case Fault::Hold: {
            const auto body = std::make_shared<sulo::Bytes>(std::move(content));
            const std::size_t half = body->size() / 2;
            response.set_content_provider(
                body->size(), "application/octet-stream",
                [isHolding, body, half, fault](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The provider is called again with the offset reached so far: a body of 10
                    // bytes gets 5 at offset 0, and the next call comes with offset 5.
                    if (offset == 0) return sink.write(reinterpret_cast<const char*>(body->data()), half);
                    if (fault == Fault::CutOff) return false;
                    while (*isHolding) {
                        if (!sink.is_writable()) return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    return sink.write(reinterpret_cast<const char*>(body->data()) + offset, body->size() - offset);
                });
            // The content has been moved away, so the common reply below must not run.
            return;
        }
        default: break;
    }
    response.set_content(std::string(sulo::AsText(content)), "application/octet-stream");
}

}  // namespace

std::string_view ToString(Fault fault) {
    // The order must match the enum, whose value is the index; a value outside it throws.
    constexpr std::array<std::string_view, 6> kNames{"none", "missing", "cut off", "hold", "wrong bytes", "short"};
    return kNames.at(static_cast<std::size_t>(fault));
}

DownloadSite::DownloadSite(std::filesystem::path folder)
    : mFolder(std::move(folder)), mServer(std::make_unique<httplib::Server>()) {
    mServer->Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        Fault fault = Fault::None;
        {
            const std::lock_guard lock(mMutex);
            // The first request for a name creates its record, without a fault, even if there is
            // no such file.
            File& file = mFiles[name];
            ++file.served;
            fault = file.fault;
        }
        const std::filesystem::path path = mFolder / name;
        if (fault == Fault::Missing || name.find("..") != std::string::npos ||
            !std::filesystem::is_regular_file(path)) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        Serve(sulo::ReadFile(path), fault, &mIsHolding, response);
    });
    // With one request per connection, no idle connection keeps a worker waiting.
    mServer->set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, so the root is complete once the
    // constructor returns.
    mRoot = "http://127.0.0.1:" + std::to_string(mServer->bind_to_any_port("127.0.0.1")) + "/files";
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    while (!mServer->is_running()) std::this_thread::yield();
}

DownloadSite::~DownloadSite() {
    // Held replies must be let go first: their workers loop on this flag, and the join waits for
    // the server to wind down.
    mIsHolding = false;
    mServer->stop();
    mThread.join();
}

void DownloadSite::SetFault(const std::string& name, Fault fault) {
    const std::lock_guard lock(mMutex);
    mFiles[name].fault = fault;
    // One flag serves all held files, so they are released together.
    if (fault == Fault::Hold) mIsHolding = true;
}

void DownloadSite::ClearFaults() {
    const std::lock_guard lock(mMutex);
    for (auto& [name, file] : mFiles) file.fault = Fault::None;
    mIsHolding = false;
}

int DownloadSite::Served(const std::string& name) const {
    const std::lock_guard lock(mMutex);
    // Looking up with find leaves no record behind for a name nobody requested.
    const auto found = mFiles.find(name);
    return found == mFiles.end() ? 0 : found->second.served;
}

int DownloadSite::ServedInAll() const {
    const std::lock_guard lock(mMutex);
    int served = 0;
    for (const auto& [name, file] : mFiles) served += file.served;
    return served;
}

}  // namespace gamebase
