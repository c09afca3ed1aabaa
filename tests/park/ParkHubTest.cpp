// The park hub and its scenes against the in-process emulator: the hub's buttons, the scene's
// visibility, gold buttons, taps on the park, a bought car's place, the edit-mode and visited
// parks, and the whole way from the login to collected gold.

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/EventManager.h"
#include "app/GameDataManager.h"
#include "app/TimerManager.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/entities/GDChallengeMap.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/config/TransData.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDParkingMap.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/testing/UiDriver.h"
#include "park/DragScene.h"
#include "park/MeEditParkingMapScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/ParkingMapBuilding.h"
#include "park/MeParkingMapScene.h"
#include "park/NewBianJiMapData.h"
#include "park/ParkPanelData.h"
#include "park/PlayerParkingMapScene.h"
#include "cars/RegisterCarsTypes.h"
#include "park/RegisterParkTypes.h"
#include "park/UIBianJiController.h"
#include "park/UIBuildingMoneyPanel.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/StageController.h"
#include "race/RaceResultData.h"
#include "cars/UICarMenuController.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/screens/UITipsController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Shared base of the park tests: it opens the hub over the emulator, reaches hub children by path
// and scene objects by their screen position, and keeps the server clock to put it back. A test
// usually opens the hub, changes the stored park through EditPark, lets the client mirror it, and
// then checks the hub, the scene or the emulator's own state. Until OpenHub has run, the accessors
// for hub and scene give null, so tests assert its result first.
class ParkHubTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        // Taken after the base SetUp, so the clock put back later is the one in force once the
        // base fixture is ready.
        savedTime = TimerManager::ServerTimeSource;
    }
    ~ParkHubTest() override
    {
        // The clock source is static and outlives a test; GoldButtonsFollowTheProductionPeriod
        // replaces it with a frozen time, which would otherwise leak into the next test.
        TimerManager::ServerTimeSource = savedTime;
        // Panels are closed here because this body runs before the base fixture is destroyed,
        // while gui and game still exist. The check covers a SetUp that ended before gui was made.
        if (gui) {
            gui->CloseAllPanel();
        }
    }

    // Gives null when UIMain is not open or is of another type, which is why callers assert the
    // result. The frame at the end runs after the camera is in place.
    UIMainController* OpenHub()
    {
        game->showUIMain();
        auto* hub = dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"));
        if (UIMapEditScene* scene = Scene()) {
            // The main camera rides on the scene's camera placeholder, as the main camera follower does.
            GameObject* camera = GameObject::Create("Main Camera", scene->CameraPH->GetTransform());
            camera->SetTag("MainCamera");
            // TapWorld projects world points through Camera::main(), so without this camera no
            // test could tap the park.
            camera->AddComponent<engine::Camera>();
        }
        Frame();
        return hub;
    }
    // Empty before the hub opens and again after it closes, so the pointer is fetched anew on each
    // call and is not kept in the fixture.
    UIMapEditScene* Scene() const { return GameDataManager::GetInstance().scene.Get(); }
    // Null when there is no scene; tests assert on it before they reach into the map or the cars.
    MeParkingMapScene* View() const { return Scene() ? Scene()->scriptUIMainScene.Get() : nullptr; }
    GameObject* Hub() const { return gui->GetPanel("UIMain") ? gui->GetPanel("UIMain")->gameObject() : nullptr; }
    // The path is relative to the hub panel's root. A closed hub and a missing child both give
    // null.
    GameObject* HubChild(const std::string& path) const
    {
        engine::Transform* t = Hub() ? Hub()->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // Clicks a child of the hub by its screen position.
    void ClickHub(const std::string& path)
    {
        GameObject* go = HubChild(path);
        // A fatal assertion leaves only this helper and not the calling test, so the checks after
        // a failed click still run and report too. The path is printed because many callers share
        // this line.
        ASSERT_TRUE(go) << path;
        engine::Vector2 p;
        ASSERT_TRUE(ui.ScreenPositionOf(*go, p)) << path;
        // The click is made at a point and not handed to the object, so it takes the same way as a
        // player's finger and can be caught by whatever lies on top.
        ui.ClickAt(p);
        Frame();
    }
    // Projects the point and drops the depth, so the tap lands on whatever is seen there, which
    // need not be the object the caller had in mind. Callers therefore aim a little above an
    // object's origin, such as 0.75 for a car and 1.5 for a building.
    void TapWorld(const Vector3& world)
    {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        ui.ClickAt({s.x, s.y});
        Frame();
    }
    std::string PlayerId() const { return Player()->Id; }
    // The park's first car is named after its owner: player "7" would have the car "7-1".
    std::string FirstCarId() const { return PlayerId() + "-1"; }
    // Edits the stored park and waits for the client to mirror the change.
    void EditPark(const std::function<void(emulator::ParkState&)>& edit, const std::function<bool()>& mirrored)
    {
        // The edit is made on the emulator's copy, not on the client's, so the client learns of it
        // only while frames are stepped. The mirrored condition has to test something the edit
        // changes; one that already holds would not wait for the change.
        ASSERT_TRUE(logic->EditPark(PlayerId(), edit));
        ASSERT_TRUE(StepUntil(mirrored));
    }
    // Returns a copy of the list, empty while the tips panel is not open, so a count taken before
    // the first tip is 0.
    std::vector<std::string> Tips() const
    {
        IPanel* panel = gui->GetPanel("UITips");
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        return tips ? tips->_TipStringList : std::vector<std::string>{};
    }
    // Needs every parent to be active as well. A missing object counts as inactive, so a check
    // that has to tell "hidden" from "not there" uses HubChild instead.
    bool Active(const std::string& path) const
    {
        GameObject* go = HubChild(path);
        return go && go->ActiveInHierarchy();
    }
    // Slots are numbered from 1 within their type, so common slot 1 and money slot 1 are different
    // places. It looks the building up on each call, so a wait condition built on it sees the
    // current entry.
    std::shared_ptr<GDBuilding> BuildingOn(CommonEnum::BuildingType type, int slot) const
    {
        return Player()->ParkingMap->GetBuildInfo(type, slot);
    }

    std::function<int64_t()> savedTime;  // the game's server clock
};

