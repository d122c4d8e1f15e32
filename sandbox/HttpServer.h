#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace sandbox {

class AccountService;

/// The HTTP side on the loopback address: the account server at PUT /account and /channel, and the download tree
/// under /files/. A part that is not given answers 503. It serves on threads of its own until it is destroyed.
class HttpServer {
public:
    /// Listens at once; throws a SandboxError that names the port when it cannot.
    HttpServer(std::uint16_t port, AccountService* accounts, const std::optional<std::filesystem::path>& files);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const { return mPort; }

private:
    class Impl;
    std::unique_ptr<Impl> mImpl;
    std::uint16_t mPort = 0;
};

}  // namespace sandbox
