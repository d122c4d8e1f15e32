/*
 * Parses an address with libcurl's own parser and notes whether it is https and whether its host
 * is this machine.
 */
#include "engine/platform/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    // Stays null when the address has no such part, which then reads as empty. The text is copied
    // before its owner frees it.
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    // c_str would end at the zero, and only the part before it would be judged.
    if (text.find('\0') != text.npos) return std::nullopt;
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;

    const std::string scheme = PartOf(parts.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    Url url;
    // The text as libcurl puts it together again, so that it matches the parts judged here.
    url.mText = PartOf(parts.get(), CURLUPART_URL);
    url.mIsHttps = scheme == "https";
    url.mIsLoopback = IsLoopbackHost(PartOf(parts.get(), CURLUPART_HOST));
    return url;
}

bool IsHttpsOrLoopback(std::string_view url) {
    const auto parsed = Url::Parse(url);
    return parsed && (parsed->IsHttps() || parsed->IsLoopback());
}

}  // namespace engine
