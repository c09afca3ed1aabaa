/*
 * Runs engine::HttpClient against HttpTestServer objects that the tests start themselves, with
 * replies set up per path through Route and RouteText. A test gets a request object from the
 * client, moves the transfer on by calling Poll, mostly through Wait, and then reads the result,
 * error, text and headers from that same object. The server keeps the requests it received, so a
 * test can also prove what the client sent or never sent. The plain HTTP tests share a fixture,
 * while the TLS tests build their own servers and clients, because the CA file is set per client.
 */
#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"
#include "tests/content/support/HttpTestServer.h"

using carspot_test::HttpTestServer;
using carspot_test::TestHttpRequest;
using carspot_test::TestHttpResponse;
using engine::HttpClient;
using engine::HttpRequest;

namespace {

// Polls until the transfer completes; gives up (and fails) rather than hang.
void Wait(HttpClient& client, const HttpRequest& request)
{
    // The limit counts rounds, at most 2000 calls of Poll(10). A request that is already done
    // costs no poll at all.
    for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
        client.Poll(10);
    }
    // A fatal assertion leaves only this helper, not the test that called it, so the callers still
    // check the result themselves.
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

engine::HttpOptions Timeout(double seconds, engine::HttpHeaders headers = {})
{
    engine::HttpOptions o;
    o.timeoutSeconds = seconds;
    o.headers = std::move(headers);
    return o;
}

// GoogleTest builds a new fixture for each test, so the request log and the active count start
// from nothing. The client is declared after the server and is therefore destroyed first, while
// the server it talks to still exists.
class HttpClientTest : public ::testing::Test {
protected:
    HttpTestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndReadsTheReply)
{
    server.Route("/server/metrics", [](const TestHttpRequest& req) {
        TestHttpResponse r;
        // The test sends "X-Probe" and the handler looks up "x-probe", so the server must hand
        // over header names in lower case. A header that did not arrive gives "ok:none" instead of
        // an exception from at().
        r.body = "ok:" + (req.headers.count("x-probe") ? req.headers.at("x-probe") : std::string("none"));
        r.headers = {{"Set-Cookie", "sid=abc; Path=/"}, {"X-Extra", "1"}, {"X-Extra", "2"}};
        return r;
    });
    auto req = client.Get(server.Url("/server/metrics?x=1"), Timeout(3, {{"X-Probe", "p1"}}));
    // Get only starts the transfer: before the first Poll it is not done, yet it already counts as
    // active.
    EXPECT_FALSE(req->IsDone());
    EXPECT_EQ(client.ActiveCount(), 1u);
    Wait(client, *req);
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_EQ(req->ResponseCode(), 200);
    EXPECT_EQ(req->Text(), "ok:p1");
    // Lookup ignores case, and a header sent twice comes back as one value in the order sent, so
    // "1" and "2" read "1, 2". An absent header is an empty optional, not an empty string.
    EXPECT_EQ(req->GetResponseHeader("set-cookie"), "sid=abc; Path=/");
    EXPECT_EQ(req->GetResponseHeader("X-EXTRA"), "1, 2");
    EXPECT_FALSE(req->GetResponseHeader("X-Missing").has_value());
    EXPECT_FALSE(req->IsSecure());
    EXPECT_EQ(client.ActiveCount(), 0u);
    ASSERT_EQ(server.Requests().size(), 1u);
    // The route is matched on the path alone, but the logged target keeps the query.
    EXPECT_EQ(server.Requests()[0].target, "/server/metrics?x=1");
}

TEST_F(HttpClientTest, FailuresCarryTheirReason)
{
    server.RouteText("/missing", "gone", 404);
    server.RouteText("/broken", "oops", 500);
    server.Route("/drop", [](const TestHttpRequest&) { return TestHttpResponse::With(TestHttpResponse::Action::Drop); });
    server.Route("/stall", [](const TestHttpRequest&) { return TestHttpResponse::With(TestHttpResponse::Action::Stall); });
    struct Case {
        std::string url;
        double timeout;
        HttpRequest::Result result;
        // Searched for inside the error, not compared with all of it: "HTTP/1.1 500" passes
        // whatever reason phrase follows the code.
        std::string errorPart;
    };
    // A reply with an error status is a ProtocolError whose text holds the status line; a transfer
    // that never gets a usable reply is a ConnectionError. Only the stalled route needs a time
    // limit to end, and 0.2 seconds keeps the test short. The file and ftp rows show that a scheme
    // other than http or https ends as a failed request too.
    const Case cases[] = {
        {server.Url("/missing"), 0, HttpRequest::Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {server.Url("/broken"), 0, HttpRequest::Result::ProtocolError, "HTTP/1.1 500"},
        {server.Url("/drop"), 0, HttpRequest::Result::ConnectionError, ""},
        {server.Url("/stall"), 0.2, HttpRequest::Result::ConnectionError, "timed out"},
        {"http://127.0.0.1:1/nothing-listens", 0, HttpRequest::Result::ConnectionError, ""},
        {"file:///etc/hostname", 0, HttpRequest::Result::ConnectionError, ""},
        {"ftp://127.0.0.1/x", 0, HttpRequest::Result::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        // One client serves all the rows, so a failed transfer must also leave it fit for the next
        // one.
        auto req = client.Get(c.url, Timeout(c.timeout));
        Wait(client, *req);
        EXPECT_EQ(req->GetResult(), c.result) << c.url;
        EXPECT_FALSE(req->Succeeded()) << c.url;
        EXPECT_FALSE(req->Error().empty()) << c.url;
        EXPECT_NE(req->Error().find(c.errorPart), std::string::npos) << c.url << ": " << req->Error();
        EXPECT_FALSE(req->IsSecure());
    }
}

TEST_F(HttpClientTest, DownloadReportsProgressUpToOne)
{
    // 3145745 bytes, an odd number, so the body cannot divide evenly into buffers of a
    // power-of-two size and ends on a partial one.
    const std::string payload(3 * 1024 * 1024 + 17, 'z');
    server.RouteText("/update.apk", payload);
    auto req = client.Get(server.Url("/update.apk"));
    // Sampled before any poll, which is why the first value must be exactly 0. The loop below
    // replaces Wait because it needs a sample after every poll; the last one is taken once the
    // request is done and must be exactly 1.
    std::vector<float> seen{req->DownloadProgress()};
    for (int i = 0; i < 5000 && !req->IsDone(); ++i) {
        client.Poll(5);
        seen.push_back(req->DownloadProgress());
    }
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_EQ(req->Text(), payload);
    EXPECT_EQ(req->DownloadedBytes(), payload.size());
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1], seen[i]);
        EXPECT_GE(seen[i], 0.0f);
        EXPECT_LE(seen[i], 1.0f);
    }
}

