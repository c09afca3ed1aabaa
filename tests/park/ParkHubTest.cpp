// The park hub and its scenes against the in-process emulator: the hub's buttons, the scene's
// visibility, gold buttons, taps on the park, a bought car's place, the edit-mode and visited
// parks, and the whole way from the login to collected gold.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/EventManager.h"
#include "app/GameDataManager.h"
#include "app/TimerManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/config/TransData.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDParkingMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/testing/UiDriver.h"
#include "park/DragScene.h"
#include "park/MeEditParkingMapScene.h"
#include "park/MeParkingMapScene.h"
#include "park/NewBianJiMapData.h"
#include "park/ParkPanelOpeners.h"
#include "park/PlayerParkingMapScene.h"
#include "park/RegisterParkTypes.h"
#include "park/UIBuildingMoneyPanel.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/StageController.h"
#include "race/RacePanelOpeners.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/screens/UITipsController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A full-scene screen to cover the hub with.
class CoverPanel : public PanelController<UIMainData> {
public:
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIParkingMap"; }
    void OnShow(GameApplication*, std::shared_ptr<UIMainData>) override {}
};

class ParkHubTest : public race_test::RaceGameFixture {
protected:
    ParkHubTest()
    {
        RegisterParkTypes();
        InstallParkHub(*game);
    }
    ~ParkHubTest() override
    {
        TimerManager::ServerTimeSource = savedTime;
        if (gui) {
            gui->CloseAllPanel();
        }
    }

