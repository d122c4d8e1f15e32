/*
 * Sets up one curl transfer and reports its progress and outcome to the shared HttpTransfer. The
 * constructor fixes all options; after that curl calls back for each socket, hop, header and piece
 * of body, and each callback finds its exchange through the pointer given along. Those hops and
 * pieces also refresh the time of the last sign of life, against which FailIfStalled measures
 * silence. Redirects are judged twice, when a socket is opened and again before the request is
 * sent. The exchange must stay at its address while the transfer runs, as curl holds pointers into
 * it.
 */
#include "engine/platform/HttpExchange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <sys/socket.h>

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr double kLongestTimeout = 86400;
constexpr std::string_view kUnsafeRedirect = "The server redirected to an address that is not secure";

/// The user's own list, and this machine.
std::string HostsWithoutProxy() {
    // The lower-case name wins, even when it is set but empty.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

bool IsSafeRedirect(const Url& from, const Url& to) {
    if (to.IsHttps()) return true;
    // From https, plain http is always refused. From http on this machine it may only stay on this
    // machine; from http elsewhere it may go on to any http address.
    return !from.IsHttps() && (to.IsLoopback() || !from.IsLoopback());
}

}  // namespace

HttpExchange::HttpExchange(std::shared_ptr<HttpTransfer> transfer, Url url, std::optional<sulo::Bytes> body,
                           const HttpOptions& options, const std::filesystem::path& authorities)
    : mTransfer(std::move(transfer)),
      mUrl(std::move(url)),
      mBody(std::move(body)),
      mStallTimeout(options.stallTimeout) {
    Set(CURLOPT_URL, mUrl.Text().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl copies text options, so this temporary string may go at once. The header list and the
    // error buffer are not copied.
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // What a redirect may not reach is refused before anything connects to it: from HTTPS by the protocol, from
    // loopback by the socket's opening.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, mUrl.IsHttps() ? "https" : "http,https");
    Set(CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
    Set(CURLOPT_OPENSOCKETDATA, this);
    if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
    if (options.timeout > 0) {
        // Rounded up, because 0 would mean no limit to curl: 0.0004 seconds gives 1 millisecond.
        // The cap gives 86400000 at most, which fits a 32-bit long.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(std::min(options.timeout, kLongestTimeout) * 1000)));
    }
    // Curl must not use signals for its timeouts in a program with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, mErrorText.data());

    Set(CURLOPT_PREREQFUNCTION, OnHop);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, OnReceive);
    Set(CURLOPT_WRITEDATA, this);

    for (const auto& header : options.headers) AddHeader(header.name + ": " + header.value);
    if (mBody) SetUpUpload();
    // Comes last, since the first header added creates the list and an upload adds one of its own.
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
}

void HttpExchange::FailIfStalled() {
    // A timeout of 0 or less switches the check off.
    if (mStallTimeout.count() > 0 && SteadyClock::now() - mLastSignOfLife > mStallTimeout) {
        mTransfer->Fail("The server has stopped answering");
    }
}

void HttpExchange::Finish(CURLcode code) {
    // The first address is always of a protocol that may be taken, so only a redirect can be of one that may not.
    long redirects = 0;
    if (code == CURLE_UNSUPPORTED_PROTOCOL &&
        curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_COUNT, &redirects) == CURLE_OK && redirects > 0) {
        mTransfer->Fail(std::string(kUnsafeRedirect));
        return;
    }
    if (code != CURLE_OK) {
        // The buffer has the more precise text, but curl does not fill it for every failure; then
        // the general text for the code serves.
        mTransfer->Fail(mErrorText.front() ? mErrorText.data() : curl_easy_strerror(code));
        return;
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // Any status the server gives completes the transfer, a 404 included; only a failed exchange
    // is an error here.
    mTransfer->Complete(static_cast<int>(status));
}

template <class Value>
void HttpExchange::Set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(Handle(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

void HttpExchange::AddHeader(const std::string& line) {
    // A line break would end this header and start another one.
    if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("A header holds a line break");
    mHeaders.reset(curl_slist_append(mHeaders.release(), line.c_str()));
}

void HttpExchange::SetUpUpload() {
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mBody->size()));
    Set(CURLOPT_READFUNCTION, OnSend);
    Set(CURLOPT_READDATA, this);
    // Curl may have to send the body again from its start, after a redirect or on a connection
    // that was lost.
    Set(CURLOPT_SEEKFUNCTION, OnRewind);
    Set(CURLOPT_SEEKDATA, this);
    // Without this the body waits a round trip for the server's leave.
    AddHeader("Expect:");
}

curl_socket_t HttpExchange::OnOpenSocket(void* exchange, curlsocktype /*purpose*/, curl_sockaddr* address) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    // The address at hand may be a proxy's, so the check goes by the URL that curl is now
    // fetching. Without a socket curl gives up before it connects.
    if (!self.NextSafeUrl()) return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

std::optional<Url> HttpExchange::NextSafeUrl() {
    const char* text = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &text);
    auto next = Url::Parse(text ? text : "");
    // The first connection passes too: there both addresses are the same, and the rule allows each
    // kind to lead to itself.
    if (next && IsSafeRedirect(mUrl, *next)) return next;
    mTransfer->Fail(std::string(kUnsafeRedirect));
    return std::nullopt;
}

int HttpExchange::OnHop(void* exchange, char* /*peer*/, char* /*local*/, int /*peerPort*/, int /*localPort*/) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    // A connection that an earlier hop left open is taken again without a new socket.
    const auto next = self.NextSafeUrl();
    if (!next) return CURL_PREREQFUNC_ABORT;
    // The next redirect is judged from here, not from the first address. After a step from http to
    // https, a further one to http is refused, although the protocols set at the start would allow
    // it.
    self.mUrl = *next;
    self.mLastSignOfLife = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
}

std::size_t HttpExchange::OnHeader(char* /*data*/, std::size_t size, std::size_t count, void* exchange) {
    static_cast<HttpExchange*>(exchange)->mLastSignOfLife = SteadyClock::now();
    // Any other count would make curl abort the transfer.
    return size * count;
}

std::size_t HttpExchange::OnReceive(char* data, std::size_t size, std::size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    curl_off_t announced = 0;
    curl_easy_getinfo(self.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Curl gives -1 for a length that the server did not announce, which is passed on as 0. When
    // the transfer declines the data, the error code below stops the exchange.
    const bool isTaken =
        self.mTransfer->Receive(sulo::AsBytes({data, size * count}), std::max<curl_off_t>(announced, 0));
    self.mLastSignOfLife = SteadyClock::now();
    return isTaken ? size * count : CURL_WRITEFUNC_ERROR;
}

std::size_t HttpExchange::OnSend(char* data, std::size_t size, std::size_t count, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    const sulo::ByteView rest = sulo::ByteView(*self.mBody).subspan(self.mSentBytes);
    // A body of 100000 bytes with room for 65536 goes out as 65536 and then 34464. Once nothing is
    // left the result is 0, which tells curl that the body has ended.
    const sulo::ByteView piece = rest.first(std::min(rest.size(), size * count));
    std::ranges::copy(sulo::AsText(piece), data);
    self.mSentBytes += piece.size();
    self.mLastSignOfLife = SteadyClock::now();
    return piece.size();
}

int HttpExchange::OnRewind(void* exchange, curl_off_t offset, int origin) {
    // Only a return to the very beginning is supported; for other positions curl is told to find
    // another way.
    if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
    static_cast<HttpExchange*>(exchange)->mSentBytes = 0;
    return CURL_SEEKFUNC_OK;
}

}  // namespace engine
