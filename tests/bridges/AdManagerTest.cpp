/*
 * Drives AdManager against the scripted host and checks both what an advert's promise resolves to
 * and when. An answer, whether from the host thread or from a client that replies within the call,
 * is queued on the game's asyncScheduler, and the promise settles when Update drains that queue.
 * Watch appends to results as promises settle, so the compared vectors check order as well as
 * value.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/AdManager.h"
#include "tests/bridges/BridgeFixture.h"

namespace {

class AdManagerTest : public BridgeTest {
protected:
    std::vector<AdVideoPlayResult> results;
    void Watch(const Orvan::Promise<AdVideoPlayResult>& p)
    {
        p.Then([this](const AdVideoPlayResult& r) { results.push_back(r); });
    }
};

TEST_F(AdManagerTest, ReplyCodesResolveOnlyOnTheNextDrain)
{
    // Of these codes 0 alone means Finished; 1, -1 and 7 all give Cancalled, so a negative or
    // unfamiliar code is not taken for a watched advert.
    struct Case {
        int code;
        AdVideoPlayResult result;
    } cases[] = {
        {0, AdVideoPlayResult::Finished},
        {1, AdVideoPlayResult::Cancalled},
        {-1, AdVideoPlayResult::Cancalled},
        {7, AdVideoPlayResult::Cancalled},
    };
    AdManager ads(game.get());
    ads.Start();
    for (const auto& c : cases) {
        // The vector lives as long as the fixture, so without this the second code would be
        // compared with four results instead of two.
        results.clear();
        host->SetAdvertAnswer(c.code);
        auto reward = ads.PlayAdVideo("revive");
        auto popup = ads.playPopupAd();
        Watch(reward);
        Watch(popup);
        host->WaitIdle();
        EXPECT_TRUE(reward.IsPending());  // answered by the host, not yet drained
        EXPECT_TRUE(popup.IsPending());
        game->asyncScheduler->Update();
        EXPECT_EQ(results, (std::vector<AdVideoPlayResult>{c.result, c.result})) << c.code;
    }
    // Four codes with two adverts each give 4 * 2 = 8; the cancelled rounds are counted too.
    size_t shows = 0;
    for (const auto& call : host->Calls()) shows += call == "reportTTAdShow(adVideo, adVideo, adVideo)";
    EXPECT_EQ(shows, 8u);
}

TEST_F(AdManagerTest, BackToBackAdvertsResolveIndependently)
{
    host->SetAdvertAnswer(std::nullopt);
    AdManager ads(game.get());
    auto first = ads.PlayAdVideo("gold_double");
    auto second = ads.PlayAdVideo("car_trial");
    Watch(first);
    Watch(second);
    ASSERT_EQ(host->HeldAdverts(), (std::vector<int>{1, 2}));
    // Request 2 is answered first, so its Finished is recorded while request 1 stays pending. Code
    // 3 for request 1 then appends Cancalled.
    host->AnswerAdvert(2, 0);
    Settle();
    EXPECT_TRUE(first.IsPending());
    EXPECT_EQ(results, std::vector<AdVideoPlayResult>{AdVideoPlayResult::Finished});
    host->AnswerAdvert(1, 3);
    Settle();
    EXPECT_EQ(results, (std::vector<AdVideoPlayResult>{AdVideoPlayResult::Finished, AdVideoPlayResult::Cancalled}));
}

// The host would never answer a show that failed: the caller hears "not finished", in the
// next drain as for an answer, so no wait indicator stays up.
TEST_F(AdManagerTest, AFailedShowAnswersFailedOnTheNextDrain)
{
    host->FailCall("showRewardAd");
    host->FailCall("showInterstitialFullAd");
    AdManager ads(game.get());
    auto reward = ads.PlayAdVideo("revive");
    auto popup = ads.playPopupAd();
    Watch(reward);
    Watch(popup);
    EXPECT_TRUE(reward.IsPending());
    Settle();
    EXPECT_EQ(results, (std::vector<AdVideoPlayResult>{AdVideoPlayResult::Failed, AdVideoPlayResult::Failed}));
}

TEST_F(AdManagerTest, StandInClientsAnswerAtOnceButResolveOnTheNextDrain)
{
    for (auto variant : {HostBridgeVariant::Debug, HostBridgeVariant::IOS}) {
        // Restart replaces both host and game, so the AdManager has to be built after it, on the
        // new game.
        Restart(variant);
        results.clear();
        AdManager ads(game.get());
        auto p = ads.PlayAdVideo("video_shopBuy");
        Watch(p);
        EXPECT_TRUE(p.IsPending());
        EXPECT_EQ(game->asyncScheduler->PendingCount(), 1u);
        game->asyncScheduler->Update();
        EXPECT_EQ(results, std::vector<AdVideoPlayResult>{AdVideoPlayResult::Finished});
    }
}

}  // namespace