// Starts from the park the login gives and relies on its defaults: map 101, one car and a gold
// building on money slot 1.
TEST_F(ParkHubTest, DefaultParkShowsItsGoldBuildingAndFirstCarAndCollectsGold)
{
    ASSERT_TRUE(Player()->ParkingMap);
    EXPECT_EQ(Player()->ParkingMapId, 101);
    EXPECT_TRUE(Player()->Cars->Find(FirstCarId()));
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(View() && View()->MapInstance());
    EXPECT_EQ(View()->MapInstance()->GetComponent<StageController>(), View()->mapScript.Get());
    // Asserted before the lookup below, because indexing the map with an unknown id would quietly
    // add an empty entry.
    ASSERT_EQ(View()->carGuidObjs.count(FirstCarId()), 1u);
    GameObject* car = View()->carGuidObjs[FirstCarId()].Get();
    EXPECT_EQ(car->GetTransform()->LocalPosition(), Vector3(0.0f, 0.0f, 2.5f));
    // A parked car does not drive; in the edit mode GetCarByGDCar is what switches a car's
    // controller on.
    EXPECT_FALSE(car->GetComponent<CarController>()->Enabled());
    engine::Transform* goldSlot = View()->MapInstance()->GetTransform()->Find("buildings_money/1");
    ASSERT_TRUE(goldSlot);
    EXPECT_TRUE(goldSlot->Find("Building_301_1(Clone)") || goldSlot->ChildCount() >= 1);
    auto gold = BuildingOn(CommonEnum::BuildingType::Money, 1);
    ASSERT_TRUE(gold);

    // Fresh: no gold yet.
    Frame();
    EXPECT_FALSE(Active("Anchor/UIBuildingMoneyPanel/Money_1"));

    // One production period back: the button shows; its tap pays Chan and hides it.
    const int64_t before = Player()->Gold;
    // The edit below moves this stamp back by 60 000 ms, so at least one whole period has passed
    // by the server clock. The wait compares with the value from before the edit to know that the
    // new stamp has arrived.
    const int64_t stamped = gold->LastUpdateTime;
    EditPark([](emulator::ParkState& park) {
        // The stamps of all stored buildings move, so the test need not know the gold building's
        // id.
        for (auto& [id, b] : park.buildings) {
            b.lastUpdateTime -= 60 * 1000;
        }
    }, [&] { return BuildingOn(CommonEnum::BuildingType::Money, 1)->LastUpdateTime == stamped - 60 * 1000; });
    ASSERT_TRUE(StepUntil([&] { return Active("Anchor/UIBuildingMoneyPanel/Money_1"); }));
    ClickHub("Anchor/UIBuildingMoneyPanel/Money_1");
    // An exact sum: one period pays 50, and a tap counted twice would go past it and let the wait
    // run out.
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == before + 50; }));
    Frame();
    EXPECT_FALSE(Active("Anchor/UIBuildingMoneyPanel/Money_1"));
}

