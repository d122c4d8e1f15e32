#pragma once

#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace test {

/// A web server on 127.0.0.1 that serves what the test sets up on `server` before it calls Start.
class LoopbackSite {
public:
    LoopbackSite() = default;
    ~LoopbackSite() {
        if (!mThread.joinable()) return;
        server.stop();
        mThread.join();
    }
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Start() {
        // One request a connection, so that stopping does not wait for idle ones.
        server.set_keep_alive_max_count(1);
        mRoot = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        mThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return mRoot;
    }

    httplib::Server server;

private:
    std::string mRoot;
    std::thread mThread;
};

}  // namespace test
