/*
 * Checks the NativeUtilsSDK Api: the channel, which is read once and then remembered, the two
 * sign-in calls and the APK install. On Android a sign-in reply arrives on the host's thread and
 * is queued, and its callback runs when the game's scheduler is drained, so tests call Settle or
 * Update before they look. Failures in channel and sign-in calls end up in the log, while a failed
 * install throws.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/NativeUtilsSDK.h"
#include "app/NativeUtilsSDKClientIOS.h"
#include "app/UpdateManager.h"
#include "engine/ScopedLogCapture.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

using NativeUtilsSDK::Api;

class NativeUtilsSDKTest : public BridgeTest {};

// Equality includes the thread, so one comparison checks the code, the result and where the
// callback ran.
struct Reply {
    std::string code;
    int result;
    std::thread::id thread;
    bool operator==(const Reply& o) const { return code == o.code && result == o.result && thread == o.thread; }
};

TEST_F(NativeUtilsSDKTest, ChannelIsAskedOnceAndAnEmptyOneIsUnknown)
{
    // An empty channel is reported as "unknown" and is not global. Of these names, google and
    // appstoreGlobal are the global ones.
    struct Case {
        const char* hostChannel;
        const char* channel;
        bool global;
    } cases[] = {
        {"", "unknown", false},
        {"google", "google", true},
        {"appstoreGlobal", "appstoreGlobal", true},
        {"taptap", "taptap", false},
    };
    for (const auto& c : cases) {
        Restart(HostBridgeVariant::Android, c.hostChannel);
        EXPECT_EQ(Api::GetChannel(), c.channel);
        EXPECT_EQ(Api::IsGlobal(), c.global) << c.hostChannel;
        // The root already fetched the channel when Restart made it. The new name must therefore
        // go unnoticed, and the host's list must hold one Channel() call despite the reads here.
        host->SetChannel("changed");
        EXPECT_EQ(Api::GetChannel(), c.channel);
        size_t asked = 0;
        for (const auto& call : host->Calls()) asked += call == "Channel()";
        EXPECT_EQ(asked, 1u);
    }
}

TEST_F(NativeUtilsSDKTest, AnUnreadableChannelIsLoggedAndUnknown)
{
    engine::host::HostApplication::Uninstall();
    // Drops the channel remembered since the root was made; otherwise GetChannel would return that
    // one and never look for the host class.
    Api::Reset();
    engine::ScopedLogCapture log;
    EXPECT_EQ(Api::GetChannel(), "unknown");
    EXPECT_TRUE(log.Contains("-------> Exception: host class NativeUtils not found"));
}

TEST_F(NativeUtilsSDKTest, SignInRepliesReachTheirCallbackOnceOnTheMainThread)
{
    host->SetAuthAnswer(std::nullopt);
    std::vector<Reply> google;
    std::vector<Reply> wechat;
    Api::GoogleAuth([&](const std::string& code, int r) { google.push_back({code, r, std::this_thread::get_id()}); });
    Api::WechatAuth([&](const std::string& code, int r) { wechat.push_back({code, r, std::this_thread::get_id()}); });
    ASSERT_EQ(host->HeldAuthCount(), 2u);

    // An answer carries no request id: the first goes to the Google sign-in, which was asked
    // first, and the second to WeChat. An empty code with a negative result is passed on
    // unchanged.
    host->AnswerAuth("abc", 0);
    host->AnswerAuth("", -2);
    host->WaitIdle();
    EXPECT_TRUE(google.empty());  // not on the host's thread
    game->asyncScheduler->Update();
    auto main = std::this_thread::get_id();
    EXPECT_EQ(google, (std::vector<Reply>{{"abc", 0, main}}));
    EXPECT_EQ(wechat, (std::vector<Reply>{{"", -2, main}}));
    auto calls = host->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "googleAuth()"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "wechatAuth()"), calls.end());
}

TEST_F(NativeUtilsSDKTest, NoVariantLogsTheAuthorisationCode)
{
    const std::string secret = "AUTHCODE-7f3a9c";
    engine::ScopedLogCapture log;
    host->SetAuthAnswer(std::make_pair(secret, 0));
    std::string got;
    Api::GoogleAuth([&](const std::string& code, int) { got = code; });
    Api::WechatAuth([&](const std::string& code, int) { got += code; });
    Settle();
    EXPECT_EQ(got, secret + secret);

    NativeUtilsSDKClientIOS::listener = [&](const std::string& code, int) { got = code; };
    NativeUtilsSDKClientIOS::OnAuthResp(secret, 0);
    // The listener is static and its lambda refers to the local got, so it has to be cleared
    // before this test returns.
    NativeUtilsSDKClientIOS::listener = nullptr;
    EXPECT_EQ(got, secret);
    // The label must be present without the code after it. This also shows that the capture was
    // working, so the search below is not run over an empty log.
    EXPECT_TRUE(log.Contains("-------> OnAuthResp: "));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST_F(NativeUtilsSDKTest, AFailedSignInCallIsLoggedAndNeverAnswered)
{
    host->FailCall("googleAuth");
    engine::ScopedLogCapture log;
    bool answered = false;
    Api::GoogleAuth([&](const std::string&, int) { answered = true; });
    // Draining the queue as well means a reply that was merely late would be seen here.
    Settle();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Contains("-------> Exception: host exception in googleAuth"));
}

TEST_F(NativeUtilsSDKTest, DebugAndIOSClients)
{
    Restart(HostBridgeVariant::Debug);
    engine::ScopedLogCapture log;
    EXPECT_EQ(Api::GetChannel(), "Debug");
    std::vector<std::pair<std::string, int>> replies;
    Api::WechatAuth([&](const std::string& c, int r) { replies.emplace_back(c, r); });
    Api::GoogleAuth([&](const std::string& c, int r) { replies.emplace_back(c, r); });
    // The debug client replies within the call with an empty code and -100, so there is no Settle
    // before this check.
    EXPECT_EQ(replies, (std::vector<std::pair<std::string, int>>{{"", -100}, {"", -100}}));
    EXPECT_TRUE(log.Contains("----> Only Native has WechatAuth method!!!!"));
    EXPECT_TRUE(log.Contains("----> Only Native has GoogleAuth method!!!!"));

    Restart(HostBridgeVariant::IOS);
    EXPECT_EQ(Api::GetChannel(), "unknown");
    EXPECT_FALSE(Api::IsGlobal());
    Api::GoogleAuth([&](const std::string& c, int r) { replies.emplace_back(c, r); });
    Settle();
    // Still the two debug replies: the iOS client gave this GoogleAuth no reply, even after a
    // drain.
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(NativeUtilsSDKTest, TheRootsUpdateCheckInstallsThroughTheHost)
{
    game->updateManager->InstallApk("files/update.apk");
    EXPECT_EQ(host->Calls().back(), "installApk(files/update.apk)");
    engine::host::HostApplication::Uninstall();
    // Unlike the channel and sign-in calls, an install lets the missing host class reach its
    // caller, who has to handle it.
    EXPECT_THROW(game->updateManager->InstallApk("files/update.apk"), engine::host::HostClassMissing);
}

}  // namespace
