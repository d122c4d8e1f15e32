#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gameCore/app/AccountExchange.h"

namespace game {

/// The account exchanges that a panel has started and that have not answered yet, each under the waiting indicator of
/// the panel's key. A second tap starts a second exchange; the first answer ends the wait for both.
class RunningExchanges {
public:
    /// The account name and password as they were sent, for the panel to remember.
    struct Sent {
        std::string username;
        std::string password;
    };
    using Answer = std::function<void(AccountExchange::Result result, const std::string& errorText, const Sent& sent)>;

    explicit RunningExchanges(std::string_view waitKey) : mWaitKey(waitKey) {}

    void Start(AccountExchange exchange, Sent sent);
    /// Hands each exchange that has answered to `answer`, and forgets it.
    void Poll(const Answer& answer);
    bool IsEmpty() const { return mRunning.empty(); }

private:
    struct Running {
        AccountExchange exchange;
        Sent sent;
    };

    std::string_view mWaitKey;
    std::vector<Running> mRunning;
};

}  // namespace game
