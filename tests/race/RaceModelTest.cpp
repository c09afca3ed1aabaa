// The race model's end operations against the emulator: requests, the "$update$" state,
// the race-end event and the result screen through the serial task queue.

#include <gtest/gtest.h>

#include "ui/framework/GUIManager.h"
#include "app/TimerManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDCarAtlas.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "net/messages/RespEndRaceAtlas.h"
#include "race/RaceResultData.h"
#include "race/UIResultController.h"
#include "tests/race/RaceGameFixture.h"

namespace {

using race_test::RaceGameFixture;

// Collects the end events of every race started through StartStage in one list, so a test with two
// races sees both in order.
class RaceModelTest : public RaceGameFixture {
protected:
    // Sets the state to Running directly, without a countdown, so the end operations can be called
    // at once.
    std::shared_ptr<RaceModel> StartStage(int mapId)
    {
        auto race = Root().StartMapRace(MapDataProvider::GetInstance().GetDataById(mapId));
        race->State = RaceState::Running;
        race->RaceEnd.Add([this](const RaceEndEventData& e) { ends.push_back(e); });
        return race;
    }
    IPanel* Result() const { return gui->GetPanel("UIResult"); }
    // The cast of a null panel is null too, so this gives null both when no result screen is open
    // and when the panel is of another type.
    std::shared_ptr<UIResultData> ResultData() const
    {
        auto* panel = dynamic_cast<UIResultController*>(Result());
        return panel ? panel->data : nullptr;
    }
    // Each match starts from a fresh message, so the last request wins and no field is carried
    // over from an earlier one. If none was sent, the default message comes back.
    ReqEndRaceAtlas LastEnd() const
    {
        ReqEndRaceAtlas req;
        for (const auto& r : logic->RaceRequests()) {
            if (r.operation == "EndRaceAtlas") {
                req = ReqEndRaceAtlas();
                req.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
            }
        }
        return req;
    }

    std::vector<RaceEndEventData> ends;
};

TEST_F(RaceModelTest, CompletionPaysTheFirstClearThenQueuesTheResultUntilItCloses)
{
    auto race = StartStage(1);
    const int64_t goldBefore = Player()->Gold;
    race->RaceCar->distance = 12.34f;
    race->RaceCar->curHaoMiao = 4321;
    race->onMapComplete(static_cast<int32_t>(RaceEndEffect::Perfect));
    // The state changes within the call, before any answer; the end event needs frames to arrive.
    EXPECT_EQ(race->State, RaceState::Succeed);
    ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));

    EXPECT_EQ(RaceOps(), std::vector<std::string>{"EndRaceAtlas"});
    const auto sent = LastEnd();
    EXPECT_EQ(sent.MapId, 1);
    EXPECT_EQ(sent.Result, EMRaceResult::Completed);
    EXPECT_FLOAT_EQ(sent.Distance, 12.34f);
    EXPECT_EQ(sent.Time, 4321);
    EXPECT_EQ(sent.CarId, 1001);
    // The state arrived before the answer; MapComplete went before the race end.
    EXPECT_EQ(Player()->Gold, goldBefore + 100);
    EXPECT_EQ(Player()->MaxCompletedMapId, 1);
    EXPECT_EQ(Count(IEventType::MapComplete), 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Reason, RaceEndReason::Completed);
    EXPECT_EQ(ends[0].Effect, RaceEndEffect::Perfect);
    ASSERT_TRUE(ends[0].Func);

    // The event only carries the callback. Calling it is what brings up the result screen, so a
    // listener that drops it would leave the player without one.
    ends[0].Func();
    ASSERT_TRUE(StepUntil([&] { return Result() != nullptr; }));
    ASSERT_TRUE(ResultData());
    EXPECT_EQ(ResultData()->reason, 0);
    EXPECT_EQ(ResultData()->money, MoneyNumData(10001, 100));
    EXPECT_EQ(ResultData()->moneyDic.size(), 1u);

    bool next = false;
    // The task sets a local flag captured by reference, so the test must see it run before the
    // flag goes out of scope.
    game->EnqueueTask([&] {
        next = true;
        return Orvan::Promise<>::Resolve();
    });
    Settle(0.1);
    EXPECT_FALSE(next) << "the queue holds while the result screen is open";
    gui->ClosePanel("UIResult");
    EXPECT_TRUE(StepUntil([&] { return next; }));

    // A later end of the same race does nothing; a second clear pays the pass reward.
    race->onMapComplete(1);
    // The finished race is ended before the same map is started again. The new race adds the
    // second entry to ends, while the repeated completion above adds none.
    Root().EndRace();
    auto again = StartStage(1);
    again->onMapComplete(1);
    ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }));
    // The first clear paid 100 and this one pays 60, which makes 160 over the starting gold.
    EXPECT_EQ(Player()->Gold, goldBefore + 160);
}

