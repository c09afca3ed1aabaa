// The emulator as the game's server while the game is played: what the player does moves the
// tasks and achievements that count it, and every request that charges gold or diamonds
// leaves the client holding the server's balance before its answer, with the spent amount
// in the answer's awards so the top bar shows it.

#include "tests/cars/CarGameFixture.h"

#include <map>

#include "data/config/ConfigDataTool.h"
#include "data/entities/GDAchievement.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDDailyTask.h"
#include "net/messages/EMRaceResult.h"

namespace cars_test {
namespace {

using Progress = std::map<std::string, int64_t>;  // "task 101", "achievement 4" -> progress
using Awards = std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>;

class EmulatorPlayTest : public CarGameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    Progress Mirror() const
    {
        Progress out;
        for (const auto& [id, task] : *Player()->DailyTasks) {
            out["task " + std::to_string(task->TemplateId)] = task->Progress;
        }
        for (const auto& [id, achievement] : *Player()->Achievements) {
            out["achievement " + std::to_string(achievement->TemplateId)] = achievement->Progress;
        }
        return out;
    }
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit)
    {
        logic->EditPlayer(Address(), edit);
        Settled(Player()->RequestOpenPanel("sync"));
    }
    // Sends a request and steps until its answer; `atAnswer` runs inside the answer's
    // continuation, where the client's state is what the server sent before it.
    template <typename Response, typename AtAnswer>
    bool Answered(Orvan::ResponsePromise<Response> request, AtAnswer atAnswer)
    {
        bool answered = false;
        bool resolved = false;
        request.Then(
            [&](const std::shared_ptr<Response>& r) {
                answered = resolved = true;
                atAnswer(*r);
            },
            [&](std::exception_ptr) { answered = true; });
        return StepUntil([&] { return answered; }) && resolved;
    }
    std::string TaskId(int32_t templateId) const
    {
        for (const auto& [id, task] : *Player()->DailyTasks) {
            if (task->TemplateId == templateId) {
                return task->Id;
            }
        }
        return {};
    }
};

TEST_F(EmulatorPlayTest, WhatThePlayerDoesMovesTheEntriesWhoseRowsCountItBeforeTheAnswer)
{
    Edit([](emulator::PlayerRecord& p) {
        p.gold = 100000;
        p.diamond = 1000;
    });
    const std::string firstCar = Player()->Id + "-1";
    struct Case {
        const char* what;
        std::function<bool(std::function<void()>)> act;  // sends, calls back at the answer
        Progress moved;                                   // expected change per entry
    };
    auto at = [](auto& answered) { return [&answered](const auto&) { answered(); }; };
    const std::vector<Case> cases = {
        {"a parked slot",
         [&](std::function<void()> answered) { return Answered(Player()->RequestParking(1.0f), at(answered)); },
         {{"task 101", 1}, {"task 201", 1}, {"achievement 4", 1}}},
        {"a finished stage",
         [&](std::function<void()> answered) {
             return Answered(Player()->RequestEndRaceAtlas(1, 10.0f, EMRaceResult::Completed, 1001, 1.0f, 1000), at(answered));
         },
         // The stage achievements follow the highest stage (now 1).
         {{"task 202", 1}, {"achievement 1", 1}, {"achievement 2", 1}, {"achievement 3", 1}}},
        {"a lost stage counts nothing",
         [&](std::function<void()> answered) {
             return Answered(Player()->RequestEndRaceAtlas(1, 10.0f, EMRaceResult::Collided, 1001, 1.0f, 1000), at(answered));
         },
         {}},
        {"an advert watched in the shop",
         [&](std::function<void()> answered) {
             return Answered(Player()->RequestAdShopBuy(1, EMAdBonusType::AdVideo), at(answered));
         },
         {{"task 102", 1}}},
        {"a car level-up (a request of the car)",
         [&](std::function<void()> answered) {
             return Answered(game->gameData->GetCarById(firstCar)->RequestUpgradeCar(), at(answered));
         },
         {{"task 104", 1}}},
        {"a car from the car-box shop",
         [&](std::function<void()> answered) {
             return Answered(Player()->RequestBuyRandomCar(ConfigDataTool::GetGDVecter3(0, 0, 0),
                                                           ConfigDataTool::GetGDVecter3(0, 0, 0)),
                             at(answered));
         },
         {{"achievement 5", 1}}},  // the first car counted since the login, now this one too
    };
    for (const auto& c : cases) {
        const Progress before = Mirror();
        Progress atAnswer;
        ASSERT_TRUE(c.act([&] { atAnswer = Mirror(); })) << c.what;
        for (const auto& [entry, was] : before) {
            const auto moved = c.moved.find(entry);
            EXPECT_EQ(atAnswer[entry], was + (moved == c.moved.end() ? 0 : moved->second)) << c.what << ": " << entry;
        }
    }
}