TEST_F(HttpClientTest, PostFormEncodesTheFields)
{
    server.Route("/verification", [](const TestHttpRequest& req) {
        // Echoes method, content type and body in one string, so a single comparison covers all
        // three.
        return TestHttpResponse::Text(req.method + "|" + req.headers.at("content-type") + "|" + req.body);
    });
    auto req = client.PostForm(server.Url("/verification"), {{"name", "张三 &=+"}, {"idCard", "11010519491231002X"}});
    Wait(client, *req);
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    // Each UTF-8 byte outside ASCII is escaped, so 张 becomes %E5%BC%A0. The space becomes %20
    // rather than a plus sign, and &, = and + are escaped because they would otherwise split or
    // change the fields. The fields keep the order they were given in.
    EXPECT_EQ(req->Text(),
              "POST|application/x-www-form-urlencoded|name=%E5%BC%A0%E4%B8%89%20%26%3D%2B&idCard=11010519491231002X");
}

TEST_F(HttpClientTest, AbortEndsATransfer)
{
    server.Route("/stall", [](const TestHttpRequest&) { return TestHttpResponse::With(TestHttpResponse::Action::Stall); });
    auto req = client.Get(server.Url("/stall"));
    client.Poll(10);
    // Abort takes effect at once: result and active count are checked with no poll in between. The
    // Poll at the end has no assertion; it only has to cope with a transfer that is gone.
    req->Abort();
    EXPECT_EQ(req->GetResult(), HttpRequest::Result::Aborted);
    EXPECT_EQ(client.ActiveCount(), 0u);
    client.Poll();
}

