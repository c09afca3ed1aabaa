// Adverts and host calls answered in bulk from the host's thread while the main thread
// keeps asking for more and draining its queue. Built under ThreadSanitizer by
// tools/tsan.sh; the ordinary build runs it under AddressSanitizer.

#include <vector>

#include <gtest/gtest.h>

#include "app/AdManager.h"
#include "app/TraceManager.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

class AdvertFloodTest : public BridgeTest {};

struct CountingSender : ITraceReportSender {
    int* count;
    explicit CountingSender(int* count) : count(count) {}
    bool HasPlayer() const override { return true; }
    void SendTraceLog(const TraceLogReport&) override { ++*count; }
    void SendTraceUserSet(const TraceUserSetReport&) override {}
};

TEST_F(AdvertFloodTest, ManyAdvertsAnsweredFromTheHostThreadAtOnce)
{
    constexpr int kRounds = 20;
    constexpr int kPerRound = 100;
    host->SetAdvertAnswer(std::nullopt);
    AdManager& ads = *game->adManager;
    int traced = 0;
    game->traceManager->SetSender(std::make_unique<CountingSender>(&traced));

    std::vector<Orvan::Promise<AdVideoPlayResult>> promises;
    int finished = 0;
    int cancelled = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kPerRound; ++i) {
            auto p = i % 2 ? ads.playPopupAd() : ads.PlayAdVideo("video_car");
            p.Then([&](const AdVideoPlayResult& r) { (r == AdVideoPlayResult::Finished ? finished : cancelled)++; });
            promises.push_back(p);
        }
        // The host answers the whole batch and calls into the game while the main thread
        // asks for the next batch and drains what has arrived.
        host->AnswerHeldAdverts(round % 2);
        host->HostCall("TraceLog", R"({"eventName":"flood","properties":{"n":1}})");
        game->asyncScheduler->Update();
    }
    Settle();

    EXPECT_EQ(finished, kRounds / 2 * kPerRound);
    EXPECT_EQ(cancelled, kRounds / 2 * kPerRound);
    EXPECT_EQ(traced, kRounds);
    for (const auto& p : promises) {
        EXPECT_TRUE(p.IsResolved());
    }
    EXPECT_TRUE(host->HeldAdverts().empty());
}

}  // namespace
