#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"
#include "gameCore/app/AccountEncrypt.h"

namespace game {

/// One login or registration at the account server: the PUT of its body to the application configuration's
/// LoginAddr, and the reading of the reply. On success the account becomes the current login in LoginDataCache, under
/// the typed account name and with the request's time factor as its verification code. Dropping it abandons the
/// request. Main thread; the waiting indicator and the boxes are the caller's.
class AccountExchange {
public:
    enum class Result {
        Waiting,
        Succeeded,
        /// ErrorText says why, fit to be shown: the HTTP client's words, the server's, or why the form was refused.
        Failed,
        /// The reply was no account; the log says so.
        Unreadable,
    };

    static constexpr double kTimeoutSeconds = 10;

    static AccountExchange StartLogin(std::string_view username, std::string_view password);
    static AccountExchange StartRegister(const RegisterData& data);

    bool IsDone() const { return mResult != Result::Waiting || !mRequest || mRequest->IsDone(); }
    /// Waiting until the reply is in; then the outcome, decided once.
    Result Poll();
    const std::string& ErrorText() const { return mErrorText; }

private:
    AccountExchange(std::string username, std::int64_t timeFact)
        : mUsername(std::move(username)), mTimeFact(timeFact) {}

    void Send(sulo::Bytes body);
    void Refuse(std::string why);
    Result Decide();

    std::string mUsername;
    std::int64_t mTimeFact;
    std::optional<engine::HttpRequest> mRequest;
    Result mResult = Result::Waiting;
    std::string mErrorText;
};

}  // namespace game
