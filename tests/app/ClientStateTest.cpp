/*
 * Tests the client's shared state: the selected car and current race in RootModel, the park
 * editor's car states, the forwarding of player notifications and the change events of a model
 * field. Most cases drive an object directly and read what reached the global event hub through a
 * GlobalEvents recorder. RootModel gets its cars and selected car id from functions the tests plug
 * in, so no server data is needed.
 */
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/EventListener.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "app/ModelField.h"
#include "app/RootModel.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "net/messages/NotifyFinishTask.h"
#include "net/messages/NotifyReachAchievement.h"
#include "race/RaceMaker.h"
#include "race/RaceModel.h"
#include "tests/support/TempDataFolder.h"

namespace {

// A car with nothing but its id set.
std::shared_ptr<GDCar> Car(const std::string& id)
{
    auto car = std::make_shared<GDCar>();
    car->Id = id;
    return car;
}

// Records what the global hub sends while it lives.
struct GlobalEvents {
    std::vector<std::pair<IEventType, std::any>> seen;
    // Needed for the removal in the destructor: the callback captures this and must not stay in
    // the hub after the recorder is gone.
    ChangeHub<IEventType>::Token token;
    GlobalEvents()
    {
        token = EventManager::GetInstance().AddChangeFunc(
            [this](IEventType kind, const std::any& payload) { seen.emplace_back(kind, payload); });
    }
    ~GlobalEvents() { EventManager::GetInstance().RemoveChangeFunc(token); }
};

TEST(RootModel, SelectedCarFallsBackToTheOldestCar)
{
    RootModel root(nullptr);
    // With no car source plugged in and nothing selected, the result is null.
    EXPECT_EQ(root.CurSelecrCar(), nullptr);
    auto oldest = Car("c1"), newer = Car("c2");
    // The list runs from oldest to newest, and the fallback takes its first entry.
    root.playerCars = [&] { return std::vector<std::shared_ptr<GDCar>>{oldest, newer}; };
    EXPECT_EQ(root.CurSelecrCar(), oldest);
    // Recording starts just before the selection, so the single event expected below belongs to
    // the setter; reading the car back adds none.
    GlobalEvents events;
    root.CurSelecrCar(newer);
    EXPECT_EQ(root.CurSelecrCar(), newer);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].first, IEventType::ClickCarInUIMain);
    EXPECT_EQ(std::any_cast<std::shared_ptr<GDCar>>(events.seen[0].second), newer);
}

TEST(RootModel, OneRaceAtATime)
{
    TempDataFolder dir;
    InstallRaceMaker();
    RootModel root(nullptr);
    root.selectedCarId = [] { return 7; };
    auto map = std::make_shared<Maps>();
    auto race = root.StartMapRace(map);
    EXPECT_EQ(root.currentRace, race);
    EXPECT_EQ(race->mapData, map);
    EXPECT_EQ(race->State, RaceState::Init);
    // While a race is current, all three ways of starting one throw, and the race already running
    // stays in place.
    EXPECT_THROW(root.StartMapRace(map, 1), std::logic_error);
    EXPECT_THROW(root.StartEditMapRace(std::make_shared<EditModel>(), 1), std::logic_error);
    EXPECT_THROW(root.StartRace(std::make_shared<MapEdit>(), nullptr), std::logic_error);
    EXPECT_EQ(root.currentRace, race);
    root.EndRace();
    EXPECT_EQ(root.currentRace, nullptr);
    // Starting works again once EndRace has cleared the current race; this kind of race takes its
    // car from the caller.
    auto car = Car("c9");
    auto parkRace = root.StartRace(std::make_shared<MapEdit>(), car);
    EXPECT_EQ(parkRace->car, car);
}

TEST(GameDataManager, ParkEditorCarStates)
{
    GameDataManager state;
    GlobalEvents events;
    auto car = Car("car-1");
    // A null car is ignored and raises no event, which is why only two are counted below.
    state.SetEditCarPackingState(nullptr, GameDataType::EnterPackingCar);
    EXPECT_EQ(state.GetGameDataTypeByGDCar(car), GameDataType::Unknow);
    state.SetEditCarPackingState(car, GameDataType::EnterPackingCar);
    // The second state replaces the first under the same car id, so the dictionary keeps one
    // entry, yet each change sends its own event.
    state.SetEditCarPackingState(car, GameDataType::ExitPackingCar);
    EXPECT_EQ(state.GetGameDataTypeByGDCar(car), GameDataType::ExitPackingCar);
    EXPECT_EQ(state.editCarPackingStateDic.size(), 1u);
    ASSERT_EQ(events.seen.size(), 2u);
    for (const auto& [kind, payload] : events.seen) {
        EXPECT_EQ(kind, IEventType::EditCarPackingState);
        EXPECT_EQ(std::any_cast<std::string>(payload), "car-1");
    }
    state.ClearEditCarPackingState();
    EXPECT_EQ(state.GetGameDataTypeByGDCar(car), GameDataType::Unknow);
}

TEST(EventListener, SubscribesOnceAndForwardsTheIds)
{
    TempDataFolder dir;
    engine::World world;
    // Create is given no world, so one is made current beforehand.
    world.MakeCurrent();
    GameApplication game;
    auto player = std::make_shared<GDPlayer>();
    game.playerSource = [&] { return player; };
    auto* listener = engine::GameObject::Create("SingletonMono")->AddComponent<EventListener>();
    listener->AddListener(&game);
    // Repeated on purpose: a second subscription would show up as two events for one notification.
    listener->AddListener(&game);
    EXPECT_TRUE(listener->isAddListener);

    GlobalEvents events;
    auto finished = std::make_shared<NotifyFinishTask>();
    finished->TemplateIDs = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    // The ids are the map's values; 30 before 10 shows that they are forwarded in the map's order,
    // not sorted.
    finished->TemplateIDs->Put(0, 30);
    finished->TemplateIDs->Put(1, 10);
    player->OnFinishTaskNotify.Invoke(finished);
    ASSERT_EQ(events.seen.size(), 1u);  // one subscription, one event
    EXPECT_EQ(events.seen[0].first, IEventType::NewTask);
    EXPECT_EQ(std::any_cast<std::vector<int32_t>>(events.seen[0].second), (std::vector<int32_t>{30, 10}));
    // The ids are also kept in the GameDataManager singleton, hence the ClearIds at the end, which
    // keeps them from reaching other tests.
    EXPECT_EQ(GameDataManager::GetInstance().taskCompleteIds, (std::vector<int32_t>{30, 10}));

    // Even a notification with no ids filled in is passed on as an event.
    auto reached = std::make_shared<NotifyReachAchievement>();
    player->OnReachAchievementNotify.Invoke(reached);
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1].first, IEventType::NewChengJiu);
    GameDataManager::GetInstance().ClearIds();
}

TEST(ModelField, RaisesOnChangeWithNewAndOldValues)
{
    IntField field(3);
    std::vector<std::pair<int, int>> changes;
    field.OnChange.Add([&](const int& now, const int& before) { changes.emplace_back(now, before); });
    // Setting the value it already has raises nothing, so the one recorded change is 3 to 5,
    // stored as new value first, then old.
    field.Value(3);
    field.Value(5);
    EXPECT_EQ(field.Value(), 5);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{5, 3}}));
}

}  // namespace
