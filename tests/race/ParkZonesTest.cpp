// The park's stage objects: no-parking zones and slots that a parked car stands on.

#include <gtest/gtest.h>

#include "app/GameDataManager.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/IParkCarView.h"
#include "race/NoCanSave.h"

namespace {

// Stands in for the parked car's own view: it returns whatever car the test stored, so the slot
// test can compare the slot's result with the same pointer.
struct ParkedCarView : engine::Component, IParkCarView {
    std::shared_ptr<GDCar> car;
    std::shared_ptr<GDCar> ParkCar() const override { return car; }
};

class ParkZonesTest : public ::testing::Test {
protected:
    // The packing states live in a singleton that outlasts a single test, so they are cleared
    // before the zone is built. The zone keeps its default position, where the tests later move
    // their cars, and it has a trigger box but no body of its own.
    ParkZonesTest()
    {
        GameDataManager::GetInstance().ClearEditCarPackingState();
        zone = engine::GameObject::Create("Zone");
        zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* renderer = zone->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = std::make_shared<engine::Material>("Zone", "Zone", std::map<std::string, engine::Material::Value>{});
        noCanSave = zone->AddComponent<NoCanSave>();
        noCanSave->isInitPoint = true;
    }
    // A car as the edit scene shows it: body, outline child tagged "Car", and its look.
    engine::GameObject* Car(const std::string& id, bool withLook)
    {
        auto* car = engine::GameObject::Create("Car_" + id);
        car->GetTransform()->SetPosition({0, 0, 30});
        car->AddComponent<engine::Rigidbody>();
        // Without CarMaterials the car has no entity to take an id from, which gives the case that
        // flashes but leaves no packing state.
        if (withLook) {
            auto entity = std::make_shared<GDCar>();
            entity->Id = id;
            car->AddComponent<CarMaterials>()->GDCar = entity;
        }
        auto* play = engine::GameObject::Create("Play", car->GetTransform());
        play->SetTag("Car");
        play->AddComponent<engine::BoxCollider>();
        return car;
    }
    float Twinkle() const { return zone->GetComponent<engine::MeshRenderer>()->Material()->GetFloat("_Twinkle"); }

    engine::TestDriver driver;
    engine::GameObject* zone = nullptr;
    NoCanSave* noCanSave = nullptr;
};

// Each car is moved in for one step and out for another. The flash and the red tint must come and
// go for both cars, while the state dictionary may change only for the one with a look.
TEST_F(ParkZonesTest, AZoneFlashesForAnyCarInItAndMarksAnOwnedOne)
{
    struct Case {
        const char* what;
        const char* id;
        bool withLook;  // an owned car shown with its look
    } cases[] = {{"owned car", "c1", true}, {"car without its look", "c2", false}};
    auto& state = GameDataManager::GetInstance().editCarPackingStateDic;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state.clear();
        auto* car = Car(c.id, c.withLook);
        car->GetTransform()->SetPosition({0, 0, 0});
        driver.Step(0.02f);
        EXPECT_EQ(Twinkle(), 1.0f);
        EXPECT_EQ(zone->GetComponent<engine::MeshRenderer>()->Material()->GetVector("_TintColor"), glm::vec4(1, 0, 0, 1));
        // Counted before the entry is read, because operator[] would insert a missing id and hide
        // that nothing had been recorded.
        EXPECT_EQ(state.count(c.id), c.withLook ? 1u : 0u);
        if (c.withLook) {
            EXPECT_EQ(state[c.id], GameDataType::EnterPackingCar);
        }
        car->GetTransform()->SetPosition({0, 0, 30});
        driver.Step(0.02f);
        EXPECT_EQ(Twinkle(), 0.0f);
        EXPECT_EQ(zone->GetComponent<engine::MeshRenderer>()->Material()->GetVector("_TintColor"), glm::vec4(1, 1, 1, 1));
        if (c.withLook) {
            EXPECT_EQ(state[c.id], GameDataType::ExitPackingCar);
        } else {
            EXPECT_TRUE(state.empty());
        }
        engine::DestroyImmediate(car);
    }
}

TEST_F(ParkZonesTest, ASlotLearnsWhichParkedCarStandsOnIt)
{
    auto* slotObject = engine::GameObject::Create("Slot");
    slotObject->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // The slot's box and both named grade boxes exist before the controller is added, so they are
    // there whenever it looks for them.
    for (const char* grade : {"YouXiu", "Perfect"}) {
        engine::GameObject::Create(grade, slotObject->GetTransform())->AddComponent<engine::BoxCollider>()->isTrigger = true;
    }
    auto* slot = slotObject->AddComponent<CarspotController>();
    auto* car = Car("c3", false);
    auto* view = car->AddComponent<ParkedCarView>();
    view->car = std::make_shared<GDCar>();
    view->car->Id = "c3";
    car->GetTransform()->SetPosition({0, 0, 0});
    driver.Step(0.02f);  // enter
    // Entering alone does not mark the slot as taken; it takes the contact of the second step.
    EXPECT_FALSE(slot->IsHaveCar);
    driver.Step(0.02f);  // stay
    EXPECT_TRUE(slot->IsHaveCar);
    EXPECT_EQ(slot->car, view->car);
}

}  // namespace