// The rows run one after another on the same hub and player, so each sets the park map and the
// completed stage it needs and closes the screen it opened. The last part then checks what the
// editor is given when a car menu is open.
TEST_F(ParkHubTest, HubButtonsOpenTheirScreensOrTellWhyNot)
{
    ASSERT_TRUE(OpenHub());
    struct Case {
        const char* name;
        int32_t parkMap;  // 101: level 1, 102: level 2
        int32_t maxCompleted;
        const char* button;
        const char* opens;  // nullptr: a tip instead
        const char* tip;
    } cases[] = {
        {"editor at park level 1", 101, 0, "Anchor/bottom/bottom_left/btn_UIBianJiGray", nullptr, "Txt_Tips_EditNoOpen"},
        {"editor at park level 2", 102, 0, "Anchor/bottom/bottom_left/btn_UIBianJi", "UIBianJi", nullptr},
        {"facilities at stage 2", 101, 2, "Anchor/left/btns/btn_UISheShi", nullptr, "Txt_Tips_ParkingMapIsNoOpen"},
        {"facilities at stage 3 exactly", 101, 3, "Anchor/left/btns/btn_UISheShi", "UIParkingMap", nullptr},
        {"start", 101, 0, "Anchor/bottom/bottom_right/btn_Sart", "IUIMap", nullptr},
        {"car shop", 101, 0, "Anchor/left/btns/btn_UICarShop", "IUICarShop", nullptr},
        {"shop", 101, 0, "Anchor/left/btns/btn_UIShop", "UIShop", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit is made only when the map differs. With the rows as ordered, the park goes from
        // 101 to 102 for the second row and back to 101 for the third, and then stays there.
        if (Player()->ParkingMap->MapTemplateId != c.parkMap) {
            EditPark([&](emulator::ParkState& park) { park.mapTemplateId = c.parkMap; },
                     [&] { return Player()->ParkingMap->MapTemplateId == c.parkMap; });
        }
        // Set on the client's player directly, with no trip through the emulator, so there is
        // nothing to wait for.
        Player()->MaxCompletedMapId = c.maxCompleted;
        // The editor has two buttons, a grey one for level 1 and a normal one for level 2.
        // Refreshing them here makes the right one active before the row looks for it.
        dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"))->SetBtnEditState();
        Frame();
        // Tips pile up from row to row, so a new one is recognised by the list having grown; only
        // then is the last entry known to belong to this click.
        const auto tipsBefore = Tips().size();
        ASSERT_TRUE(Active(c.button));
        ClickHub(c.button);
        if (c.opens) {
            ASSERT_TRUE(gui->GetPanel(c.opens)) << c.opens;
            // Closed again so that the next row finds the hub uncovered and its button within
            // reach.
            gui->ClosePanel(c.opens);
            Frame();
        } else {
            const auto tips = Tips();
            ASSERT_GT(tips.size(), tipsBefore);
            // The expected text is built from the same config entry with the number the player
            // still has to reach: park level 2 for the editor, stage 3 for the facilities.
            EXPECT_EQ(tips.back(), TextFormat::Format(StringConfDataProvider::GetInstance().GetValue(c.tip),
                                                      std::string(c.tip) == "Txt_Tips_EditNoOpen" ? 2 : 3));
        }
        // Holds for both kinds of row: neither a tip nor a screen opened over the hub closes it.
        EXPECT_TRUE(gui->GetPanel("UIMain"));
    }

    // With a car menu open the editor gets its car.
    auto car = game->gameData->GetCarById(FirstCarId());
    // The menu is pushed with the car as its data, which is where the editor's car has to come
    // from.
    GUIManager::PushPanelOn(game, "UICarMenu", std::make_shared<UICarMenuData>(car));
    // The last rows left the park at map 101, where the editor button only gives a tip, so level 2
    // is set first.
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 102; },
             [&] { return Player()->ParkingMap->MapTemplateId == 102; });
    dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"))->OnBtnBianJiClick();
    auto* editor = dynamic_cast<UIBianJiController*>(gui->GetPanel("UIBianJi"));
    ASSERT_TRUE(editor);
    // Compares the shared pointers, so the editor must hold the very same car object and not an
    // equal copy.
    EXPECT_EQ(editor->_curCar, car);
}

