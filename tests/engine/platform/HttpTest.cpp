/*
 * Runs Http against real servers on loopback, plain and encrypted, that answer from threads of
 * their own. Site offers pages that echo, redirect, break off or hold back half of a body, and
 * counts what it served and how often a client hung up. Listener only shows whether a connection
 * was attempted. The tests start transfers, wait for them with or without frames, and compare the
 * outcome with the server's counts. The last test checks the URL rule alone.
 */
#include <csignal>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Http.h"
#include "engine/platform/Url.h"
#include "engine/support/WorldTest.h"
#include "sulo.CoreModule/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// A self-signed certificate for 127.0.0.1.
struct Certificate {
    Certificate() {
        X509_set_version(x509.get(), X509_VERSION_3);
        // Valid from an hour ago until an hour ahead, so the certificate is made anew in each run.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, sulo::AsBytes("test").data(), -1, -1, 0);
        // Issuer and subject are the same, which makes it self-signed: it is trusted only if it is
        // itself in the trusted file.
        X509_set_issuer_name(x509.get(), name);
        // Names the numeric address alone, so the same server reached as localhost does not match.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(x509.get(), address, -1);
        // X509_add_ext has added a copy, so this one is still ours to free.
        X509_EXTENSION_free(address);
        // The signature covers the fields above, so it has to come last.
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    void Save(const std::filesystem::path& path) const {
        // BIO_free also closes the file, so it is complete when Save returns.
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), x509.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

std::string Letters(std::size_t count) {
    std::string letters(count, ' ');
    // 251 is prime, so the pattern never lines up with blocks of a power of two, and a lost or
    // repeated block shows. The bytes include zero: Letters(3) is 0, 1, 2.
    for (std::size_t i = 0; i < count; ++i) letters[i] = static_cast<char>(i % 251);
    return letters;
}

/// A web server on loopback.
class Site {
public:
    static constexpr std::size_t kHalf = 50000;

    Site() : Site(std::make_unique<httplib::Server>(), "http") {}
    explicit Site(const Certificate& certificate)
        : Site(std::make_unique<httplib::SSLServer>(certificate.x509.get(), certificate.key.get()), "https") {}

    ~Site() {
        // A handler still holding back its second half would keep the server thread from ending,
        // and the join would wait for it.
        SendSecondHalves();
        mServer->stop();
        mThread.join();
    }

    std::string operator/(const std::string& path) const { return mRoot + "/" + path; }
    // There is no way back: a test that needs a half-done transfer has to get it before calling
    // this.
    void SendSecondHalves() { mIsHolding = false; }

    /// The requests for letters that it has served.
    std::atomic<int> served = 0;
    std::atomic<int> hangUps = 0;

private:
    Site(std::unique_ptr<httplib::Server> server, const std::string& scheme) : mServer(std::move(server)) {
        // The pages and the port must be settled before the thread starts to serve. The
        // constructor then waits until the server runs, so a test can connect at once and the
        // destructor's stop finds a running server.
        AddPages();
        // One request per connection, so no idle connection is kept open between requests.
        mServer->set_keep_alive_max_count(1);
        mRoot = scheme + "://127.0.0.1:" + std::to_string(mServer->bind_to_any_port("127.0.0.1"));
        mThread = std::thread([this] { mServer->listen_after_bind(); });
        while (!mServer->is_running()) std::this_thread::yield();
    }

    void AddPages() {
        // The leading .* also matches a whole URL, which is what a client sends to a proxy in
        // place of a path. So a Site can act as the proxy too.
        mServer->Get(R"(.*/letters/(\d+))", [this](const Request& request, Response& response) {
            ++served;
            response.set_content(Letters(std::stoul(request.matches[1])), "application/octet-stream");
        });
        mServer->Put("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Tag") + request.body, "application/octet-stream");
        });
        mServer->Get("/broken", [](const Request&, Response& response) {
            response.status = 503;
            response.set_content("later", "text/plain");
        });
        const auto redirect = [](const Request& request, Response& response) {
            // Status 307 obliges the client to repeat the method and the body, which a redirected
            // PUT relies on. The short text is there to show up if it gets mixed into the final
            // body.
            response.set_redirect(request.get_param_value("to"), 307);
            response.set_content("moved", "text/plain");
        };
        mServer->Get("/go", redirect).Put("/go", redirect);
        mServer->Get("/circle", [](const Request&, Response& response) { response.set_redirect("/circle"); });

