#pragma once

#include <optional>

#include "engine/base/Service.h"
#include "engine/platform/HttpRequest.h"

namespace engine {

/// Starts web requests, which a thread of its own carries out; those still running end with it.
///
/// Only http and https are spoken and certificates are verified. A redirect never leads from https to http, nor from
/// this machine to plain http elsewhere. The user's proxy is used, except for this machine. A request that cannot even
/// be started is done at once, with a network error.
class Http : public Service<Http> {
public:
    /// `authorities` is a PEM file of the certificates to trust in place of the system's bundle.
    explicit Http(std::filesystem::path authorities = {});
    ~Http() override;

    HttpRequest Get(std::string_view url, const HttpOptions& options = {});
    HttpRequest Put(std::string_view url, sulo::Bytes body, const HttpOptions& options = {});

private:
    class Worker;

    HttpRequest Start(std::string_view url, std::optional<sulo::Bytes> body, const HttpOptions& options);

    std::filesystem::path mAuthorities;
    std::unique_ptr<Worker> mWorker;
};

}  // namespace engine