// Hiding and destroying are kept apart here: under a covering panel the scene is only switched
// off, so the pointers taken at the start stay good until the hub itself closes.
TEST_F(ParkHubTest, AFullScenePanelHidesTheParkAndClosingTheHubDestroysIt)
{
    ASSERT_TRUE(OpenHub());
    UIMapEditScene* scene = Scene();
    ASSERT_TRUE(scene);
    // The whole park is switched through this parent object, not through the scene object below
    // it.
    GameObject* holder = scene->GetTransform()->Parent()->GetGameObject();
    EXPECT_EQ(holder->Name(), "Scene");
    ASSERT_TRUE(scene->lightParent->Find("light_uiplay"));
    EXPECT_TRUE(holder->ActiveSelf());

    // A full-scene panel over the hub: the park and its light go while it covers the hub.
    ASSERT_TRUE(gui->PushPanel("UIShop"));
    Frame();
    EXPECT_FALSE(holder->ActiveSelf());
    // Reads the light parent's own flag, not its state in the hierarchy, so this shows that the
    // light is switched itself and does not just follow a hidden parent.
    EXPECT_FALSE(scene->lightParent->GetGameObject()->ActiveSelf());
    gui->ClosePanel("UIShop");
    Frame();
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(scene->lightParent->GetGameObject()->ActiveSelf());

    // Expansion and remodel events refresh the buttons; the scene stays.
    EventManager::GetInstance().SendEvent(IEventType::KuoJianMapSucc);
    Frame();
    EXPECT_TRUE(Scene());

    gui->ClosePanel("UIMain");
    Frame();
    // From here on the scene and holder pointers from above must not be used, so both are looked
    // up afresh, one through the data manager and one by name.
    EXPECT_FALSE(GameDataManager::GetInstance().scene);
    EXPECT_FALSE(engine::GameObject::Find("Scene"));
}

}  // namespace

