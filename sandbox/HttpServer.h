#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace sandbox {

class AccountService;
class ClientSteps;

/// The HTTP side on the loopback address: the account server at PUT /account and /channel, the download tree
/// under /files/, and a test's control at PUT /control. A part that is not given answers 503, the control 404. It
/// serves on threads of its own until it is destroyed.
class HttpServer {
public:
    /// The status and the JSON body that answer a control's body.
    using Control = std::function<std::pair<int, std::string>(const std::string& body)>;

    /// Listens at once; throws a SandboxError that names the port when it cannot. Each request is a step of the
    /// client's, when `steps` is given.
    HttpServer(std::uint16_t port, AccountService* accounts, const std::optional<std::filesystem::path>& files,
               Control control = {}, ClientSteps* steps = nullptr);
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
