/*
 * Checks the working copy of a park that the editor changes. Building it joins two sources: the
 * pose comes from the player's parking map, the template id from the owned car, which is reached
 * through its address in the recording network. A parked car needs both to appear in the copy, and
 * later changes find it by its id.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "park/NewBianJiMapData.h"
#include "tests/rules/RulesTestSupport.h"

namespace {

using rules_test::RecordingNetwork;
using rules_test::Tables;
using rules_test::Vec;

class ParkEditorCopy : public testing::Test {
protected:
    void SetUp() override
    {
        player.ParkingMap = std::make_shared<GDParkingMap>();
        player.ParkingMap->MapTemplateId = 10;
        player.ParkingMap->Cars = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDMapCar>>>();
        player.Cars = std::make_shared<Orvan::OrderedMap<std::string, std::string>>();
        Own("c1", 5, Vec(1.0f, 0.0f, 2.0f), Vec(0.0f, 90.0f, 0.0f));
        Own("c2", 6, nullptr, nullptr);
    }
    void TearDown() override { Tables::Reset(); }

    // Enters the car under one id in three places: as a network entity, in the player's cars and
    // in the park. The poses may be null, as for c2.
    void Own(const std::string& id, int32_t templateId, std::shared_ptr<GDVecter3> pos, std::shared_ptr<GDVecter3> rot)
    {
        const std::string address = "GDCar#" + id + "@PlayerSpace#p1";
        auto car = std::make_shared<GDCar>();
        car->Id = id;
        car->TemplateId = templateId;
        network.entities[address] = car;
        player.Cars->Put(id, address);
        auto parked = std::make_shared<GDMapCar>();
        parked->CarId = id;
        parked->Position = std::move(pos);
        parked->Rotation = std::move(rot);
        player.ParkingMap->Cars->Put(id, parked);
    }

    RecordingNetwork network;
    GDPlayer player;
};

TEST_F(ParkEditorCopy, CopiesTheParkedCarsWithTheirTemplates)
{
    // A parked car the player no longer owns cannot be shown: it stays out of the copy.
    auto stray = std::make_shared<GDMapCar>();
    stray->CarId = "gone";
    player.ParkingMap->Cars->Put("gone", stray);

    NewBianJiMapData copy(nullptr, player);
    EXPECT_EQ(copy.mapId, 10);
    EXPECT_EQ(copy.LosedTimes, 0);
    ASSERT_EQ(copy.carPosList.size(), 2u);
    EXPECT_EQ(copy.carPosList[0]->carGuid, "c1");
    EXPECT_EQ(copy.carPosList[0]->carId, 5);
    EXPECT_EQ(copy.carPosList[0]->pos, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(copy.carPosList[0]->rot, glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(copy.carPosList[1]->carId, 6);
    // A parked car without a received pose is kept and stands at the origin.
    EXPECT_EQ(copy.carPosList[1]->pos, glm::vec3(0.0f));
    EXPECT_EQ(copy.GetCarPosRotData("gone"), nullptr);
}

TEST_F(ParkEditorCopy, ChangesTheFirstPoseOfACar)
{
    NewBianJiMapData copy(nullptr, player);
    copy.OnChangedCar("c2", glm::vec3(3.0f, 0.0f, 4.0f), glm::vec3(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(copy.GetCarPosRotData("c2")->pos, glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(copy.GetCarPosRotData("c2")->rot, glm::vec3(0.0f, 45.0f, 0.0f));
    // An unknown id is ignored: no entry is added and the other cars keep their pose.
    copy.OnChangedCar("none", glm::vec3(9.0f), glm::vec3(9.0f));  // nothing to change
    EXPECT_EQ(copy.GetCarPosRotData("c1")->pos, glm::vec3(1.0f, 0.0f, 2.0f));
}

TEST_F(ParkEditorCopy, LayoutRowAndAnEmptyPark)
{
    // Only Data reads the configuration, so the other tests do without tables.
    Tables tables;
    tables.ParkLevel(1, 1);
    tables.Layout(10, 1);
    tables.Install();
    NewBianJiMapData copy(nullptr, player);
    EXPECT_EQ(copy.Data()->Id, 10);

    GDPlayer newcomer;  // the park has not arrived
    NewBianJiMapData empty(nullptr, newcomer);
    EXPECT_EQ(empty.mapId, 0);
    EXPECT_TRUE(empty.carPosList.empty());
    // Without a park the map id stays 0, which has no layout row. Data answers null here, where a
    // car without its row throws.
    EXPECT_EQ(empty.Data(), nullptr);
}

}  // namespace
