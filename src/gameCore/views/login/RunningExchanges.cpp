/*
 * Polls started exchanges without blocking and passes each result on once.
 */
#include "gameCore/views/login/RunningExchanges.h"

#include "gameCore/ui/Waitting.h"

namespace game {
void RunningExchanges::Start(AccountExchange exchange, Sent sent) {
    Waitting::Start(mWaitKey, Waitting::kLoginTimeOut);
    mRunning.push_back({std::move(exchange), std::move(sent)});
}

void RunningExchanges::Poll(const Answer& answer) {
    for (std::size_t index = 0; index < mRunning.size();) {
        const AccountExchange::Result result = mRunning[index].exchange.Poll();
        if (result == AccountExchange::Result::Waiting) {
            ++index;
            continue;
        }
        // The entry is moved out and erased before the answer runs, so the answer may start
        // another exchange. The index stays put: after erasing entry 1 of 3, the former entry 2 is
        // polled next.
        Running done = std::move(mRunning[index]);
        mRunning.erase(mRunning.begin() + static_cast<std::ptrdiff_t>(index));
        Waitting::End(mWaitKey);
        answer(result, done.exchange.ErrorText(), done.sent);
    }
}

}  // namespace game
