#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "sandbox/LoginBook.h"
#include "sandbox/PasswordVault.h"
#include "sandbox/SandboxOptions.h"
#include "sandbox/Store.h"
#include "sulo.CoreModule/Bytes.h"

namespace sandbox {

struct LoginBody;

/// What the account server answers: an HTTP status, the body's media type and the body.
struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// The account server's work: the version check, sign-in and registration with the client's packed bodies, and the
/// host's channel login. Sign-ins answer with a ticket for the login server. Any thread may call.
class AccountService {
public:
    static constexpr std::size_t kMaxNameLength = 32;
    static constexpr std::size_t kMaxPasswordLength = 64;
    /// After this many wrong passwords in a row, an account name takes no sign-in for a while.
    static constexpr int kMaxFailures = 10;
    static constexpr std::chrono::minutes kLockout{5};

    AccountService(Store& store, const PasswordVault& vault, LoginBook& book, const SandboxOptions& options,
                   std::uint16_t loginPort)
        : mStore(store), mVault(vault), mBook(book), mOptions(options), mLoginPort(loginPort) {}

    /// A request to the account address: "C", "L" or "R".
    HttpAnswer Account(sulo::ByteView body);
    /// The channel login of the stand-in host: {"user": NAME}.
    HttpAnswer Channel(std::string_view body);

private:
    /// The wrong passwords given for one name since its last good one.
    struct Failures {
        int count = 0;
        LoginBook::Clock::time_point last;
    };

    HttpAnswer SignIn(const LoginBody& login);
    bool IsLockedOut(const std::string& name);
    void CountFailure(const std::string& name);

    Store& mStore;
    const PasswordVault& mVault;
    LoginBook& mBook;
    const SandboxOptions& mOptions;
    const std::uint16_t mLoginPort;
    std::mutex mFailuresMutex;
    std::map<std::string, Failures, std::less<>> mFailures;
};

}  // namespace sandbox