TEST_F(RaceModelTest, ACompletionWithoutAwardsShowsAnEmptyMoneyRecordAndARejectedOneRaisesNoEnd)
{
    RespEndRaceAtlas empty;
    // The answer is a marshalled default message, so it succeeds but carries no awards.
    server.AnswerRoute(PlayerRoute("EndRaceAtlas"), empty.Marshal());
    auto race = StartStage(2);
    race->onMapComplete(2);
    ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(Count(IEventType::MapComplete), 1);
    ends[0].Func();
    ASSERT_TRUE(StepUntil([&] { return Result() != nullptr; }));
    // The screen still gets a money record, with zero id and amount, and not a missing one.
    EXPECT_EQ(ResultData()->money, MoneyNumData(0, 0));
    gui->ClosePanel("UIResult");
    Root().EndRace();

    server.FailRoute(PlayerRoute("EndRaceAtlas"), 500, "busy");
    auto rejected = StartStage(1);
    rejected->onMapComplete(3);
    // There is no event to wait for when nothing should happen, so a fixed half second passes
    // instead.
    Settle(0.5);
    EXPECT_EQ(ends.size(), 1u) << "no race end after a rejected completion";
    // The state was set before the request went out, and the rejection does not take it back. The
    // MapComplete count below is still the one from the first race.
    EXPECT_EQ(rejected->State, RaceState::Succeed);
    EXPECT_EQ(Count(IEventType::MapComplete), 1);
    EXPECT_TRUE(gui->GetPanel("UITips"));
}

TEST_F(RaceModelTest, ACollisionSendsTheCrashAtOnceAndTheEndOnlyWhenTheScreenCallsBack)
{
    auto race = StartStage(1);
    const int64_t goldBefore = Player()->Gold;
    auto* wall = engine::GameObject::Create("Wall_Left");
    race->onMapCollided(wall, 1, 2, 3);
    race->onMapCollided(wall, 1, 2, 3);  // only the first end counts
    race->onMapComplete(1);
    EXPECT_EQ(race->State, RaceState::Failed);
    // A collision raises its end inside the call, without waiting for an answer, so no frames are
    // stepped before this check.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Reason, RaceEndReason::Collided);
    EXPECT_EQ(ends[0].Effect, RaceEndEffect::Unkow);
    Settle();
    // The loss itself has not been sent yet; EndRaceAtlas follows only once the callback below
    // runs.
    EXPECT_EQ(RaceOps(), std::vector<std::string>{"Crash"});

    ends[0].Func();
    ASSERT_TRUE(StepUntil([&] { return Result() != nullptr; }));
    EXPECT_EQ(RaceOps(), (std::vector<std::string>{"Crash", "EndRaceAtlas"}));
    EXPECT_EQ(LastEnd().Result, EMRaceResult::Collided);
    EXPECT_EQ(ResultData()->reason, 1);
    EXPECT_EQ(Player()->Gold, goldBefore);
    const int32_t full = CarDataProvider::GetInstance().GetDataById(1001)->MaxCount;
    ASSERT_TRUE(Player()->CarAtlas && Player()->CarAtlas->ActionPoints);
    const int32_t* points = Player()->CarAtlas->ActionPoints->Find(1001);
    ASSERT_TRUE(points);
    // Crash and EndRaceAtlas together cost one action point: a car with a MaxCount of 5 would be
    // left with 4.
    EXPECT_EQ(*points, full - 1);
}

