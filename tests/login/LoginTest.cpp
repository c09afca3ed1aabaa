#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/ScopedLogCapture.h"
#include "tests/login/LoginSupport.h"

using namespace login_test;

namespace {

class LoginTest : public ::testing::Test, public LoginFixture {
protected:
    engine::StoredSettings& Settings() { return engine::StoredSettings::Default(); }
    GameData& Data() { return *game->gameData; }
};

bool IsDeviceAccount(const std::string& text)
{
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

TEST_F(LoginTest, FirstStartCreatesTheDeviceAccountStoresTheTokenAndLogsIn)
{
    ASSERT_TRUE(RunTask(Data().DoLogin()));

    const std::string account = Settings().GetString(GameData::LocalAccountKey);
    EXPECT_TRUE(IsDeviceAccount(account)) << account;
    ASSERT_EQ(session.platformRequests.size(), 1u);
    EXPECT_EQ(session.platformRequests[0].platform, "LOCAL");
    EXPECT_EQ(session.platformRequests[0].platformToken, account);
    EXPECT_EQ(session.platformRequests[0].version, engine::Application::Version());
    ASSERT_EQ(session.loginRequests.size(), 1u);
    EXPECT_EQ(session.loginRequests[0].token, "token-1");
    EXPECT_EQ(Settings().GetString(GameData::AccessTokenKey), "token-1");
    // Written to the device at once, not only kept in memory.
    EXPECT_EQ(engine::StoredSettings(data.Path() / "settings.json").GetString(GameData::AccessTokenKey), "token-1");
    EXPECT_EQ(Data().PlayerAddress, "GDPlayer#p1@GameSpace#1");
    EXPECT_EQ(Data().UserInfoAddress, "GDUserInfo#u1@GameSpace#1");
    EXPECT_FALSE(Data().LoginRunning());
}

TEST_F(LoginTest, ARejectedTokenIsClearedAndTheDeviceAccountLogsInAfterANewCookie)
{
    Settings().SetString(GameData::AccessTokenKey, "stale");
    Settings().SetString(GameData::LocalAccountKey, "0123456789abcdef0123456789abcdef");
    session.loginAnswers.push_back({false, "token expired"});
    engine::ScopedLogCapture log;

    ASSERT_TRUE(RunTask(Data().DoLogin()));

    ASSERT_EQ(session.loginRequests.size(), 2u);
    EXPECT_EQ(session.loginRequests[0].token, "stale");
    EXPECT_EQ(session.loginRequests[1].token, "token-1");
    ASSERT_EQ(session.platformRequests.size(), 1u);
    EXPECT_EQ(session.platformRequests[0].platformToken, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(server.Stats().metricsRequests, 1);
    EXPECT_EQ(session.cookies.size(), 1u);
    EXPECT_FALSE(Data().cookie.empty());
    // The retry waited 0.1 s of real time before its cookie request.
    EXPECT_GE(driver.GetWorld().RealtimeSinceStartup(), 0.1);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("stale"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("token-1"), std::string::npos) << line.text;
    }
}

TEST_F(LoginTest, RetriesWithoutLimitAsALoopAndTreatsARejectedPlatformLoginAlike)
{
    session.platformAnswers.push_back({false, "platform down"});
    session.platformAnswers.push_back({true, ""});  // an answer without a token
    for (int i = 0; i < 40; ++i) {
        session.loginAnswers.push_back({false, "busy"});
    }
    ASSERT_TRUE(RunTask(Data().DoLogin()));
    EXPECT_EQ(session.loginRequests.size(), 41u);
    EXPECT_EQ(session.platformRequests.size(), 43u);
    EXPECT_TRUE(Data().IsLoggedIn());
}

// A login the transport could not carry says nothing about the token: it stays, and the
// login goes again once a session is back, without cookie requests while there is none.
TEST_F(LoginTest, ALoginWithoutTransportKeepsTheTokenAndWaitsForTheSession)
{
    Settings().SetString(GameData::AccessTokenKey, "kept");
    bool sessionUp = false;
    Data().Link().sessionOpen = [&] { return sessionUp; };
    session.loginAnswers.push_back({false, "gave up", true});
    auto login = Start(Data().DoLogin());
    ASSERT_TRUE(StepUntil([&] { return session.loginRequests.size() == 1; }));
    for (int i = 0; i < 60; ++i) {
        engine::HttpClient::Instance().Poll(1);
        driver.Step();
    }
    EXPECT_TRUE(login.IsRunning());
    EXPECT_EQ(session.loginRequests.size(), 1u);
    EXPECT_EQ(server.Stats().metricsRequests, 0);
    EXPECT_EQ(Settings().GetString(GameData::AccessTokenKey), "kept");

    sessionUp = true;
    ASSERT_TRUE(StepUntil([&] { return !login.IsRunning(); }));
    ASSERT_EQ(session.loginRequests.size(), 2u);
    EXPECT_EQ(session.loginRequests[1].token, "kept");
    EXPECT_TRUE(session.platformRequests.empty());
    EXPECT_TRUE(Data().IsLoggedIn());
}

// An answer naming a player the server never sent leaves nothing to play with: a failed
// login, logged with the address; the token stays and the login goes on.
TEST_F(LoginTest, AnAnswerNamingAnUnknownPlayerIsAFailedLoginAndTheLoginGoesOn)
{
    Settings().SetString(GameData::AccessTokenKey, "kept");
    session.loginAnswers.push_back({true, "GDPlayer#ghost@GameSpace#1"});
    Data().Link().playerExists = [](const std::string& address) { return address != "GDPlayer#ghost@GameSpace#1"; };
    engine::ScopedLogCapture log;
    ASSERT_TRUE(RunTask(Data().DoLogin()));
    EXPECT_TRUE(log.Contains("GDPlayer#ghost@GameSpace#1"));
    ASSERT_EQ(session.loginRequests.size(), 2u);
    EXPECT_EQ(session.loginRequests[1].token, "kept");
    EXPECT_EQ(Data().PlayerAddress, "GDPlayer#p1@GameSpace#1");
    EXPECT_EQ(server.Stats().metricsRequests, 1);  // retried like a refusal: 0.1 s and a new cookie
}

TEST_F(LoginTest, ASecondLoginWaitsForTheRunningOneInsteadOfStartingItsOwn)
{
    session.loginAnswers.push_back({false, "busy"});
    auto first = Start(Data().DoLogin());
    auto second = Start(Data().DoLogin());
    ASSERT_TRUE(StepUntil([&] { return !first.IsRunning() && !second.IsRunning(); }));
    EXPECT_EQ(session.loginRequests.size(), 2u);
    EXPECT_EQ(session.platformRequests.size(), 2u);
    EXPECT_TRUE(Data().IsLoggedIn());
}

TEST_F(LoginTest, AFailedCookieRequestReportsAndKeepsThePreviousCookie)
{
    ASSERT_TRUE(RunTask(Data().ReqHttpServer()));
    const std::string first = Data().cookie;
    ASSERT_FALSE(first.empty());

    server.Stop();
    EventLog events;
    engine::ScopedLogCapture log;
    ASSERT_TRUE(RunTask(Data().ReqHttpServer()));
    EXPECT_EQ(Data().cookie, first);
    EXPECT_EQ(session.cookies.size(), 1u);
    EXPECT_EQ(events.Count(IEventType::New_ConnectFail), 1);
    EXPECT_TRUE(log.Contains("Error to connect Http Server"));
}

TEST_F(LoginTest, DeviceAccountsAreRandomVersionFourGuids)
{
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string a = GameData::NewDeviceAccount();
        ASSERT_TRUE(IsDeviceAccount(a)) << a;
        EXPECT_EQ(a[12], '4');
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
