/*
 * Answers version checks, registrations and sign-ins, and hands out tickets from the login book.
 * Account decodes the packed body and branches on its kind; a sign-in goes on to SignIn, which
 * tests the lockout, then the account, then the digest. There a refusal of a readable request
 * travels with status 200 and a filled `error`, while Channel refuses with 400. The failure counts
 * are the only state that this class changes in itself; they live in memory under mFailuresMutex.
 */
#include "sandbox/AccountService.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include "sandbox/AccountBody.h"
#include "sandbox/LoginSession.h"
#include "sandbox/ServerList.h"
#include "sulo.CoreModule/Logger.h"
#include "sulo.CoreModule/Unicode.h"

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr std::string_view kJson = "application/json";
constexpr std::string_view kText = "text/plain; charset=utf-8";

// Shown to the player as they are.
constexpr std::string_view kWrongLogin = "Wrong account name or password.";
constexpr std::string_view kNameTaken = "That account name is taken.";
constexpr std::string_view kBadName = "An account name has 1 to 32 characters, without spaces.";
constexpr std::string_view kBadPassword = "A password has 1 to 64 characters.";
constexpr std::string_view kBadForm = "The registration form could not be read.";
constexpr std::string_view kBadRequestText = "The request could not be read.";
constexpr std::string_view kLockedOut = "Too many wrong passwords. Try again in a few minutes.";

HttpAnswer Refusal(std::string_view error) {
    return {200, std::string(kJson), nlohmann::json{{"error", error}}.dump()};
}

// An empty `error` marks success; the client gets it in the same member that Refusal fills.
HttpAnswer Welcome(const std::string& userId, const std::string& token) {
    return {200, std::string(kJson), nlohmann::json{{"error", ""}, {"userId", userId}, {"token", token}}.dump()};
}

bool IsAccountName(std::string_view name) {
    // The limit counts characters, not bytes: 32 Chinese characters take 96 bytes in UTF-8 and
    // still pass. U+3000 is the wide space of East Asian text, refused like the ordinary one.
    const std::u32string characters = sulo::ToUtf32(name);
    if (characters.empty() || characters.size() > AccountService::kMaxNameLength) return false;
    return std::ranges::none_of(characters, [](char32_t c) {
        return c == U' ' || c == U'\u3000' || sulo::IsControlCharacter(c) || sulo::IsFormatCharacter(c) ||
               c == sulo::kReplacementCharacter;
    });
}

// Unlike a name, a password may hold spaces and control characters.
bool IsPassword(std::string_view password) {
    const std::u32string characters = sulo::ToUtf32(password);
    return !characters.empty() && characters.size() <= AccountService::kMaxPasswordLength &&
           std::ranges::find(characters, sulo::kReplacementCharacter) == characters.end();
}