namespace {

using engine::GameObject;
using engine::Vector3;

// Adds nothing to the fixture; it only gives the scene tests a suite name of their own.
class ParkSceneGameTest : public ParkHubTest {};

TEST_F(ParkSceneGameTest, GoldButtonsFollowTheProductionPeriod)
{
    // Park level 2: three common slots with gold-making buildings, a special building with gold.
    EditPark([](emulator::ParkState& park) {
        park.mapTemplateId = 102;
        for (int slot = 1; slot <= 3; ++slot) {
            park.buildings["c" + std::to_string(slot)] = {"c" + std::to_string(slot), 101, 1, slot, 5, 0};
        }
        // The wait below counts to five: the gold building the park already had, the three common
        // ones and this special one.
        park.buildings["s1"] = {"s1", 201, 1, 1, 99, 0};
    }, [&] { return Player()->ParkingMap->MapTemplateId == 102 && Player()->ParkingMap->Buildings->size() == 5; });
    ASSERT_TRUE(OpenHub());
    auto gold = BuildingOn(CommonEnum::BuildingType::Money, 1);
    ASSERT_TRUE(gold);
    // With no gold stored, the gold building's button can depend on the elapsed time alone.
    ASSERT_EQ(gold->Gold, 0);
    struct Case {
        int64_t afterLastUpdate;
        bool shown;
    } cases[] = {{60 * 1000 - 1, false}, {60 * 1000, true}, {0, false}};
    // The rows step over the edge by one millisecond: hidden at 59 999, shown at 60 000. The last
    // row goes back to 0 and so proves that a button already shown is hidden again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterLastUpdate);
        const int64_t at = gold->LastUpdateTime + c.afterLastUpdate;
        // The time is captured by value and stands still, however long the frame takes; a running
        // clock could cross the limit in the first row.
        TimerManager::ServerTimeSource = [at] { return at; };
        Frame();
        EXPECT_EQ(Active("Anchor/UIBuildingMoneyPanel/Money_1"), c.shown);
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_TRUE(Active("Anchor/UIBuildingMoneyPanel/Commom_" + std::to_string(slot)));  // they hold gold
        }
        // Asks for the object itself, not its visibility: no button is even made for the special
        // building, though it was stored along with the others.
        EXPECT_FALSE(HubChild("Anchor/UIBuildingMoneyPanel/Tehu_1"));  // never, even with gold
    }

    // The building on common slot 3 goes: only its button hides.
    EditPark([](emulator::ParkState& park) { park.buildings.erase("c3"); },
             [&] { return Player()->ParkingMap->Buildings->size() == 4; });
    // The event is sent by hand after the mirror has dropped the building. The checks that follow
    // come before any frame, so the button has to be hidden by the event itself.
    EventManager::GetInstance().SendEvent(IEventType::BuildingDestory, ItemNumData(1, 3));
    EXPECT_FALSE(Active("Anchor/UIBuildingMoneyPanel/Commom_3"));
    EXPECT_TRUE(Active("Anchor/UIBuildingMoneyPanel/Commom_1"));
    EXPECT_TRUE(Active("Anchor/UIBuildingMoneyPanel/Commom_2"));
    Frame();
    // Checked again after a frame, since the regular update must not bring the button back for a
    // slot that is now empty.
    EXPECT_FALSE(Active("Anchor/UIBuildingMoneyPanel/Commom_3"));
    engine::Transform* slot3 = View()->MapInstance()->GetTransform()->Find("buildings/3");
    ASSERT_TRUE(slot3);
    EXPECT_TRUE(slot3->Find("build_dizuo")->GetGameObject()->ActiveSelf());  // the base is back
}

