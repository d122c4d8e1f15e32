#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The account server's answer to a login or a registration, and afterwards the account of the current login.
struct LoginResponse {
    /// Members of other names are ignored, and a missing one leaves its field empty. Nothing when the text is not a
    /// JSON object or a member is of the wrong kind; the log then says so, without the text, which holds the token.
    static std::optional<LoginResponse> FromJson(std::string_view json);

    /// Success when empty. The server's own words, shown as they come.
    std::string error;
    /// Set to the typed account name once the exchange has succeeded.
    std::string userId;
    /// The ticket for the login server.
    std::string token;
    /// Set to the request's time factor once the exchange has succeeded; the login server gets it as decimal text.
    /// 0 after a channel login.
    std::int64_t verificationCode = 0;
    /// What a channel's own login leaves; never read from the reply.
    std::any thirdData;
};

}  // namespace game
