/*
 * Checks the rules of a park: building refunds, level rows and slots, park level and costs, edited
 * cars and the pose of a new car. The fixture fills small configuration tables, and each test
 * calls tables.Install before it asks a rule, since the rules look their rows up in shared
 * providers. Buildings and car poses are put straight into the park's maps, which start out null.
 * For a missing row some calls answer null and others throw std::out_of_range.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/BuffInfo.h"
#include "data/config/TransData.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/IMeParkingMapScene.h"
#include "engine/TestDriver.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using CommonEnum::BuildingType;
using rules_test::Tables;
using rules_test::Vec;

std::shared_ptr<GDMapCar> Parked(const std::string& id, std::shared_ptr<GDVecter3> pos, std::shared_ptr<GDVecter3> rot)
{
    auto car = std::make_shared<GDMapCar>();
    car->CarId = id;
    car->Position = std::move(pos);
    car->Rotation = std::move(rot);
    return car;
}

class ParkRules : public testing::Test {
protected:
    void SetUp() override
    {
        // Kind 1: common, levels 101..103 at 100, 200 and 400 gold; kind 2: special, one level
        // costing 1 gold; kind 3: the gold building, paid in gold then diamonds.
        tables.BuildingKind(1, 1, {101, 102, 103});
        tables.BuildingLevel(101, 1, 10001, 100)->DoType = 0;
        tables.BuildingLevel(102, 1, 10001, 200);
        tables.BuildingLevel(103, 1, 10001, 400);
        tables.BuildingKind(2, 2, {201});
        auto special = tables.BuildingLevel(201, 2, 10001, 1);
        special->DoType = 6;
        special->BuffLv = 3;
        tables.BuildingKind(3, 3, {301, 302});
        tables.BuildingLevel(301, 3, 10001, 100);
        tables.BuildingLevel(302, 3, 10002, 3);
        // Counted in seconds: EndCDTime adds 60 * 1000 = 60000 to a LastUpdateTime in
        // milliseconds.
        tables.constants->BuildChanTime = 60;
        auto group = tables.ParkLevel(1, 4);
        group->SearchCost = 250;
        group->CarNum = 6;
        group->UpgradeCostId = 10002;
        group->UpgradeCostCount = 40;
        // The park reaches its level and costs in two steps: MapTemplateId 10 names this layout,
        // and the layout's group 1 names the row with level 4.
        tables.Layout(10, 1);
        park->MapTemplateId = 10;
    }
    // Providers and the scene locator are static and outlive the fixture. The locator set in
    // NewCarPose refers to a scene on that test's stack, so it must be gone before another test
    // asks for it.
    void TearDown() override
    {
        Tables::Reset();
        IMeParkingMapScene::SetLocator(nullptr);
    }

    // The map is created by the first call, so a test that has placed nothing still sees a null
    // Buildings.
    std::shared_ptr<GDBuilding> Place(const std::string& id, int32_t kind, int32_t level, int32_t slot)
    {
        auto building = std::make_shared<GDBuilding>();
        building->Id = id;
        building->TemplateId = kind;
        building->Level = level;
        building->Slot = slot;
        if (!park->Buildings) {
            park->Buildings = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDBuilding>>>();
        }
        park->Buildings->Put(id, building);
        return building;
    }

    engine::TestDriver driver;
    Tables tables;
    std::shared_ptr<GDParkingMap> park = std::make_shared<GDParkingMap>();
};

// Sums the costs of the levels up to the building's own and halves the sum in whole numbers. Kind
// 1 at level 3 gives (100 + 200 + 400) / 2 = 350. Kind 3 adds amounts across currencies: (100 + 3)
// / 2 = 51, given in 10002. At level 0 nothing is counted and both fields are 0.
TEST_F(ParkRules, RemovalRefundIsHalfOfThePaidLevels)
{
    tables.Install();
    struct Case {
        int32_t kind;
        int32_t level;
        MoneyNumData refund;
    };
    const Case cases[] = {
        {1, 3, MoneyNumData(10001, 350)},
        {1, 2, MoneyNumData(10001, 150)},
        {1, 9, MoneyNumData(10001, 350)},  // beyond the kind's levels: all of them
        {2, 1, MoneyNumData(10001, 0)},    // half of 1 is cut to 0
        {1, 0, MoneyNumData(0, 0)},
        {3, 2, MoneyNumData(10002, 51)},  // the currency of the last level counted
    };
    for (const auto& c : cases) {
        auto building = Place("b", c.kind, c.level, 1);
        EXPECT_EQ(building->GetBackCost(), c.refund) << "kind " << c.kind << " level " << c.level;
    }
    auto orphan = Place("b", 9, 2, 1);
    EXPECT_THROW(orphan->GetBackCost(), std::out_of_range);
}

// Levels count from 1 along the kind's list: level 3 of kind 1 is row 103. Level 0 has no row of
// its own but has 101 as its next. Past the end, as at level 4, both rows are missing and the
// building still counts as at its maximum.
TEST_F(ParkRules, LevelRows)
{
    tables.Install();
    struct Case {
        int32_t kind;
        int32_t level;
        int32_t data;  // 0: none
        int32_t next;
        bool max;
    };
    const Case cases[] = {
        {1, 1, 101, 102, false}, {1, 3, 103, 0, true}, {1, 0, 0, 101, false}, {1, 4, 0, 0, true}, {2, 1, 201, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        auto building = Place("b", c.kind, c.level, 1);
        EXPECT_EQ(building->data() ? building->data()->Id : 0, c.data);
        EXPECT_EQ(building->nextData() ? building->nextData()->Id : 0, c.next);
        EXPECT_EQ(building->IsMaxLevel(), c.max);
    }
    auto building = Place("b", 1, 2, 1);
    // The price of a level up is read from the current row: level 2 asks the 200 of row 102, not
    // the 400 of row 103.
    EXPECT_EQ(building->CostLevelUp(), MoneyNumData(10001, 200));
    EXPECT_EQ(building->buildingType(), BuildingType::Commom);
    building->LastUpdateTime = 1700000000000;
    EXPECT_EQ(building->EndCDTime(), 1700000060000);

    auto special = Place("s", 2, 1, 1);
    const auto buff = special->GetBuff();
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->Id, 6);
    EXPECT_EQ(buff->Lv, 3);

    auto orphan = Place("o", 9, 1, 1);
    EXPECT_EQ(orphan->data(), nullptr);
    EXPECT_EQ(orphan->buildingData(), nullptr);
    EXPECT_THROW(orphan->buildingType(), std::out_of_range);
    EXPECT_THROW(orphan->CostLevelUp(), std::out_of_range);
    EXPECT_THROW(orphan->GetBuff(), std::out_of_range);
}

TEST_F(ParkRules, BuildingOfASlot)
{
    tables.Install();
    EXPECT_EQ(park->GetBuildInfo(BuildingType::Commom, 1), nullptr);  // no buildings received
    // These two also stand in slot 1 and are placed first, so a match by slot number alone could
    // return one of them.
    Place("special-1", 2, 1, 1);
    Place("orphan-1", 9, 1, 1);
    auto common = Place("common-1", 1, 1, 1);
    Place("common-2", 1, 1, 2);
    // Slot 1 of the special kind does not answer for slot 1 of the common kind.
    EXPECT_EQ(park->GetBuildInfo(BuildingType::Commom, 1), common);
    EXPECT_EQ(park->GetBuildInfo(BuildingType::Money, 1), nullptr);
    EXPECT_EQ(park->GetBuildInfo(BuildingType::Commom, 3), nullptr);
    EXPECT_TRUE(park->IsBuildingTypeUsed(2));
    EXPECT_FALSE(park->IsBuildingTypeUsed(3));
    EXPECT_FALSE(park->IsBuildingTypeUsed(9));  // its row is missing
}

// The slot's type does not change the answer: for each of the three, the row of the kind's first
// level is returned, or null when the kind has no row.
TEST_F(ParkRules, NewBuildingsStartAtLevelOne)
{
    tables.Install();
    for (auto slot : {BuildingType::Commom, BuildingType::Tehu, BuildingType::Money}) {
        EXPECT_EQ(park->GetNewBuildingId(slot, 1)->Id, 101);
        EXPECT_EQ(park->GetNewBuildingId(slot, 2)->Id, 201);
        EXPECT_EQ(park->GetNewBuildingId(slot, 3)->Id, 301);
        EXPECT_EQ(park->GetNewBuildingId(slot, 9), nullptr);
    }
    EXPECT_TRUE(park->opens().empty());
    EXPECT_FALSE(park->IsBuildingOpen(1));
    park->UnlockedBuildings = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    // The key alone opens the kind; the value stored with it is 0 here.
    park->UnlockedBuildings->Put(1, 0);
    EXPECT_TRUE(park->IsBuildingOpen(1));
    EXPECT_FALSE(park->IsBuildingOpen(2));
}

TEST_F(ParkRules, ParkLevelAndCosts)
{
    tables.Install();
    EXPECT_EQ(park->Data()->Id, 10);
    EXPECT_EQ(park->Level(), 4);
    EXPECT_EQ(park->HaveCarCount(), 6);
    // The group gives just the amount of the search cost; its currency 10001 comes from the rule.
    // The upgrade cost takes both from the row.
    EXPECT_EQ(park->costSearchPlayer(), MoneyNumData(10001, 250));
    EXPECT_EQ(park->costUpLevel(), MoneyNumData(10002, 40));
    park->MapTemplateId = 11;
    EXPECT_EQ(park->Data(), nullptr);
    EXPECT_THROW(park->Level(), std::out_of_range);
    EXPECT_THROW(park->costSearchPlayer(), std::out_of_range);
}

// The check goes out from ValidatedCars: each of them must still be in Cars with the same six
// floats. A car found in Cars alone, like c3, makes no edit.
TEST_F(ParkRules, EditedComparesEveryFloatExactly)
{
    tables.Install();
    EXPECT_FALSE(park->IsEdited());  // nothing validated
    park->Cars = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDMapCar>>>();
    park->ValidatedCars = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDMapCar>>>();
    const float y = 90.1f;
    park->ValidatedCars->Put("c1", Parked("c1", Vec(1.5f, 0.0f, -2.25f), Vec(0.0f, y, 0.0f)));
    park->ValidatedCars->Put("c2", Parked("c2", Vec(3.0f, 0.0f, 4.0f), Vec(0.0f, 180.0f, 0.0f)));
    park->Cars->Put("c1", Parked("c1", Vec(1.5f, 0.0f, -2.25f), Vec(0.0f, y, 0.0f)));
    park->Cars->Put("c2", Parked("c2", Vec(3.0f, 0.0f, 4.0f), Vec(0.0f, 180.0f, 0.0f)));
    park->Cars->Put("c3", Parked("c3", Vec(9.0f, 0.0f, 9.0f), Vec(0.0f, 0.0f, 0.0f)));  // never validated
    EXPECT_FALSE(park->IsEdited());

    // One rotation angle a single step of float away is an edit.
    park->Cars->Put("c1", Parked("c1", Vec(1.5f, 0.0f, -2.25f), Vec(0.0f, std::nextafter(y, 100.0f), 0.0f)));
    EXPECT_TRUE(park->IsEdited());
    // The validated pose goes back first, so the removal below is the one difference left.
    park->Cars->Put("c1", Parked("c1", Vec(1.5f, 0.0f, -2.25f), Vec(0.0f, y, 0.0f)));

    // A validated car that has left the park counts as an edit too.
    park->Cars->Remove("c2");
    EXPECT_TRUE(park->IsEdited());
}

// Here a missing validated pose counts as changed, whether the whole map is null or just the car's
// entry, while IsEdited answers false when nothing was validated.
TEST_F(ParkRules, CarMovedAgainstItsValidatedPose)
{
    tables.Install();
    GDCar car;
    car.Id = "c1";
    const glm::vec3 pos(1.5f, 0.0f, -2.25f);
    const glm::vec3 rot(0.0f, 90.1f, 0.0f);
    EXPECT_TRUE(park->CarPosRotIsChanged(car, pos, rot));  // nothing validated
    park->ValidatedCars = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDMapCar>>>();
    park->ValidatedCars->Put("c1", Parked("c1", Vec(pos.x, pos.y, pos.z), Vec(rot.x, rot.y, rot.z)));
    EXPECT_FALSE(park->CarPosRotIsChanged(car, pos, rot));
    // Steps 0 to 2 nudge the position and 3 to 5 the rotation, on fresh copies, so one value
    // differs at a time.
    for (int i = 0; i < 6; ++i) {
        glm::vec3 p = pos;
        glm::vec3 r = rot;
        float& moved = i < 3 ? p[i] : r[i - 3];
        moved = std::nextafter(moved, 1000.0f);
        EXPECT_TRUE(park->CarPosRotIsChanged(car, p, r)) << "value " << i;
    }
    car.Id = "c2";
    EXPECT_TRUE(park->CarPosRotIsChanged(car, pos, rot));
}

// An own park view whose new-car spots the test decides.
class FakeParkScene : public IMeParkingMapScene {
public:
    std::shared_ptr<TransData> freeSpot;
    std::shared_ptr<TransData> GetAddNewCarPosAndRot() override { return freeSpot; }
};

TEST_F(ParkRules, NewCarPose)
{
    tables.Install();
    const auto expectOrigin = [](const std::shared_ptr<TransData>& pose) {
        ASSERT_TRUE(pose);
        EXPECT_EQ(pose->pos, glm::vec3(0.0f));
        EXPECT_EQ(pose->rot, glm::vec3(0.0f));
        EXPECT_EQ(pose->scale, glm::vec3(1.0f));
    };
    expectOrigin(park->GetAddNewCarPosAndRot(nullptr));  // no park view on show

    FakeParkScene scene;
    IMeParkingMapScene::SetLocator([&scene] { return &scene; });
    expectOrigin(park->GetAddNewCarPosAndRot(nullptr));  // every spot taken

    scene.freeSpot = std::make_shared<TransData>("", 0, glm::vec3(4.0f, 0.0f, 2.0f), glm::vec3(0.0f, 270.0f, 0.0f),
                                                 glm::vec3(1.0f));
    // Compares pointers: the view's own pose object is handed through, not a copy.
    EXPECT_EQ(park->GetAddNewCarPosAndRot(nullptr), scene.freeSpot);
}

}  // namespace