// Free places are found by their IsHaveCar mark, in order. The test takes place 1 with a real car
// and marks places 2 and 3 by hand, then follows a bought car's pose from the scene back to the
// emulator's record.
TEST_F(ParkSceneGameTest, ANewCarGoesToTheFirstFreePlaceAndItsShiftedPoseIsSaved)
{
    ASSERT_TRUE(OpenHub());
    auto* layout = View()->buildingScript->script.Get();
    // The test uses entries 0 to 2, so fewer than three places would make it read past the end.
    ASSERT_GE(layout->newCarCarspots.size(), 3u);
    // The first car drives onto place 1; place 2 is taken too.
    const Vector3 place1 = layout->newCarCarspots[0]->GetTransform()->LocalPosition();
    EditPark([&](emulator::ParkState& park) { park.cars[FirstCarId()].position = {place1.x, place1.y, place1.z}; },
             [&] { return Player()->ParkingMap->Cars->Find(FirstCarId()) &&
                          (*Player()->ParkingMap->Cars->Find(FirstCarId()))->Position->X == place1.x; });
    // The mirror alone is not relied on to move the car object; the event tells the scene, and the
    // short wait after it gives the place time to notice the car.
    EventManager::GetInstance().SendEvent(IEventType::CarChangedSucc, FirstCarId());
    Settle(0.1);
    EXPECT_TRUE(layout->newCarCarspots[0]->GetComponent<CarspotController>()->IsHaveCar);
    // Only the mark matters for the search, so no second car is needed. With entries 0 and 1
    // taken, the answer has to be entry 2, which is place 3.
    layout->newCarCarspots[1]->GetComponent<CarspotController>()->IsHaveCar = true;
    auto pose = Player()->ParkingMap->GetAddNewCarPosAndRot(game);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->pos, layout->newCarCarspots[2]->GetTransform()->LocalPosition());
    layout->newCarCarspots[2]->GetComponent<CarspotController>()->IsHaveCar = true;
    pose = Player()->ParkingMap->GetAddNewCarPosAndRot(game);
    // A full park still gets a pose and not null, so a caller cannot tell from the pointer that no
    // place was free.
    EXPECT_EQ(pose->pos, Vector3(0.0f));  // every place taken: the origin

    // The bought car stands at its recorded pose, shifted back by its body, and that is saved
    // as validated.
    const Vector3 place3 = layout->newCarCarspots[2]->GetTransform()->LocalPosition();
    EditPark([&](emulator::ParkState& park) { park.cars[FirstCarId()] = {{place3.x, place3.y, place3.z}, {0, 0, 0}}; },
             [&] { return (*Player()->ParkingMap->Cars->Find(FirstCarId()))->Position->X == place3.x; });
    View()->OnCarsRemove(FirstCarId());  // as if it had just been bought
    View()->BuyCarSucc(FirstCarId());
    GameObject* bought = View()->carGuidObjs[FirstCarId()].Get();
    ASSERT_TRUE(bought);
    const Vector3 shifted = bought->GetTransform()->LocalPosition();
    // The shift is 0.05 along z: a place at z 5.0 would leave the car at 4.95. The car has no
    // rotation here, so the shift shows in z alone.
    EXPECT_FLOAT_EQ(shifted.z, place3.z - 0.05f);
    // The lock is taken anew on each try and released when the lambda returns, so the emulator can
    // store the pose between tries. PlayerByIdLocked has to be called with it held.
    ASSERT_TRUE(StepUntil([&] {
        auto lock = logic->Lock();
        auto* p = logic->PlayerByIdLocked(PlayerId());
        const auto it = p->park.validatedCars.find(FirstCarId());
        return it != p->park.validatedCars.end() && it->second.position[2] == shifted.z;
    }));
    auto lock = logic->Lock();
    // The car's ordinary record must hold the shifted pose as well, not only the validated one, so
    // that both agree.
    EXPECT_EQ(logic->PlayerByIdLocked(PlayerId())->park.cars[FirstCarId()].position[2], shifted.z);
}

