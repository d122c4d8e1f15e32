/*
 * Turns the account server's JSON reply into a LoginResponse, all or nothing. The two readers
 * return false only for a member of the wrong kind, and a single false discards the whole
 * response.
 */
#include "gameCore/app/LoginResponse.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace game {

namespace {

/// False when the member is there but of another kind.
bool ReadText(const nlohmann::json& reply, const char* name, std::string& field) {
    const auto found = reply.find(name);
    // Null counts as missing: a null "error" leaves the text empty, which means success.
    if (found == reply.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    field = found->get<std::string>();
    return true;
}

bool ReadNumber(const nlohmann::json& reply, const char* name, std::int64_t& field) {
    const auto found = reply.find(name);
    if (found == reply.end() || found->is_null()) return true;
    if (!found->is_number_integer()) return false;
    // Above 9223372036854775807 the signed read below would wrap to a negative number, so
    // 9223372036854775808 is refused.
    if (found->is_number_unsigned() &&
        found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    field = found->get<std::int64_t>();
    return true;
}

}  // namespace

std::optional<LoginResponse> LoginResponse::FromJson(std::string_view json) {
    const auto reply = nlohmann::json::parse(json, nullptr, false);
    // Also catches malformed text, since the discarded value that parsing then gives is no object.
    if (!reply.is_object()) {
        engine::Log::Error("The account server's reply is not a JSON object");
        return std::nullopt;
    }
    LoginResponse response;
    const bool isWellFormed = ReadText(reply, "error", response.error) && ReadText(reply, "userId", response.userId) &&
                              ReadText(reply, "token", response.token) &&
                              ReadNumber(reply, "verificationCode", response.verificationCode);
    if (!isWellFormed) {
        engine::Log::Error("The account server's reply has a member of the wrong kind");
        return std::nullopt;
    }
    return response;
}

}  // namespace game
