/*
 * Runs one login or registration from the typed form to a stored account. A start method takes the
 * time factor, builds the body and sends it; the caller then polls until the reply is judged. A
 * refusal before sending ends in the same Failed result as a failed request, so callers have one
 * path for errors.
 */
#include "gameCore/app/AccountExchange.h"

#include "engine/platform/Http.h"
#include "gameCore/app/AppConfig.h"
#include "gameCore/app/ConfigsLoader.h"
#include "gameCore/app/LoginDataCache.h"
#include "sulo.CoreModule/Error.h"
#include "sulo.CoreModule/Format.h"

namespace game {

namespace {

constexpr std::string_view kUnguardedAddress =
    "Nothing was sent: the account server's address {0} is neither HTTPS nor on this machine, and plain HTTP is not "
    "allowed.";

std::optional<std::string_view> ConfigChecksum() {
    // The returned view points into the loader's own string, so it is for immediate use while the
    // body is built.
    const auto& checksum = ConfigsLoader::Instance().configBinMD5;
    return checksum ? std::optional<std::string_view>(*checksum) : std::nullopt;
}

}  // namespace

AccountExchange AccountExchange::StartLogin(std::string_view username, std::string_view password) {
    // The factor is taken once and kept, because the body and the later verification code must
    // carry the same value.
    AccountExchange exchange(std::string(username), AccountEncrypt::TimeFactor());
    // A field too long for its length byte ends as a failed exchange with a message, not as an
    // exception in the caller.
    try {
        exchange.Send(AccountEncrypt::EncryptLogin(exchange.mTimeFact, username, password, ConfigChecksum()));
    } catch (const sulo::Error& refused) {
        exchange.Refuse(refused.what());
    }
    return exchange;
}

AccountExchange AccountExchange::StartRegister(const RegisterData& data) {
    AccountExchange exchange(data.username, AccountEncrypt::TimeFactor());
    try {
        exchange.Send(AccountEncrypt::EncryptRegister(exchange.mTimeFact, data, ConfigChecksum()));
    } catch (const sulo::Error& refused) {
        exchange.Refuse(refused.what());
    }
    return exchange;
}

AccountExchange::Result AccountExchange::Poll() {
    // A refused or already decided exchange returns its stored result here, so the reply is judged
    // and the login stored only once.
    if (mResult != Result::Waiting || !mRequest || !mRequest->IsDone()) return mResult;
    mResult = Decide();
    // Decide reads the request, so it can be released only afterwards.
    mRequest.reset();
    return mResult;
}

void AccountExchange::Send(sulo::Bytes body) {
    const AppConfig& config = AppConfig::Instance();
    // The body holds the password's digest, or the password itself with the phone and identity numbers.
    if (!config.IsGuardedAddress(config.LoginAddr)) {
        Refuse(sulo::Format(kUnguardedAddress, config.LoginAddr));
        return;
    }
    mRequest.emplace(engine::Http::Instance().Put(config.LoginAddr, std::move(body), {.timeout = kTimeoutSeconds}));
}

void AccountExchange::Refuse(std::string why) {
    mResult = Result::Failed;
    mErrorText = std::move(why);
}

AccountExchange::Result AccountExchange::Decide() {
    if (mRequest->HasFailed()) {
        mErrorText = mRequest->ErrorText();
        return Result::Failed;
    }
    auto response = LoginResponse::FromJson(mRequest->Text());
    if (!response) return Result::Unreadable;
    // A reply can be well formed and still carry the server's refusal; it must not reach the login
    // cache.
    if (!response->error.empty()) {
        mErrorText = response->error;
        return Result::Failed;
    }
    // Both values come from this exchange and replace whatever the reply held; they must be set
    // before the response is moved away.
    response->userId = mUsername;
    response->verificationCode = mTimeFact;
    LoginDataCache::Instance().SetLoginedData(std::move(*response));
    return Result::Succeeded;
}

}  // namespace game