// The steps build on each other: a menu opened by one tap is what the next step expects to stay
// open or to be closed. Moving or dropping a step changes what the later checks mean.
TEST_F(ParkSceneGameTest, TapsOnTheParkOpenMenusAndTheEditModeChoosesCars)
{
    ASSERT_TRUE(OpenHub());
    Frame();
    engine::Transform* goldSlot = View()->MapInstance()->GetTransform()->Find("buildings_money/1");
    TapWorld(goldSlot->Position() + Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_TRUE(gui->GetPanel("UIBuildMenu"));
    EXPECT_TRUE(Scene()->dragScene->isClick3DObj);  // the camera flies there
    // The next tap is projected through the camera, so the flight gets time to end first; a point
    // taken in mid-flight could miss the car.
    Settle(0.6);

    GameObject* car = View()->carGuidObjs[FirstCarId()].Get();
    TapWorld(car->GetTransform()->Position() + Vector3(0.0f, 0.75f, 0.0f));
    auto* menu = dynamic_cast<UICarMenuController*>(gui->GetPanel("UICarMenu"));
    // Both are checked at once because the next line reads through the menu and its data.
    ASSERT_TRUE(menu && menu->curData);
    EXPECT_EQ(menu->curData->Id, FirstCarId());

    // Over the hub's buttons the park takes no tap: the car menu stays open.
    ClickHub("Anchor/left/btns/btn_UICarShop");
    EXPECT_TRUE(gui->GetPanel("IUICarShop"));
    EXPECT_TRUE(gui->GetPanel("UICarMenu"));
    // Taken away again because the next taps are meant for the park behind it.
    gui->ClosePanel("IUICarShop");
    Frame();

    engine::Transform* common1 = View()->MapInstance()->GetTransform()->Find("buildings/1");
    TapWorld(common1->Position() + Vector3(0.0f, 0.25f, 0.0f));  // an empty slot: its base
    EXPECT_TRUE(gui->GetPanel("UIBuildMenuCreate"));
    EXPECT_FALSE(gui->GetPanel("UICarMenu"));

    TapWorld({-4.0f, 0.0f, -12.0f});  // bare ground
    // One tap on bare ground must leave none of the three menus, whichever of them the earlier
    // steps had opened.
    EXPECT_FALSE(gui->GetPanel("UICarMenu"));
    EXPECT_FALSE(gui->GetPanel("UIBuildMenu"));
    EXPECT_FALSE(gui->GetPanel("UIBuildMenuCreate"));

    // Edit mode: a car is chosen for the editor, buildings ignore taps.
    GameDataManager::GetInstance().BianJiMapData = std::make_shared<NewBianJiMapData>(game, *Player());
    // The edit scene is filled from the working copy, so that copy has to be set before the scene
    // is shown.
    Scene()->ShowBianJiScene(game);
    Frame();
    MeEditParkingMapScene* edit = Scene()->scriptUIBianJiScene.Get();
    ASSERT_EQ(edit->carGuidObjs.count(FirstCarId()), 1u);
    // Counted before the tap, so that exactly one more event is asked for, whatever was sent
    // earlier.
    const int chosen = Count(IEventType::ClickCarInBianJi);
    GameObject* editCar = edit->carGuidObjs[FirstCarId()].Get();
    TapWorld(editCar->GetTransform()->Position() + Vector3(0.0f, 0.75f, 0.0f));
    EXPECT_EQ(Count(IEventType::ClickCarInBianJi), chosen + 1);
    TapWorld(edit->mapPrefab->GetTransform()->Find("buildings_money/1")->Position() + Vector3(0.0f, 1.5f, 0.0f));
    // The same aim opened the build menu in the normal view at the start of this test; in the edit
    // mode it must not.
    EXPECT_FALSE(gui->GetPanel("UIBuildMenu"));

    // Driving: only the asked car, none for a car the copy does not hold.
    EXPECT_TRUE(edit->GetCarByGDCar(game->gameData->GetCarById(FirstCarId())));
    EXPECT_TRUE(editCar->GetComponent<CarController>()->Enabled());
    // Only the id is filled in: a car that is not in the edited park is enough to make the lookup
    // fail.
    auto stranger = std::make_shared<GDCar>();
    stranger->Id = "nobody";
    EXPECT_FALSE(edit->GetCarByGDCar(stranger));
    // The failed request also switches off the car that was enabled just before, so no car is left
    // driving.
    EXPECT_FALSE(editCar->GetComponent<CarController>()->Enabled());

    // View mode outside the bounds: x and z clamped, the height kept.
    DragScene* rig = Scene()->dragScene.Get();
    // x 500 and z -500 lie far outside on opposite sides, so x must end at its upper bound and z
    // at its lower one, while the height of 22 passes unchanged.
    edit->SetUIEditType(UIEditType::EditShow, {500.0f, 22.0f, -500.0f}, true);
    EXPECT_EQ(rig->GetTransform()->LocalPosition(), Vector3(rig->maxPosX, 22.0f, rig->minPosZ));
    EXPECT_EQ(edit->CameraPH->GetTransform()->LocalEulerAngles(), Vector3(70.0f, 90.0f, 0.0f));

    Scene()->ShowMainSceneByClosedUIBianJi();
    EXPECT_TRUE(Scene()->scriptUIMainScene->GetGameObject()->ActiveSelf());
}

// Runs without the hub: the visited park is built from a hand-made challenge record, so what it
// shows cannot come from the player's own park.
TEST_F(ParkSceneGameTest, AVisitedParkShowsTheChallengesRecordedBuildingsAndCars)
{
    auto challenge = std::make_shared<GDChallenge>();
    challenge->MapInfo = std::make_shared<GDChallengeMap>();
    challenge->MapInfo->MapEditId = 101;
    challenge->MapInfo->CommonBuildings = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    // The key is the slot and the value joins a building with its level: 1012 is looked for below
    // as Building_101_2.
    challenge->MapInfo->CommonBuildings->Put(2, 1012);
    challenge->MapInfo->MoneyBuildings = std::make_shared<Orvan::OrderedMap<int32_t, int32_t>>();
    challenge->MapInfo->MoneyBuildings->Put(1, 3011);
    challenge->MapInfo->Cars = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDChallengeCar>>>();
    auto parked = std::make_shared<GDChallengeCar>();
    parked->TemplateId = 1002;
    parked->Position = ConfigDataTool::GetGDVecter3(3.0f, 0.0f, 4.0f);
    parked->Rotation = ConfigDataTool::GetGDVecter3(0.0f, 45.0f, 0.0f);
    challenge->MapInfo->Cars->Put(1, parked);
    auto unknown = std::make_shared<GDChallengeCar>();
    unknown->TemplateId = 424242;  // no Cars row: skipped
    challenge->MapInfo->Cars->Put(2, unknown);

    GameObject* root = GameObject::Create("Visit");
    auto* visit = root->AddComponent<PlayerParkingMapScene>();
    // Nothing wires these parents on a hand-made object, so they are set before OnShow.
    visit->StageContainer = GameObject::Create("Stage", root->GetTransform())->GetTransform();
    visit->lightParent = GameObject::Create("Light", root->GetTransform())->GetTransform();
    visit->OnShow(game, challenge);
    visit->OnShow(game, challenge);  // twice: one light
    Settle(0.2);
    ASSERT_TRUE(visit->mapPrefab);
    engine::Transform* map = visit->mapPrefab->GetTransform();
    EXPECT_TRUE(map->Find("buildings/2/Building_101_2(Clone)") || map->Find("buildings/2")->ChildCount() >= 2);
    // Slot 1 has no entry in the record, so it must look like an empty slot.
    EXPECT_TRUE(map->Find("buildings/1/SM_Prop_Crate_01_Top(Clone)") ||
                map->Find("buildings/1")->GetChild(map->Find("buildings/1")->ChildCount() - 1)->GetGameObject()->ActiveSelf());
    // Two cars were recorded but one item remains: an unknown template is left out and takes no
    // entry in the list, so the known car is entry 0.
    ASSERT_EQ(visit->carItems.size(), 1u);
    EXPECT_EQ(visit->carItems[0]->GetTransform()->LocalPosition(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(visit->carItems[0]->Tag(), "Car");
    EXPECT_EQ(visit->lightParent->ChildCount(), 1u);
    EXPECT_EQ(visit->lightParent->GetChild(0)->GetGameObject()->Name(), "light_uiplay");
}

}  // namespace

namespace {

TEST_F(ParkHubTest, EveryBoundPathOfTheHubIsInItsTemplate)
{
    ASSERT_TRUE(OpenHub());
    // The helper may fail fatally, which by itself would only leave the helper; this wrapper ends
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectBoundPaths(Hub(), UIMainController::BoundPaths(), "UIMain"));
    // The park scene's template wires its views, light parent, placeholder and rig.
    UIMapEditScene* scene = Scene();
    EXPECT_TRUE(scene->scriptUIMainScene && scene->scriptUIBianJiScene && scene->lightParent && scene->CameraPH &&
                scene->dragScene);
    // The camera hangs on this placeholder, so it moves with the rig only if the placeholder lies
    // below the rig.
    EXPECT_TRUE(scene->CameraPH->GetTransform()->IsChildOf(*scene->dragScene->GetTransform()));
}

}  // namespace
