/*
 * Checks the static BrasselSDK Api on its Android, iOS and debug clients by looking at the calls
 * the scripted host recorded, the codes adverts answered with and the captured log. Calls out are
 * made on the test's thread, while adverts and host calls come back on the host's thread, so a
 * test waits with WaitIdle before it reads what a callback wrote. The iOS and debug clients answer
 * within the call and leave the host untouched.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/BrasselSDK.h"
#include "engine/ScopedLogCapture.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

using BrasselSDK::Api;

class BrasselSDKTest : public BridgeTest {};

// Searching backwards from position 0 can match only at the start, so this counts calls that begin
// with the prefix. A short prefix such as "report" therefore covers a whole family of calls.
size_t CountCalls(const std::vector<std::string>& calls, const std::string& prefix)
{
    size_t n = 0;
    for (const auto& c : calls) {
        n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}

TEST_F(BrasselSDKTest, EventReportsWaitForTheFirstDeferredReportThenGoAtOnce)
{
    Api::ReportLog("first", {{"a", 1}});
    // Null data goes out as {}, the same text an empty object gives in the third report below.
    Api::ReportLog("second", nullptr);
    EXPECT_EQ(CountCalls(host->Calls(), "reportLog"), 0u);
    EXPECT_TRUE(Api::IsCachingLog());

    // The first call releases the held reports in the order they were made and ends caching, so
    // "third" below goes straight to the host.
    Api::doReport();
    Api::doReport();  // held reports leave once
    std::vector<std::string> expected = {"reportLog(first, {\"a\":1})", "reportLog(second, {})"};
    std::vector<std::string> sent;
    for (const auto& c : host->Calls()) {
        if (c.rfind("reportLog", 0) == 0) sent.push_back(c);
    }
    EXPECT_EQ(sent, expected);

    Api::ReportLog("third", nlohmann::json::object());
    EXPECT_EQ(host->Calls().back(), "reportLog(third, {})");
}

TEST_F(BrasselSDKTest, GlobalChannelsSendNoReportsButStillShowAdverts)
{
    for (const char* channel : {"google", "appstoreGlobal"}) {
        // The root asks for the channel while it is being made, so the channel has to be given to
        // Restart; setting it on the host afterwards would come too late.
        Restart(HostBridgeVariant::Android, channel);
        Api::doReport();
        Api::VisitorLogin();
        Api::ReportLog("e", nullptr);
        Api::ReportTTAdShow("adVideo", "adVideo", "adVideo");
        Api::ReportTTAdShowEnd("a", "b", "c", "d");
        Api::ReportTTEvent("e", nullptr);
        Api::ShowRewardAd("revive", nullptr);
        Api::ShowInterstitialFullAd(nullptr);
        auto calls = host->Calls();
        // The "report" prefix takes in reportLog, reportTTAdShow, reportTTAdShowEnd and
        // reportTTEvent together, so a single zero rules out all four.
        EXPECT_EQ(CountCalls(calls, "report") + CountCalls(calls, "visitorLogin"), 0u) << channel;
        EXPECT_EQ(CountCalls(calls, "showRewardAd(revive, "), 1u) << channel;
        EXPECT_EQ(CountCalls(calls, "showInterstitialFullAd("), 1u) << channel;
    }
}

TEST_F(BrasselSDKTest, OtherChannelsReachTheHostWithTheDebugLines)
{
    engine::ScopedLogCapture log;
    Api::doReport();
    Api::VisitorLogin();
    Api::ReportTTAdShow("adVideo", "adVideo", "adVideo");
    Api::ReportTTAdShowEnd("a", "b", "c", "d");
    Api::ReportTTEvent("ev", {{"k", "v"}});
    Api::ShowReviewView();
    host->WaitIdle();
    auto calls = host->Calls();
    // Several Api calls were made, but the client is created once and kept, so the callback is set
    // up once.
    EXPECT_EQ(CountCalls(calls, "setupCallback"), 1u);
    EXPECT_EQ(CountCalls(calls, "visitorLogin()"), 1u);
    EXPECT_EQ(CountCalls(calls, "reportTTAdShow(adVideo, adVideo, adVideo)"), 1u);
    EXPECT_EQ(CountCalls(calls, "reportTTAdShowEnd(a, b, c, d)"), 1u);
    EXPECT_EQ(CountCalls(calls, "reportTTEvent(ev, {\"k\":\"v\"})"), 1u);
    EXPECT_TRUE(log.Contains("VisitorLogin"));
    EXPECT_TRUE(log.Contains("Report TTAdShowEnd adVideo adVideo adVideo"));
    EXPECT_TRUE(log.Contains("Report TTAdShowEnd  a b c d"));
    EXPECT_TRUE(log.Contains("Report TTEvent ev {\"k\":\"v\"}"));
}

TEST_F(BrasselSDKTest, RequestIdsCountUpAndEachIsAnsweredOnce)
{
    host->SetAdvertAnswer(std::nullopt);
    std::vector<int> codes;  // written on the host thread, read after WaitIdle
    Api::ShowRewardAd("video_car", [&](int code) { codes.push_back(code); });
    // The factor of 10 shows which callback ran: code 3 for request 2 is stored as 30, while
    // request 1 stores its code unchanged.
    Api::ShowRewardAd("gold_car", [&](int code) { codes.push_back(code * 10); });
    ASSERT_EQ(host->HeldAdverts(), (std::vector<int>{1, 2}));

    host->AnswerAdvert(2, 3);
    host->AnswerAdvert(2, 4);   // a duplicate
    host->AnswerAdvert(99, 5);  // never asked for
    host->AnswerAdvert(1, 0);
    host->WaitIdle();
    // The duplicate would have added 40 and the unknown id 99 has no callback to run, so two
    // entries remain, in the order of answering and not of asking.
    EXPECT_EQ(codes, (std::vector<int>{30, 0}));

    Api::ShowInterstitialFullAd([&](int code) { codes.push_back(code); });
    // Ids go on counting after earlier requests are answered, and both kinds of advert draw from
    // the same sequence.
    EXPECT_EQ(host->HeldAdverts(), (std::vector<int>{3}));
}

TEST_F(BrasselSDKTest, HostCallsReachTheirHandlerOnTheHostThread)
{
    nlohmann::json received;
    std::thread::id ranOn;
    Api::RegisterNativeCallHandler("Echo", [&](const nlohmann::json& data) {
        received = data;
        ranOn = std::this_thread::get_id();
    });
    // A name takes one handler. The refused registration leaves the first in place, which is why
    // received is still filled in below.
    EXPECT_THROW(Api::RegisterNativeCallHandler("Echo", [](const nlohmann::json&) {}), std::logic_error);

    Api::getClient();  // hands the host its callback proxy
    engine::ScopedLogCapture log;
    host->HostCall("Echo", R"({"eventName":"x","properties":{"n":3}})");
    host->HostCall("Unknown", "[1]");
    // These two go in as raw text: the first does not parse, the second parses but holds only
    // data. Each leaves two error lines, 2 * 2 = 4, so the unknown name above is logged without an
    // error.
    host->Callback(-1, 0, "not json");
    host->Callback(-1, 0, R"({"data":{}})");
    host->WaitIdle();

    EXPECT_EQ(received, nlohmann::json::parse(R"({"eventName":"x","properties":{"n":3}})"));
    EXPECT_EQ(ranOn, host->HostThreadId());
    EXPECT_TRUE(log.Contains("HandleNativeCall Echo $True"));
    EXPECT_TRUE(log.Contains("HandleNativeCall Unknown $False"));
    // Malformed calls: the exception, then the raw text.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains("not json"));
    EXPECT_TRUE(log.Contains(R"({"data":{}})"));
}

TEST_F(BrasselSDKTest, AMissingHostClassLosesTheCallQuietly)
{
    // The fixture still holds the host through its shared pointer, so the same object can be
    // installed again further down.
    engine::host::HostApplication::Uninstall();
    bool answered = false;
    EXPECT_NO_THROW(Api::VisitorLogin());
    EXPECT_NO_THROW(Api::ShowRewardAd("revive", [&](int) { answered = true; }));
    EXPECT_FALSE(answered);

    // Once the host is there the client is made and works.
    engine::host::HostApplication::Install(host, host, host);
    Api::ShowRewardAd("revive", [&](int) { answered = true; });
    host->WaitIdle();
    EXPECT_TRUE(answered);
}

TEST_F(BrasselSDKTest, AHostExceptionIsDiscardedAndTheAdvertNeverAnswers)
{
    host->FailCall("showRewardAd");
    host->FailCall("visitorLogin");
    bool answered = false;
    EXPECT_NO_THROW(Api::VisitorLogin());
    // At this level a failed show is silent: no exception and no code. AdManager's promises
    // resolve to Failed for the same failure, so code that calls the Api directly must not count
    // on an answer.
    EXPECT_NO_THROW(Api::ShowRewardAd("revive", [&](int) { answered = true; }));
    host->WaitIdle();
    EXPECT_FALSE(answered);
}

TEST_F(BrasselSDKTest, TheIOSClientLogsAndAnswersAdvertsAtOnce)
{
    Restart(HostBridgeVariant::IOS);
    engine::ScopedLogCapture log;
    Api::doReport();
    Api::VisitorLogin();
    Api::ReportLog("ev", {{"a", "b"}});
    std::vector<int> codes;
    Api::ShowRewardAd("revive", [&](int code) { codes.push_back(code); });
    // Both adverts answer 0; adding 1 here tells the second callback from the first. No WaitIdle
    // is needed because the codes arrive before the calls return.
    Api::ShowInterstitialFullAd([&](int code) { codes.push_back(code + 1); });
    EXPECT_EQ(codes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Contains("VisitorLogin"));
    EXPECT_TRUE(log.Contains("Report Log ev {\"a\":\"b\"}"));
    EXPECT_TRUE(log.Contains("ShowRewardAd"));
    EXPECT_TRUE(log.Contains("ShowInterstitialFullAd"));
    EXPECT_TRUE(host->Calls().empty());  // iOS never reaches the Android host
}

TEST_F(BrasselSDKTest, TheDebugClientAnswersAdvertsWithinTheCallAndDoesNothingElse)
{
    Restart(HostBridgeVariant::Debug);
    engine::ScopedLogCapture log;
    Api::doReport();
    Api::VisitorLogin();
    Api::ReportLog("ev", nullptr);
    // -5 is a marker that differs from the expected 0, so an unanswered advert would show. It is
    // set again before the second advert, or the first answer would hide a missing one.
    int code = -5;
    Api::ShowRewardAd("revive", [&](int c) { code = c; });
    EXPECT_EQ(code, 0);
    code = -5;
    Api::ShowInterstitialFullAd([&](int c) { code = c; });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(host->Calls().empty());
}

}  // namespace