TEST_F(EmulatorPlayTest, ParkingThreeTimesFinishesTheDailyTaskWhichPaysOnceAndStopsAtItsTarget)
{
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Answered(Player()->RequestParking(1.0f), [](const RespParking&) {}));
        // The tasks tab's red dot: a daily task is claimable from the third park on.
        EXPECT_EQ(game->gameData->ShowTaskRedByType(1), i >= 2) << "after park " << i + 1;
    }
    EXPECT_EQ(Mirror()["task 101"], 3) << "progress stops at the target";
    EXPECT_EQ(Mirror()["task 201"], 4);
    const int64_t gold = Player()->Gold;
    ASSERT_TRUE(Answered(Player()->RequestGetTaskAward(TaskId(101), EMAdBonusType::None), [](const RespGetTaskAward&) {}));
    EXPECT_EQ(Player()->Gold, gold + 100);
    EXPECT_FALSE(Answered(Player()->RequestGetTaskAward(TaskId(101), EMAdBonusType::None), [](const RespGetTaskAward&) {}));
    // A claimed task moves no more.
    ASSERT_TRUE(Answered(Player()->RequestParking(1.0f), [](const RespParking&) {}));
    EXPECT_EQ(Mirror()["task 101"], 3);
}

// What one charging request spent, as the client saw it at the answer.
struct Charge {
    int64_t goldAtAnswer = -1;
    int64_t diamondAtAnswer = -1;
    std::map<int32_t, int64_t> awards;  // item -> count in the answer
};

TEST_F(EmulatorPlayTest, EveryChargeLeavesTheServersBalanceOnTheClientAndItsCostInTheAnswer)
{
    Edit([](emulator::PlayerRecord& p) {
        p.gold = 100000;
        p.diamond = 1000;
    });
    auto collect = [](Charge& into) {
        return [&into](const Awards& awards) {
            if (awards) {
                for (const auto& [key, award] : *awards) {
                    into.awards[award->ItemId] += award->ItemCount;
                }
            }
        };
    };
    const std::string firstCar = Player()->Id + "-1";
    int64_t gold = 0, diamond = 0;  // the client's balance before the charge
    struct Route {
        const char* what;
        std::function<bool(Charge&)> send;
    };
    auto answer = [this, collect](auto request, Charge& charge) {
        using Response = typename decltype(request)::ValueType::element_type;
        return Answered(request, [&](const Response& r) {
            charge.goldAtAnswer = Player()->Gold;
            charge.diamondAtAnswer = Player()->Diamond;
            collect(charge)(r.Awards);
        });
    };
    const std::vector<Route> routes = {
        {"the challenge target search", [&](Charge& c) { return answer(Player()->RequestSearchChallengeTarget(), c); }},
        {"the shop (gold for diamonds)", [&](Charge& c) { return answer(Player()->RequestShopBuy(2), c); }},
        {"the car-box shop",
         [&](Charge& c) {
             return answer(Player()->RequestBuyRandomCar(ConfigDataTool::GetGDVecter3(0, 0, 0),
                                                         ConfigDataTool::GetGDVecter3(0, 0, 0)),
                           c);
         }},
        {"the car-box shop's level-up", [&](Charge& c) { return answer(Player()->RequestUpgradeCarShop(), c); }},
        {"a car's level-up", [&](Charge& c) { return answer(game->gameData->GetCarById(firstCar)->RequestUpgradeCar(), c); }},
        {"a building", [&](Charge& c) { return answer(Player()->RequestBuildBuilding(101, 1), c); }},
        {"the car shop (its second car; the first is free)",
         [&](Charge& c) {
             Charge first;
             return answer(Player()->RequestAtlasBuy(2, EMAdBonusType::None), first) &&
                    (gold = Player()->Gold, diamond = Player()->Diamond,
                     answer(Player()->RequestAtlasBuy(2, EMAdBonusType::None), c));
         }},
    };
    for (const auto& route : routes) {
        int64_t serverGold = 0, serverDiamond = 0;
        gold = Player()->Gold;
        diamond = Player()->Diamond;
        Charge charge;
        ASSERT_TRUE(route.send(charge)) << route.what;
        ASSERT_TRUE(logic->EditPlayer(Address(), [&](emulator::PlayerRecord& p) {
            serverGold = p.gold;
            serverDiamond = p.diamond;
        }));
        EXPECT_EQ(charge.goldAtAnswer, serverGold) << route.what;
        EXPECT_EQ(charge.diamondAtAnswer, serverDiamond) << route.what;
        ASSERT_TRUE(serverGold < gold || serverDiamond < diamond) << route.what << " charged nothing";
        // What the answer's awards add up to is the change of the balance.
        EXPECT_EQ(charge.awards[10001], serverGold - gold) << route.what;
        EXPECT_EQ(charge.awards[10002], serverDiamond - diamond) << route.what;
    }
}

}  // namespace
}  // namespace cars_test