TEST(HttpClientTlsTest, VerifiesTheServerCertificate)
{
    HttpTestServer tls(HttpTestServer::Tls::On);
    tls.RouteText("/version.json", "{}");
    // This certificate names another host than the one in the server's URL. Its own CA file is
    // used in the case below, so the name is the only thing that can fail.
    HttpTestServer otherName(HttpTestServer::Tls::On, "DNS:content.example.com");
    otherName.RouteText("/version.json", "{}");
    {
        HttpClient client;
        client.SetCaFile(tls.CaFile());
        auto req = client.Get(tls.Url("/version.json"));
        Wait(client, *req);
        ASSERT_TRUE(req->Succeeded()) << req->Error();
        EXPECT_TRUE(req->IsSecure());
        EXPECT_EQ(req->Text(), "{}");
    }
    struct Case {
        const char* name;
        std::string caFile;
        std::string url;
    };
    const Case cases[] = {
        {"authority unknown to the client", tls.OtherCaFile(), tls.Url("/version.json")},
        {"system store only", "", tls.Url("/version.json")},
        {"host name not in the certificate", otherName.CaFile(), otherName.Url("/version.json")},
    };
    for (const auto& c : cases) {
        // A new client per case, so no CA setting or open connection carries over from the one
        // before.
        HttpClient client;
        client.SetCaFile(c.caFile);
        auto req = client.Get(c.url, Timeout(5));
        Wait(client, *req);
        EXPECT_EQ(req->GetResult(), HttpRequest::Result::ConnectionError) << c.name;
        // Asking for "SSL" in the text keeps a refused connection or a timeout from passing as a
        // failed certificate check.
        EXPECT_NE(req->Error().find("SSL"), std::string::npos) << c.name << ": " << req->Error();
        EXPECT_FALSE(req->IsSecure()) << c.name;
    }
}

TEST(HttpClientTlsTest, RedirectFromHttpsToPlainHttpIsRefused)
{
    HttpTestServer plain;
    plain.RouteText("/app.apk", "APK");
    HttpTestServer tls(HttpTestServer::Tls::On);
    // The handler holds a reference to the plain server, which is declared first and so outlives
    // the server that owns the handler.
    tls.Route("/app.apk", [&plain](const TestHttpRequest&) {
        return TestHttpResponse::Redirect(plain.Url("/app.apk"));
    });
    tls.Route("/moved", [&tls](const TestHttpRequest&) { return TestHttpResponse::Redirect(tls.Url("/app.apk.2")); });
    tls.RouteText("/app.apk.2", "APK2");
    HttpClient client;
    client.SetCaFile(tls.CaFile());
    auto req = client.Get(tls.Url("/app.apk"), Timeout(5));
    Wait(client, *req);
    EXPECT_EQ(req->GetResult(), HttpRequest::Result::ConnectionError);
    EXPECT_FALSE(req->IsSecure());
    // An empty log proves that the client stopped before it sent anything over plain HTTP, not
    // that it fetched the file and dropped it.
    EXPECT_TRUE(plain.Requests().empty());
    // A redirect that stays on https is followed.
    auto moved = client.Get(tls.Url("/moved"), Timeout(5));
    Wait(client, *moved);
    ASSERT_TRUE(moved->Succeeded()) << moved->Error();
    EXPECT_EQ(moved->Text(), "APK2");
    EXPECT_TRUE(moved->IsSecure());
}

TEST_F(HttpClientTest, ABodyPastItsCapFailsTheTransfer)
{
    server.RouteText("/big", std::string(100000, 'x'));
    server.RouteText("/small", "fits");
    engine::HttpOptions capped = Timeout(5);
    capped.maxBodyBytes = 4096;
    // Both transfers are under way on one client with the same cap: 100000 bytes exceed 4096 and
    // fail, and that must not disturb the four-byte reply beside it.
    auto big = client.Get(server.Url("/big"), capped);
    auto small = client.Get(server.Url("/small"), capped);
    Wait(client, *big);
    Wait(client, *small);
    EXPECT_EQ(big->GetResult(), HttpRequest::Result::ConnectionError);
    EXPECT_NE(big->Error().find("longer than 4096 bytes"), std::string::npos) << big->Error();
    // The part that arrived before the cap is not handed out.
    EXPECT_TRUE(big->Text().empty());
    ASSERT_TRUE(small->Succeeded()) << small->Error();
    EXPECT_EQ(small->Text(), "fits");
}

}  // namespace
