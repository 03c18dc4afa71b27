/*
 * Sends requests from the runtime's HTTP client, mostly to a server on this machine, and checks
 * how replies, failures and timeouts reach the callbacks. The fixture sets up the paths and starts
 * the server, and Send issues a request whose reply lands in replies. Callbacks run inside frames,
 * so a test moves on with Frames or Run before it looks.
 */
#include <openssl/x509v3.h>

#include <future>

#include "support/engine_test.h"
#include "support/local_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public support::EngineTest {
protected:
    HttpTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            for (const char* name : {"X-Token", "Content-Type", "Expect"}) {
                response.set_header(std::string("Saw-") + name, request.get_header_value(name));
            }
            response.body = request.body;
        });
        server.Get("/huge", [](auto&, auto& response) { response.body.assign(17 << 20, 'x'); });
        server.Get("/moved", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        // The handler has to be copyable to be stored in the server, which a plain future would
        // not allow; hence share().
        server.Get("/held", [held = release.get_future().share()](auto&, auto&) { held.wait(); });
        base = "http://" + server.Start();
        isHeld = [](const std::string& url) { return url.ends_with("/held"); };
    }
    // Runs before the members are destroyed, so a handler still waiting in /held can return and
    // let the server stop.
    ~HttpTest() override { release.set_value(); }

    void Send(HttpRequest request) {
        rt().http().Send(std::move(request), [this](const HttpResponse& reply) { replies.push_back(reply); });
    }

    std::promise<void> release;
    support::LocalServer<> server;
    std::string base;
    std::vector<HttpResponse> replies;
};

TEST_F(HttpTest, BodyAndHeadersGoOutAsGivenAndNothingIsAdded) {
    // 2 MiB of zeros with a tail: a body cut at a zero byte or in transit would not compare equal.
    const std::string body = std::string(2 << 20, '\0') + "end";
    Send({.url = base + "/echo", .body = body, .headers = {{"X-Token", "t"}}});
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_TRUE(replies[0].body == body);
    EXPECT_EQ(replies[0].Header("saw-x-token"), "t");
    EXPECT_EQ(replies[0].Header("Saw-Content-Type") + replies[0].Header("Saw-Expect"), "");
}

TEST_F(HttpTest, FailuresArriveAsErrorsInALaterFrame) {
    // The last request has a line break in a header value, which would begin a second header if it
    // were sent as it is.
    const HttpRequest requests[] = {
        {.url = base + "/missing"},
        {.url = base + "/huge"},
        {.url = base + "/moved"},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = base + "/echo", .body = "", .headers = {{"X-Token", "t\r\nX-Admin: 1"}}},
    };
    for (const HttpRequest& request : requests) {
        replies.clear();
        Send(request);
        rt().http().WaitForReplies();
        // The wait for replies is over, but the callback must still hold off until the next frame.
        rt().http().Poll();
        EXPECT_TRUE(replies.empty());
        Frames(1);
        ASSERT_EQ(replies.size(), 1u) << request.url;
        EXPECT_FALSE(replies[0].ok()) << request.url;
        EXPECT_EQ(replies[0].body, "");
    }
}

TEST_F(HttpTest, RepliesKeepTheOrderOfTheirRequestsThoughACallbackThrows) {
    // The first request carries a large body and the second fails without a server, so delivery by
    // arrival could mix up the order.
    Send({.url = base + "/echo", .body = std::string(1 << 20, 'a')});
    rt().http().Send({.url = ""}, [](auto&) { throw std::runtime_error("callback broke"); });
    Send({.url = base + "/echo", .body = "b"});
    Frames(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].body, "b");
    EXPECT_EQ(logged("callback broke"), 1);
}

TEST_F(HttpTest, SilentServerIsGivenUpOnTheUnscaledClock) {
    rt().clock().timeScale = 0;
    Send({.url = base + "/held", .timeoutSeconds = 5});
    Send({.url = base + "/held"});
    std::vector<size_t> counts;
    // The sums are 4.9, 5.1, 9.9 and 10.1 s: the first request ends at its own 5 s, the second at
    // the default of 10.
    for (const double seconds : {4.9, 0.2, 4.8, 0.2}) {
        Run(seconds);
        counts.push_back(replies.size());
    }
    ASSERT_THAT(counts, ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(replies[1].error, "Request timeout");
}

TEST_F(HttpTest, SelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour, so its dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    support::LocalServer<httplib::SSLServer> impostor(certificate.get(), key.get());
    impostor.Get("/", [](auto&, auto& response) { response.body = "hello"; });

    Send({.url = "https://" + impostor.Start() + "/"});
    Frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(replies[0].error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace engine