/// A text member of the form; absent members are empty, other kinds make the form unreadable.
std::optional<std::string> FormText(const nlohmann::json& form, const char* name) {
    const auto member = form.find(name);
    if (member == form.end()) return std::string();
    if (!member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace

HttpAnswer AccountService::Account(sulo::ByteView body) {
    const auto request = ReadAccountBody(body);
    if (!request) return {kBadRequest, std::string(kText), std::string(kBadRequestText)};

    if (const auto* check = std::get_if<CheckBody>(&*request)) {
        // Versions compare number by number, so a client at 1.9 is offered 1.10, and one at 1.2 is
        // offered 1.2.0. A client at the offered version or above gets the server list. The offer
        // is plain text and the list is JSON.
        if (mOptions.offerUpdate && check->tag.version < *ParseVersion(*mOptions.offerUpdate)) {
            return {200, std::string(kText), *mOptions.offerUpdate};
        }
        return {200, std::string(kJson), ServerList::Json(mLoginPort)};
    }

    if (const auto* login = std::get_if<LoginBody>(&*request)) return SignIn(*login);

    const auto& registration = std::get<RegisterBody>(*request);
    // With `false` as the last argument a syntax error gives a discarded value instead of an
    // exception, and the is_object test below catches that too.
    const auto form = nlohmann::json::parse(registration.text, nullptr, false);
    if (!form.is_object()) return Refusal(kBadForm);
    const auto name = FormText(form, "username");
    const auto password = FormText(form, "password");
    const auto phone = FormText(form, "phone");
    const auto identity = FormText(form, "identity");
    // Only a member of the wrong kind fails here. A missing name or password is an empty text and
    // is refused by the next two tests; a missing phone or identity is let through.
    if (!name || !password || !phone || !identity) return Refusal(kBadForm);
    if (!IsAccountName(*name)) return Refusal(kBadName);
    if (!IsPassword(*password)) return Refusal(kBadPassword);

    // The password is sealed, not hashed, because SignIn must unseal it to compute the digest for
    // each time factor. The 0 after the name is the channel under which SignIn looks the account
    // up. No lookup comes first: the insert itself tells whether the name is free.
    const auto id = mStore.AddAccount({0, *name, 0, mVault.Seal(*password, *name)}, *phone, *identity);
    if (!id) return Refusal(kNameTaken);
    sulo::Logger::Debug("account server: registered {0}", *name);
    return Welcome(*name, mBook.IssueTicket({*id, *name, std::to_string(registration.timeFactor), false}));
}

HttpAnswer AccountService::SignIn(const LoginBody& login) {
    // Tested before the password, so during a lockout even the right one is refused. Such an
    // attempt does not reach CountFailure and so does not prolong the lockout.
    if (IsLockedOut(login.userName)) {
        sulo::Logger::Warn("account server: {0} is locked out for a while", login.userName);
        return Refusal(kLockedOut);
    }
    const auto account = mStore.FindAccount(login.userName, 0);
    // Unsealing takes the name as it is stored, the one given to Seal at registration.
    const auto password = account ? mVault.Unseal(account->sealedPassword, account->name) : std::nullopt;
    // An unknown name, a seal that does not open and a wrong digest all end in the same refusal
    // text. CRYPTO_memcmp takes the same time wherever the first difference lies.
    const bool isRight = password && CRYPTO_memcmp(PasswordDigest(*password, login.timeFactor).data(),
                                                   login.digest.data(), login.digest.size()) == 0;
    if (!isRight) {
        sulo::Logger::Warn("account server: refused the sign-in of {0}", login.userName);
        CountFailure(login.userName);
        return Refusal(kWrongLogin);
    }
    {
        // A good sign-in clears the count, so only failures in a row add up. The block releases
        // the lock before the ticket is issued.
        const std::lock_guard lock(mFailuresMutex);
        mFailures.erase(login.userName);
    }
    sulo::Logger::Debug("account server: {0} signed in", login.userName);
    return Welcome(login.userName,
                   mBook.IssueTicket({account->id, login.userName, std::to_string(login.timeFactor), false}));
}

bool AccountService::IsLockedOut(const std::string& name) {
    const std::lock_guard lock(mFailuresMutex);
    const auto entry = mFailures.find(name);
    // The time runs from the last counted failure: a tenth one at 12:00 keeps the name shut until
    // 12:05.
    return entry != mFailures.end() && entry->second.count >= kMaxFailures &&
           LoginBook::Clock::now() - entry->second.last < kLockout;
}

void AccountService::CountFailure(const std::string& name) {
    const std::lock_guard lock(mFailuresMutex);
    const auto now = LoginBook::Clock::now();
    // Names whose failures are old are forgotten, so that guessing at many names cannot fill the memory.
    std::erase_if(mFailures, [now](const auto& entry) { return now - entry.second.last >= kLockout; });
    // This has to follow the sweep. An expired count of 10 is gone by now and the new failure
    // counts as 1; had it been kept, it would become 11 and lock the name again at once.
    Failures& failures = mFailures[name];
    ++failures.count;
    failures.last = now;
}

HttpAnswer AccountService::Channel(std::string_view body) {
    const auto request = nlohmann::json::parse(body, nullptr, false);
    const auto user = request.is_object() ? FormText(request, "user") : std::nullopt;
    // A missing `user` comes back as an empty text, which IsAccountName refuses. Only the body of
    // the Refusal is used, since the status here is 400.
    if (!user || !IsAccountName(*user)) return {kBadRequest, std::string(kJson), Refusal(kBadName).body};

    auto account = mStore.FindAccount(*user, LoginSession::kChannelId);
    if (!account) {
        // A second request for the same new user may have come first; then this insert fails and the find succeeds.
        mStore.AddAccount({0, *user, LoginSession::kChannelId, {}}, "", "");
        account = mStore.FindAccount(*user, LoginSession::kChannelId);
    }
    if (!account) return {kBadRequest, std::string(kJson), Refusal(kNameTaken).body};
    sulo::Logger::Debug("account server: {0} signed in through the channel", *user);
    // A channel login carries no verification code, so the client shows 0.
    return {200, std::string(kJson),
            nlohmann::json{{"userId", *user}, {"token", mBook.IssueTicket({account->id, *user, "0", true})}}.dump()};
}

}  // namespace sandbox
