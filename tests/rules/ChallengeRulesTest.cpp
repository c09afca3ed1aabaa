/*
 * Checks what a challenge works out from data that arrives bit by bit: the losing share, the gold
 * within reach, the owner's profile and the buildings recorded for its map. A challenge holds only
 * addresses of its rounds and owner, and the rules look the entities up when asked. In the fixture
 * tests the entities map of the recording network answers, in the last test the registry of the
 * network manager. An address without an entity is a normal state and must not raise an error.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeMap.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/EntityFactory.h"
#include "data/entities/GDUserInfo.h"
#include "engine/TestDriver.h"
#include "net/OrvanDeltaWriter.h"
#include "net/OrvanManager.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using CommonEnum::BuildingType;
using rules_test::RecordingNetwork;
using rules_test::Tables;

class ChallengeRules : public testing::Test {
protected:
    void TearDown() override { Tables::Reset(); }

    // Registers `count` rounds of that status and lists them on the challenge.
    void AddRounds(int count, EMChallengeRecordStatus status)
    {
        // The list is created even for a count of 0, so the case without rounds tests an empty
        // list and not a null one.
        if (!challenge->Records) {
            challenge->Records = std::make_shared<Orvan::OrderedMap<int32_t, std::string>>();
        }
        for (int i = 0; i < count; ++i) {
            // Numbering goes on from the current size, so a second call with another status adds
            // rounds instead of replacing the first ones. This relies on the keys running from 0
            // without gaps.
            const int32_t index = static_cast<int32_t>(challenge->Records->size());
            const std::string address = "GDChallengeRecord#r" + std::to_string(index) + "@ChallengeSpace#c1";
            auto round = std::make_shared<GDChallengeRecord>();
            round->Status = status;
            network.entities[address] = round;
            challenge->Records->Put(index, address);
        }
    }

    Tables tables;
    RecordingNetwork network;
    std::shared_ptr<GDChallenge> challenge = std::make_shared<GDChallenge>();
};

TEST_F(ChallengeRules, LosingShare)
{
    struct Case {
        int failed;
        int others;
        float share;
    };
    // The share is 0.05 * (failed + 1), capped at 0.95: 17 failures give 0.9, 18 reach the cap,
    // and 20 would give 1.05 without it. Rounds with another status do not count.
    const Case cases[] = {
        {0, 0, 0.05f}, {0, 3, 0.05f}, {1, 2, 0.1f}, {2, 0, 0.15f}, {17, 0, 0.9f}, {18, 0, 0.95f}, {20, 1, 0.95f},
    };
    for (const auto& c : cases) {
        // Both the list and the entities go, or the rounds of earlier cases would be counted
        // again.
        challenge->Records.reset();
        network.entities.clear();
        AddRounds(c.failed, EMChallengeRecordStatus::Failed);
        AddRounds(c.others, EMChallengeRecordStatus::Successed);
        EXPECT_FLOAT_EQ(challenge->GetLosePre(nullptr), c.share) << c.failed << " failed of " << c.failed + c.others;
    }
}

TEST_F(ChallengeRules, LosingShareCountsOnlyArrivedRounds)
{
    AddRounds(2, EMChallengeRecordStatus::Failed);
    challenge->Records->Put(5, "GDChallengeRecord#late@ChallengeSpace#c1");  // not arrived yet
    challenge->Records->Put(6, "GDUserInfo#u1@PlayerSpace#u1");               // not a round
    // This address does resolve, but to another type, so the rule has to check the type of what it
    // finds and not only that it is there. Just the two failed rounds count: 0.05 * 3 = 0.15.
    network.entities["GDUserInfo#u1@PlayerSpace#u1"] = std::make_shared<GDUserInfo>();
    EXPECT_FLOAT_EQ(challenge->GetLosePre(nullptr), 0.15f);
}

TEST_F(ChallengeRules, PossibleWinInSinglePrecision)
{
    tables.constants->Car_LevelUp_Value = {0.0f};
    auto row = tables.Car(1);
    row->RewardTiaoZhan = 250.0f;  // a level-0 car wins 250
    tables.Install();
    auto car = std::make_shared<GDCar>();
    car->TemplateId = 1;
    ASSERT_EQ(car->ChallengeAward(), 250);
    // Without a car a tenth of the pool is within reach. The car's award of 250 adds 250 / 1000 to
    // that share, so a pool of 1000 gives 350.
    struct Case {
        bool withCar;
        int64_t pool;
        int32_t gold;
    };
    const Case cases[] = {
        {false, 1000, 100},
        {true, 1000, 350},
        // The share 0.35f lies just below 0.35; times 700 it rounds to 245 in float, where a
        // double would keep 244.99999 and cut it to 244.
        {true, 700, 245},
        {true, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GDChallenge::GetCanGetGoldCountInThisMap(c.withCar ? car : nullptr, c.pool), c.gold)
            << (c.withCar ? "with" : "without") << " a car, pool " << c.pool;
    }
}

TEST_F(ChallengeRules, OwnerProfile)
{
    challenge->OwnerUserInfo = "GDUserInfo#u1@PlayerSpace#u1";
    // The address is known but its entity is not there yet: the profile is null and the name
    // empty. Once the entity is registered, the same challenge finds it without being told.
    EXPECT_EQ(challenge->GetPlayer(nullptr), nullptr);
    EXPECT_EQ(challenge->GetPlayerName(nullptr), "");
    auto owner = std::make_shared<GDUserInfo>();
    owner->Name = "Tuvik";
    network.entities[challenge->OwnerUserInfo] = owner;
    EXPECT_EQ(challenge->GetPlayer(nullptr), owner);
    EXPECT_EQ(challenge->GetPlayerName(nullptr), "Tuvik");
}

TEST_F(ChallengeRules, RecordedBuildingOfASlot)
{
    tables.BuildingKind(1, 1, {101});
    tables.BuildingLevel(101, 1, 10001, 100);
    tables.BuildingLevel(301, 1, 10001, 100);
    tables.Layout(10, 1);
    tables.ParkLevel(1, 1);
    tables.Install();
    GDChallengeMap map;
    map.MapEditId = 10;
    EXPECT_EQ(map.data()->Id, 10);
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Commom, 1), nullptr);  // nothing received
    map.CommonBuildings = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    map.MoneyBuildings = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    // Slots are numbered separately for each kind of building, so slot 1 holds 101 in one map and
    // 301 in the other.
    map.CommonBuildings->Put(1, 101);
    map.CommonBuildings->Put(2, 999);  // a row the configuration lacks
    map.MoneyBuildings->Put(1, 301);
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Commom, 1)->Id, 101);
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Money, 1)->Id, 301);
    // The lookup answers null for each kind of gap: a kind whose map was never received, a
    // recorded id without a configuration row, an empty slot, and the values 0 and 4, which belong
    // to no kind.
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Tehu, 1), nullptr);
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Commom, 2), nullptr);
    EXPECT_EQ(map.GetBuildInfo(BuildingType::Commom, 3), nullptr);
    EXPECT_EQ(map.GetBuildInfo(static_cast<BuildingType>(0), 1), nullptr);
    EXPECT_EQ(map.GetBuildInfo(static_cast<BuildingType>(4), 1), nullptr);
}

}  // namespace

namespace {

// Without a lookup of their own the rules read the network manager's registry.
TEST(ChallengeRulesRegistry, OwnerComesFromTheNetworkManager)
{
    engine::TestDriver driver;
    Orvan::OrvanManager manager("ws://127.0.0.1:9/ws", std::make_unique<EntityFactory>());
    GDChallenge challenge;
    challenge.OwnerUserInfo = "GDUserInfo#u1@PlayerSpace#p1";
    EXPECT_EQ(challenge.GetPlayerName(nullptr), "");  // not arrived yet
    Orvan::DeltaWriter delta;
    delta.String(1, "Tuvik");
    // Feeds the update in directly, with no connection. The topic is the entity's address plus a
    // suffix, and the first update is enough for the registry to hold the entity. Field 1 of the
    // delta ends up as the owner's name.
    manager.OnNotify(challenge.OwnerUserInfo + ".$update$", delta.Bytes());
    EXPECT_EQ(challenge.GetPlayerName(nullptr), "Tuvik");
}

}  // namespace
