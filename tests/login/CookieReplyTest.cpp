// The session cookie as the server hands it out: a reply the client cannot use (a cookie
// too long for a connection request, an error status) is a failed fetch, reported like any
// other, and the cookie held before stays. A body far beyond an empty one costs only the
// body: the reply's cookie is still taken.
#include <string>

#include <gtest/gtest.h>

#include "engine/ScopedLogCapture.h"
#include "tests/content/support/HttpTestServer.h"
#include "tests/login/LoginSupport.h"

using namespace login_test;
using carspot_test::HttpTestServer;
using carspot_test::TestHttpRequest;
using carspot_test::TestHttpResponse;

namespace {

class CookieReplyTest : public ::testing::Test, public LoginFixture {
protected:
    GameData& Data() { return *game->gameData; }
};

TEST_F(CookieReplyTest, AnUnusableReplyCountsAsAFailedFetch)
{
    ASSERT_TRUE(RunTask(Data().ReqHttpServer()));
    const std::string first = Data().cookie;
    ASSERT_FALSE(first.empty());

    HttpTestServer http;
    struct Case {
        const char* name;
        std::string cookie;
        size_t bodyBytes;
        unsigned status;
        bool stored;
        const char* logged;
    };
    const Case cases[] = {
        {"a cookie longer than a request can carry", "sid=" + std::string(GameData::MaxCookieLength, 'c'), 0, 200, false,
         "the server's cookie is 4100 bytes, more than 4096"},
        {"a body far beyond an empty one", "sid=fine", 1024 * 1024, 200, true, "body is longer than 65536 bytes"},
        {"a long body with a cookie too long", "sid=" + std::string(GameData::MaxCookieLength, 'c'), 1024 * 1024,
         200, false, "more than 4096"},
        {"a cookie at the limit", std::string(GameData::MaxCookieLength, 'k'), 10, 200, true, nullptr},
        {"an error status with a long body", "sid=refused", 1024 * 1024, 503, false, "Error to connect Http Server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.Route("/server/metrics", [&c](const TestHttpRequest&) {
            TestHttpResponse r;
            r.body = std::string(c.bodyBytes, 'b');
            r.headers = {{"Set-Cookie", c.cookie}};
            r.status = c.status;
            return r;
        });
        GameApplication::httpServerUrl = http.Url("/server/metrics");
        const std::string before = Data().cookie;
        EventLog events;
        engine::ScopedLogCapture log;
        ASSERT_TRUE(RunTask(Data().ReqHttpServer()));
        EXPECT_EQ(Data().cookie, c.stored ? c.cookie : before);
        EXPECT_EQ(events.Count(IEventType::New_ConnectFail), c.stored ? 0 : 1);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

}  // namespace
