#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A well-formed http or https address, read just as a request would read it.
class Url {
public:
    /// Nothing for any other text.
    static std::optional<Url> Parse(std::string_view text);

    const std::string& Text() const { return mText; }
    bool IsHttps() const { return mIsHttps; }
    /// Its host is "localhost" or a loopback address.
    bool IsLoopback() const { return mIsLoopback; }

private:
    Url() = default;

    std::string mText;
    bool mIsHttps = false;
    bool mIsLoopback = false;
};

/// Whether nobody on the way can change what comes from this address: it is https, or on this machine.
/// A request to such an address follows redirects only to others of its kind.
bool IsHttpsOrLoopback(std::string_view url);

}  // namespace engine