        mServer->Get("/cut", [](const Request&, Response& response) {
            // Announces 10 bytes, sends 5 and gives up, so the client sees the connection close
            // too early.
            response.set_content_provider(10, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half ", 5);
                return false;
            });
        });
        mServer->Get("/halves", [this](const Request&, Response& response) {
            // The length is announced up front, so a client can work out its progress while the
            // second half is held back.
            response.set_content_provider(2 * kHalf, "text/plain", std::bind_front(&Site::SendHalf, this));
        });
    }

    bool SendHalf(std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
        // The first call has offset 0 and sends at once. The second, at 50000, waits for the
        // release, and meanwhile looks whether the client is still there, as that is the only way
        // to count a hang-up.
        while (offset > 0 && mIsHolding) {
            if (!sink.is_writable()) {
                ++hangUps;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return sink.write(Letters(2 * kHalf).data() + offset, kHalf);
    }

    std::unique_ptr<httplib::Server> mServer;
    std::string mRoot;
    std::atomic<bool> mIsHolding = true;
    std::thread mThread;
};

/// A port on loopback that takes connections and never answers: it tells whether anything connected to it.
class Listener {
public:
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at 0, so the system picks a free one, which getsockname then reports.
        bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(mSocket, 4);
        socklen_t length = sizeof address;
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
        mRoot = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~Listener() { close(mSocket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::string& Root() const { return mRoot; }
    bool WasReached() const {
        // The system completes connections in the queue without the program's help, so an attempt
        // shows here even long after it was made. Each call takes one connection out of the queue.
        const int taken = accept4(mSocket, nullptr, nullptr, SOCK_NONBLOCK);
        if (taken >= 0) close(taken);
        return taken >= 0;
    }

private:
    // Non-blocking, so that accept4 returns at once when nobody has connected.
    int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string mRoot;
};

class HttpTest : public test::WorldTest {
protected:
    /// Runs no frames: a transfer must not need them.
    static HttpRequest Done(HttpRequest request) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!request.IsDone()) {
            // Ends a transfer that hangs as a failed test instead of a stuck run.
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request;
    }

    HttpRequest Fetch(const std::string& url, const HttpOptions& options = {}) { return Done(http->Get(url, options)); }

    HttpRequest HalfDone(const HttpOptions& options = {}) {
        HttpRequest request = http->Get(site / "halves", options);
        // The count stays at exactly half, as the server sends no more until it is released.
        RunUntil([&] { return request.ReceivedBytes() == Site::kHalf; });
        return request;
    }

    std::string Stored() const { return std::string(sulo::AsText(sulo::ReadFile(file))); }

    test::TempFolder folder;
    // The folder "new" does not exist yet; the download has to create it.
    const std::filesystem::path file = folder / "new/file.tmp";
    Site site;
    // Optional, so that a test can end it early or rebuild it with its own trusted certificates.
    // Declared after site, so it is destroyed first, while the server still runs.
    std::optional<Http> http{std::in_place};
};

void ExpectNetworkError(const HttpRequest& request, const std::string& textPart = "") {
    EXPECT_TRUE(request.IsDone() && request.IsNetworkError() && request.HasFailed() && !request.IsStatusError());
    EXPECT_THAT(std::string(request.ErrorText()), testing::AllOf(testing::Ne(""), HasSubstr(textPart)));
    // Also holds when part of a body had arrived, as from /cut: a broken transfer does not hand
    // out its fragment.
    EXPECT_EQ(request.Text(), "");
}

TEST_F(HttpTest, BodiesArriveWholeInMemoryOrInAFile) {
    // From large to small into the same file, so leftovers of a longer download would show.
    for (const std::size_t size : {3000000, 1, 0}) {
        const std::string url = site / ("go?to=/letters/" + std::to_string(size));
        // Started before the other fetch and awaited after it, so the two transfers overlap.
        HttpRequest toFile = http->Get(url, {.file = file});
        const HttpRequest request = Fetch(url);
        EXPECT_FALSE(request.HasFailed()) << request.ErrorText();
        // EXPECT_TRUE instead of EXPECT_EQ keeps a mismatch from printing megabytes.
        EXPECT_TRUE(request.Text() == Letters(size));
        // The redirect's own text, "moved", is not counted.
        EXPECT_EQ(request.ReceivedBytes(), size);
        EXPECT_EQ(request.Progress(), 1);

        EXPECT_FALSE(Done(std::move(toFile)).HasFailed());
        EXPECT_TRUE(Stored() == Letters(size));
    }
}

TEST_F(HttpTest, APutCarriesItsBodyAndHeadersAlsoThroughARedirect) {
    for (const std::size_t size : {0, 2000000}) {
        const std::string body = Letters(size);
        const sulo::Bytes bytes(body.begin(), body.end());
        const auto request = Done(http->Put(site / "go?to=/echo", bytes, {.headers = {{"X-Tag", "tag"}}}));
        EXPECT_TRUE(request.Text() == "tag" + body) << request.ErrorText();
    }
    // A line break in a value would start another header. There is no wait here, so the request
    // must be refused at once and already be done when Put returns.
    ExpectNetworkError(http->Put(site / "echo", {}, {.headers = {{"X-Tag", "a\r\nHost: b"}}}), "line break");
}

TEST_F(HttpTest, AnErrorStatusIsToldApartFromANetworkError) {
    const HttpRequest request = Fetch(site / "broken");
    EXPECT_TRUE(request.IsStatusError() && request.HasFailed() && !request.IsNetworkError());
    EXPECT_EQ(request.Status(), 503);
    EXPECT_THAT(std::string(request.ErrorText()), HasSubstr("503"));
    // Unlike after a network error, the body that came with the status stays readable.
    EXPECT_EQ(request.Text(), "later");
    EXPECT_TRUE(Fetch(site / "missing", {.file = file}).IsStatusError());

    const std::string local = "file://" + (folder / "local").string();
    // The file exists and can be read, so the failure below comes from its scheme being refused,
    // directly as well as by redirect.
    sulo::WriteFile(folder / "local", sulo::AsBytes("private"));
    const std::vector<std::string> urls{
        "", "127.0.0.1", "http://127.0.0.1:1/", local, site / ("go?to=" + local), site / "circle", site / "cut"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        ExpectNetworkError(Fetch(url));
        ExpectNetworkError(Fetch(url, {.file = file}));
    }
    // The limit is inclusive: 101 bytes are one too many for 100, and exactly 100 pass.
    ExpectNetworkError(Fetch(site / "letters/101", {.mostBytes = 100}), "too long");
    EXPECT_FALSE(Fetch(site / "letters/100", {.mostBytes = 100}).HasFailed());
}

TEST_F(HttpTest, AFileThatCannotBeWrittenIsAFailure) {
    ExpectNetworkError(Fetch(site / "letters/1", {.file = folder.Path()}), "Cannot write");

    // A full disk, which shows on the way or only at the close.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 10 bytes; the hard limit stays, so the old value can be set
    // again. Going over it would end the process by SIGXFSZ if that were not ignored; as it is,
    // the write fails.
    const rlimit small{10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const HttpRequest large = Fetch(site / "letters/100000", {.file = file});
    // Twenty bytes fit a write buffer, so the failure may first appear when the file is closed.
    const HttpRequest tiny = Fetch(site / "letters/20", {.file = file});
    // The limit holds for the whole process, so it is lifted before the expectations run.
    setrlimit(RLIMIT_FSIZE, &limit);
    ExpectNetworkError(large, "Cannot write");
    ExpectNetworkError(tiny, "Cannot write");
}

TEST_F(HttpTest, ProgressCanBeFollowedAndATimeOutEndsTheWait) {
    // The server holds the second half, so neither fetch can complete: the first is ended by its
    // total time, the second by the silence after the first half.
    ExpectNetworkError(Fetch(site / "halves", {.timeout = 0.05, .stallTimeout = 0}));
    ExpectNetworkError(Fetch(site / "halves", {.stallTimeout = 0.05}), "stopped answering");

    HttpRequest request = HalfDone();
    // 50000 of the 100000 announced bytes.
    EXPECT_EQ(request.Progress(), 0.5F);
    EXPECT_FALSE(request.IsDone() || request.HasFailed());
    site.SendSecondHalves();
    EXPECT_EQ(Done(std::move(request)).Body().size(), 2 * Site::kHalf);
}

Routine Download(const Site* site, std::uint64_t* received) {
    // The request lives in the routine's frame, so ending the routine drops the last handle to it.
    // Site and received are pointers into the test, which outlives the routine.
    const HttpRequest request = Http::Instance().Get(*site / "halves");
    co_await WaitUntil([&] {
        *received = request.ReceivedBytes();
        return request.IsDone();
    });
}

TEST_F(HttpTest, AbortingDroppingOrReplacingARequestHangsUp) {
    HttpRequest request = HalfDone();
    request.Abort();
    // The handle reports the abort at once; the server notices only later, hence the wait for its
    // count.
    ExpectNetworkError(request, "aborted");
    RunUntil([&] { return site.hangUps == 1; });

    std::uint64_t received = 0;
    Node& owner = AddRoot("updater");
    StartRoutine(&owner, Download(&site, &received));
    RunUntil([&] { return received == Site::kHalf; });
    // Destroying the node ends its routine, and with it the request, without a call to Abort.
    owner.Destroy();
    RunUntil([&] { return site.hangUps == 2; });

    request = HalfDone({.file = file});
    // The new transfer starts while the old one still has the same file as its target; only the
    // assignment drops the old. The old one must not spoil or remove the new file.
    request = http->Get(site / "letters/3", {.file = file});
    RunUntil([&] { return site.hangUps == 3 && request.IsDone(); });
    // Aborting a finished request changes nothing.
    request.Abort();
    EXPECT_FALSE(request.HasFailed());
    EXPECT_EQ(Stored(), Letters(3));

    request = HalfDone();
    // The handle outlives Http, and its unfinished transfer must end as aborted and not wait
    // forever.
    http.reset();
    ExpectNetworkError(request, "aborted");
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForThatHostAndIsNeverLeft) {
    const Certificate certificate;
    const Site secure(certificate);
    ExpectNetworkError(Fetch(secure / "letters/3"), "certificate");

    certificate.Save(folder / "trusted.pem");
    http.emplace(folder / "trusted.pem");
    std::string otherName = secure / "letters/3";
    otherName.replace(otherName.find("127.0.0.1"), std::strlen("127.0.0.1"), "localhost");
    ExpectNetworkError(Fetch(otherName), "certificate");
    // Both failures came before a request was sent, so the page never ran.
    EXPECT_EQ(secure.served, 0);
    // Going from plain HTTP on loopback up to HTTPS is allowed.
    EXPECT_EQ(Fetch(site / ("go?to=" + secure / "letters/3")).Text(), Letters(3));

    const std::string downgrade = secure / ("go?to=" + site / "letters/3");
    ExpectNetworkError(Fetch(downgrade), "not secure");
    // Encoded, so that the inner address with its own query stays one parameter. The chain goes
    // from HTTP to HTTPS and back, so the rule has to look at each hop and not just at the first
    // URL.
    ExpectNetworkError(Fetch(site / ("go?to=" + httplib::detail::encode_query_param(downgrade))), "not secure");
    // Redirects do not count as served, so 0 means that the letters were never asked for over
    // plain HTTP.
    EXPECT_EQ(site.served, 0);
}

TEST_F(HttpTest, LoopbackBypassesTheProxyAndCannotRedirectToPlainHttpElsewhere) {
    const Site proxy;
    // Either variable could exempt hosts from the proxy and change the outcome. Http already
    // exists here, so it must read the proxy setting after its construction.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", (proxy / "").c_str(), 1);

    EXPECT_EQ(Fetch(site / "letters/3").Text(), Letters(3));
    ExpectNetworkError(Fetch(site / "go?to=http://game.invalid/letters/3"), "not secure");
    EXPECT_EQ(proxy.served, 0);
    // Names under .invalid never resolve, so this answer can only come from the proxy.
    EXPECT_EQ(Fetch("http://game.invalid/letters/3").Text(), Letters(3));
    EXPECT_EQ(proxy.served, 1);
    // The environment is shared by the whole process, and later tests expect no proxy.
    unsetenv("http_proxy");
}

TEST_F(HttpTest, ARefusedRedirectConnectsNowhere) {
    const Certificate certificate;
    const Site secure(certificate);
    certificate.Save(folder / "trusted.pem");
    http.emplace(folder / "trusted.pem");
    const Listener target;
    const Listener proxy;
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    setenv("http_proxy", proxy.Root().c_str(), 1);

    // From HTTPS to plain HTTP, even on this machine; and from loopback to plain HTTP elsewhere, here by the proxy.
    ExpectNetworkError(Fetch(secure / ("go?to=" + target.Root() + "/x")), "not secure");
    ExpectNetworkError(Fetch(site / "go?to=http://game.invalid/x"), "not secure");
    unsetenv("http_proxy");
    // An error text alone would not show whether a connection was made before the refusal; the
    // empty queues do.
    EXPECT_FALSE(target.WasReached());
    EXPECT_FALSE(proxy.WasReached());
}

TEST(Url, OnlyHttpsAndLoopbackAreBeyondOthersReach) {
    // Scheme and host ignore case, the whole 127 block counts as loopback, and so do the IPv6 form
    // and its longer spelling.
    for (const char* url : {"https://game.example/a", "HTTPS://game.example", "http://127.0.0.1:80/",
                            "http://127.9.9.9", "http://LocalHost/a", "http://[::1]:8080/", "http://[0:0::1]/"}) {
        EXPECT_TRUE(IsHttpsOrLoopback(url)) << url;
    }
    // Only the real host decides. Loopback names placed before an @, after a #, or as the start of
    // a longer name do not count, and neither does loopback with a scheme other than HTTP or
    // HTTPS.
    for (const char* url : {"", "localhost", "http://game.example/https://", "http://127.0.0.1.game.example/",
                            "http://localhost@game.example/", "http://game.example#@localhost/", "http://128.0.0.1/",
                            "http://localhost.game.example/", "ftp://127.0.0.1/", "file://localhost/etc/passwd"}) {
        EXPECT_FALSE(IsHttpsOrLoopback(url)) << url;
    }
}

}  // namespace
}  // namespace engine