TEST_F(RaceModelTest, ARejectedLossStillOpensTheResultSoThePlayerIsNotStuck)
{
    server.FailRoute(PlayerRoute("EndRaceAtlas"), 500, "busy");
    auto race = StartStage(1);
    // A collision without an object is accepted and ends the race like any other.
    race->onMapCollided(nullptr, 0, 0, 0);
    ASSERT_EQ(ends.size(), 1u);
    ends[0].Func();
    ASSERT_TRUE(StepUntil([&] { return Result() != nullptr; }));
    // The data still says the race was lost, although the server's answer never confirmed it; the
    // tip tells of the failure alongside.
    EXPECT_EQ(ResultData()->reason, 1);
    EXPECT_TRUE(gui->GetPanel("UITips"));
}

TEST_F(RaceModelTest, TheRaceClockCountsRevivesAndItsSegments)
{
    auto race = StartStage(1);
    int64_t now = 1'000'000;
    auto saved = TimerManager::ServerTimeSource;
    // The time source is static and this lambda refers to a local, so the saved one has to be put
    // back before the test returns.
    TimerManager::ServerTimeSource = [&] { return now; };
    auto& car = *race->RaceCar;
    car.onGameEnd();  // before the countdown: nothing
    EXPECT_TRUE(car.times.empty());
    // Starting does nothing until isGameStart is set, so the clock stays off here and runs only
    // after the second call.
    car.onGameStart();
    EXPECT_FALSE(car.isCDTimeIng);
    car.isGameStart = true;
    car.onGameStart();
    now += 1500;
    car.onGameEnd();
    EXPECT_EQ(car.times, std::vector<int32_t>{1500});
    race->FuHuoTime = 2;
    car.onFuHuoStart();
    now += 250;
    // The closed segment of 1500 ms, the 250 ms of the running one and 5000 ms for each of the two
    // revives add up to 11750.
    EXPECT_EQ(car.GetCurHaoMiaoTime(), 1500 + 250 + 10000);
    TimerManager::ServerTimeSource = saved;

    // With no samples the average is 0 and there is no division by zero. The samples 50 and 30
    // then give a minimum of 30 and an average of 40.
    EXPECT_EQ(car.GetAverageFPS(), 0.0f);
    car.SetFps(50);
    car.SetFps(30);
    EXPECT_EQ(car.MinFPS, 30.0f);
    EXPECT_EQ(car.GetAverageFPS(), 40.0f);

    // The values sit on both sides of each limit: 0.825 itself is Perfect and 0.8249 is not, while
    // the lower limit falls between 0.6667 and 0.6668.
    struct Case {
        float ratio;
        RaceEndEffect effect;
    } grades[] = {{0.825f, RaceEndEffect::Perfect}, {0.8249f, RaceEndEffect::YouXiu},
                  {0.6668f, RaceEndEffect::YouXiu}, {0.6667f, RaceEndEffect::Commom}, {0.0f, RaceEndEffect::Commom}};
    for (const auto& g : grades) {
        EXPECT_EQ(RaceModel::GetRaceEndEffect(g.ratio), g.effect) << g.ratio;
    }
}

TEST_F(RaceModelTest, TheParkFormTakesItsRowFromTheOwnedCarAndTheLastFiveSecondsAreJoinedOldestFirst)
{
    auto owned = game->gameData->GetCarByIndex(0);
    ASSERT_TRUE(owned);
    // The empty map is passed as a typed pointer, and the row comes from the owned car alone.
    RaceModel park(game, std::shared_ptr<MapEdit>(), owned);
    ASSERT_TRUE(park.carConf);
    EXPECT_EQ(park.carConf->Id, 1001);
    EXPECT_EQ(park.RaceCar->BaseCar, park.carConf);
    // Without a car there is no row, but the RaceCar model is still created, so callers must check
    // carConf and not RaceCar.
    RaceModel view(game, std::shared_ptr<MapEdit>(), nullptr);
    EXPECT_FALSE(view.carConf);
    EXPECT_TRUE(view.RaceCar);

    RaceCarModel car(game, park.carConf);
    // One sample for each of the seconds 0 to 2, with the second stored in x so that the order can
    // be read from the result.
    for (int s = 0; s < 3; ++s) {
        TransLocalData d;
        d.Pos = {static_cast<float>(s), 0, 0};
        car.datas[s].push_back(d);
    }
    const auto last = car.GetLastFiveSecondPlayBack();
    // Fewer than five seconds recorded gives just the samples there are, with no padding.
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].Pos.x, 0.0f);
    EXPECT_EQ(last[2].Pos.x, 2.0f);
}

}  // namespace