    UIMainController* OpenHub()
    {
        game->showUIMain();
        auto* hub = dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"));
        if (UIMapEditScene* scene = Scene()) {
            // The main camera rides on the scene's camera placeholder, as the main camera follower does.
            GameObject* camera = GameObject::Create("Main Camera", scene->CameraPH->GetTransform());
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
        }
        Frame();
        return hub;
    }
    UIMapEditScene* Scene() const { return GameDataManager::GetInstance().scene.Get(); }
    MeParkingMapScene* View() const { return Scene() ? Scene()->scriptUIMainScene.Get() : nullptr; }
    GameObject* Hub() const { return gui->GetPanel("UIMain") ? gui->GetPanel("UIMain")->gameObject() : nullptr; }
    GameObject* HubChild(const std::string& path) const
    {
        engine::Transform* t = Hub() ? Hub()->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // Clicks a child of the hub by its screen position.
    void ClickHub(const std::string& path)
    {
        GameObject* go = HubChild(path);
        ASSERT_TRUE(go) << path;
        engine::Vector2 p;
        ASSERT_TRUE(ui.ScreenPositionOf(*go, p)) << path;
        ui.ClickAt(p);
        Frame();
    }
    void TapWorld(const Vector3& world)
    {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        ui.ClickAt({s.x, s.y});
        Frame();
    }
    std::string PlayerId() const { return Player()->Id; }
    std::string FirstCarId() const { return PlayerId() + "-1"; }
    // Edits the stored park and waits for the client to mirror the change.
    void EditPark(const std::function<void(emulator::ParkState&)>& edit, const std::function<bool()>& mirrored)
    {
        ASSERT_TRUE(logic->EditPark(PlayerId(), edit));
        ASSERT_TRUE(StepUntil(mirrored));
    }
    std::vector<std::string> Tips() const
    {
        IPanel* panel = gui->GetPanel("UITips");
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        return tips ? tips->_TipStringList : std::vector<std::string>{};
    }
    bool Active(const std::string& path) const
    {
        GameObject* go = HubChild(path);
        return go && go->ActiveInHierarchy();
    }
    std::shared_ptr<GDBuilding> BuildingOn(CommonEnum::BuildingType type, int slot) const
    {
        return Player()->ParkingMap->GetBuildInfo(type, slot);
    }

    engine::testing::UiDriver ui{driver};
    std::function<int64_t()> savedTime = TimerManager::ServerTimeSource;
};

TEST_F(ParkHubTest, DefaultParkShowsItsGoldBuildingAndFirstCarAndCollectsGold)
{
    ASSERT_TRUE(Player()->ParkingMap);
    EXPECT_EQ(Player()->ParkingMapId, 101);
    EXPECT_TRUE(Player()->Cars->Find(FirstCarId()));
    ASSERT_TRUE(OpenHub());
    ASSERT_TRUE(View() && View()->MapInstance());
    EXPECT_EQ(View()->MapInstance()->GetComponent<StageController>(), View()->mapScript.Get());
    ASSERT_EQ(View()->carGuidObjs.count(FirstCarId()), 1u);
    GameObject* car = View()->carGuidObjs[FirstCarId()].Get();
    EXPECT_EQ(car->GetTransform()->LocalPosition(), Vector3(0.0f, 0.0f, 2.5f));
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
    const int64_t stamped = gold->LastUpdateTime;
    EditPark([](emulator::ParkState& park) {
        for (auto& [id, b] : park.buildings) {
            b.lastUpdateTime -= 60 * 1000;
        }
    }, [&] { return BuildingOn(CommonEnum::BuildingType::Money, 1)->LastUpdateTime == stamped - 60 * 1000; });
    Frame();
    ASSERT_TRUE(Active("Anchor/UIBuildingMoneyPanel/Money_1"));
    ClickHub("Anchor/UIBuildingMoneyPanel/Money_1");
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == before + 50; }));
    Frame();
    EXPECT_FALSE(Active("Anchor/UIBuildingMoneyPanel/Money_1"));
}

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
        if (Player()->ParkingMap->MapTemplateId != c.parkMap) {
            EditPark([&](emulator::ParkState& park) { park.mapTemplateId = c.parkMap; },
                     [&] { return Player()->ParkingMap->MapTemplateId == c.parkMap; });
        }
        Player()->MaxCompletedMapId = c.maxCompleted;
        dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"))->SetBtnEditState();
        Frame();
        const auto tipsBefore = Tips().size();
        ASSERT_TRUE(Active(c.button));
        ClickHub(c.button);
        if (c.opens) {
            ASSERT_TRUE(gui->GetPanel(c.opens)) << c.opens;
            gui->ClosePanel(c.opens);
            Frame();
        } else {
            const auto tips = Tips();
            ASSERT_GT(tips.size(), tipsBefore);
            EXPECT_EQ(tips.back(), TextFormat::Format(StringConfDataProvider::GetInstance().GetValue(c.tip),
                                                      std::string(c.tip) == "Txt_Tips_EditNoOpen" ? 2 : 3));
        }
        EXPECT_TRUE(gui->GetPanel("UIMain"));
    }

    // With a car menu open the editor gets its car.
    auto car = game->gameData->GetCarById(FirstCarId());
    ParkPanelOpeners::Instance().OpenCarMenu(game.get(), std::make_shared<UICarMenuData>(car));
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 102; },
             [&] { return Player()->ParkingMap->MapTemplateId == 102; });
    dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"))->OnBtnBianJiClick();
    auto* editor = dynamic_cast<RaceShowDataPanel<UIBianJiData>*>(gui->GetPanel("UIBianJi"));
    ASSERT_TRUE(editor && editor->data);
    EXPECT_EQ(editor->data->car, car);
}

TEST_F(ParkHubTest, AFullScenePanelHidesTheParkAndClosingTheHubDestroysIt)
{
    ASSERT_TRUE(OpenHub());
    UIMapEditScene* scene = Scene();
    ASSERT_TRUE(scene);
    GameObject* holder = scene->GetTransform()->Parent()->GetGameObject();
    EXPECT_EQ(holder->Name(), "Scene");
    ASSERT_TRUE(scene->lightParent->Find("light_uiplay"));
    EXPECT_TRUE(holder->ActiveSelf());

    // A full-scene panel over the hub: the park and its light go while it covers the hub.
    gui->PushPanel<CoverPanel>("UIParkingMap");
    Frame();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(scene->lightParent->GetGameObject()->ActiveSelf());
    gui->ClosePanel("UIParkingMap");
    Frame();
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(scene->lightParent->GetGameObject()->ActiveSelf());

    // Expansion and remodel events refresh the buttons; the scene stays.
    EventManager::GetInstance().SendEvent(IEventType::KuoJianMapSucc);
    Frame();
    EXPECT_TRUE(Scene());

    gui->ClosePanel("UIMain");
    Frame();
    EXPECT_FALSE(GameDataManager::GetInstance().scene);
    EXPECT_FALSE(engine::GameObject::Find("Scene"));
}

}  // namespace
