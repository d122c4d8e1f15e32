#include "sandbox/HttpServer.h"

#include <thread>

#include <boost/asio.hpp>
#include <httplib.h>

#include "sandbox/AccountService.h"
#include "sandbox/ClientSteps.h"
#include "sandbox/SandboxOptions.h"
#include "sulo.CoreModule/Logger.h"

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kUnavailable = 503;
constexpr int kInternalError = 500;
// The largest request a client makes is a registration: its form may take 65,535 bytes.
constexpr std::size_t kMaxBodySize = 70 * 1024;
constexpr std::size_t kCutBodySize = 1024;
constexpr time_t kReadTimeoutSeconds = 10;
// Every open connection holds a worker while it idles, and a client's downloads, its background updater and a second
// client's can together outnumber the library's few workers, so that a version check waits in the queue until it
// times out. Idle connections are let go soon, and there are workers to spare.
constexpr std::size_t kWorkers = 64;
constexpr time_t kKeepAliveSeconds = 1;

/// Why the port cannot be had, in the system's words.
std::string WhyNotListening(std::uint16_t port) {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io);
    boost::system::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    if (!probe.open(endpoint.protocol(), error)) {
        probe.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
        probe.bind(endpoint, error);
    }
    return error ? error.message() : "it cannot be bound";
}

void Unavailable(httplib::Response& response, const char* what) {
    response.status = kUnavailable;
    response.set_content(std::string("The ") + what + " is down.", "text/plain");
}

}  // namespace

class HttpServer::Impl {
public:
    httplib::Server server;
    std::thread thread;
};

HttpServer::HttpServer(std::uint16_t port, AccountService* accounts, const std::optional<std::filesystem::path>& files,
                       Control control, ClientSteps* steps)
    : mImpl(std::make_unique<Impl>()) {
    httplib::Server& server = mImpl->server;
    // The library's own options share the port with any other server that asks, so a second sandbox would never
    // notice the first.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    server.set_payload_max_length(kMaxBodySize);
    server.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                sulo::Logger::Error("account server: {0} failed: {1}", request.path, e.what());
            } catch (...) {
                sulo::Logger::Error("account server: {0} failed", request.path);
            }
            response.status = kInternalError;
            response.set_content("The server failed.", "text/plain");
        });
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_timeout(kKeepAliveSeconds);

    if (steps) {
        server.set_pre_routing_handler([steps](const httplib::Request& request, httplib::Response& response) {
            if (!steps->Take(request.method + ' ' + request.path)) return httplib::Server::HandlerResponse::Unhandled;
            // The head promises a body that never comes: the connection ends where the answer should be.
            response.set_content_provider(kCutBodySize, "application/octet-stream",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return httplib::Server::HandlerResponse::Handled;
        });
    }
    server.Put("/account", [accounts](const httplib::Request& request, httplib::Response& response) {
        if (!accounts) return Unavailable(response, "account server");
        const HttpAnswer answer = accounts->Account(sulo::AsBytes(request.body));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
    server.Put("/channel", [accounts](const httplib::Request& request, httplib::Response& response) {
        if (!accounts) return Unavailable(response, "account server");
        const HttpAnswer answer = accounts->Channel(request.body);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    });
    if (control) {
        server.Put("/control",
                   [control = std::move(control)](const httplib::Request& request, httplib::Response& response) {
                       const auto [status, body] = control(request.body);
                       response.status = status;
                       response.set_content(body, "application/json");
                   });
    }
    if (files && server.set_mount_point("/files/", files->string())) {
        sulo::Logger::Debug("download server: serves {0}", files->string());
    } else {
        if (files) sulo::Logger::Warn("download server: the folder {0} is missing", files->string());
        server.Get("/files/.*", [](const httplib::Request&, httplib::Response& response) {
            Unavailable(response, "download server");
        });
    }

    const int bound = port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        throw SandboxError("cannot listen for HTTP on 127.0.0.1:" + std::to_string(port) + ": " +
                           WhyNotListening(port));
    }
    mPort = static_cast<std::uint16_t>(bound);
    mImpl->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the loop runs would be lost.
    while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    mImpl->server.stop();
    mImpl->thread.join();
}

}  // namespace sandbox
