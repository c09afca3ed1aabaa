// The session cookie as the server hands it out: a reply the client cannot use (a cookie
// too long for a connection request, a body far beyond an empty one) is a failed fetch,
// reported like any other, and the cookie held before stays.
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
        bool stored;
        const char* logged;
    };
    const Case cases[] = {
        {"a cookie longer than a request can carry", "sid=" + std::string(GameData::MaxCookieLength, 'c'), 0, false,
         "the server's cookie is 4100 bytes, more than 4096"},
        {"a body far beyond an empty one", "sid=fine", 1024 * 1024, false, "Error to connect Http Server"},
        {"a cookie at the limit", std::string(GameData::MaxCookieLength, 'k'), 10, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http.Route("/server/metrics", [&c](const TestHttpRequest&) {
            TestHttpResponse r;
            r.body = std::string(c.bodyBytes, 'b');
            r.headers = {{"Set-Cookie", c.cookie}};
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
