#include "park/RegisterParkTypes.h"

#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "engine/Transform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "race/StageController.h"
#include "ui/framework/IPanel.h"
#include "park/BuildingSlot.h"
#include "data/entities/GDBuilding.h"
#include "park/DragScene.h"
#include "park/MeEditParkingMapScene.h"
#include "park/MeParkingMapScene.h"
#include "park/PlayerParkingMapScene.h"
#include "park/UIBuildingMoneyItem.h"
#include "park/UIBuildingMoneyPanel.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "park/ParkPanelOpeners.h"
#include "park/UIBuildMenuController.h"
#include "park/UIBuildMenuCreateController.h"
#include "park/UIParkingMapController.h"
#include "park/UIBianJiScreens.h"
#include "park/UILogController.h"
#include "race/RaceScreenOpeners.h"
#include "race/UIChallengeRaceWinController.h"
#include "park/UILogItem.h"
#include "park/UIChallengeCar.h"
#include "park/UIChallengeController.h"
#include "park/UISelectCarView.h"
#include "race/ChallengeScreenOpeners.h"
#include "race/RegisterRaceTypes.h"
#include "park/UIChallengeRaceController.h"
#include "race/UIChallengeRaceLoseController.h"
#include "race/UIZhuanPanLose.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"

void RegisterParkTypes()
{
    RegisterPanelComponentTypes();
    RegisterRaceTypes();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BuildingSlot>("BuildingSlot");
    r.Register<DragScene>("DragScene");
    r.Register<MeParkingMapScene>("MeParkingMapScene");
    r.Register<MeEditParkingMapScene>("MeEditParkingMapScene")
        .Field("CameraPH", &MeEditParkingMapScene::CameraPH)
        .Field("dragScene", &MeEditParkingMapScene::dragScene);
    r.Register<PlayerParkingMapScene>("PlayerParkingMapScene")
        .Field("StageContainer", &PlayerParkingMapScene::StageContainer)
        .Field("lightParent", &PlayerParkingMapScene::lightParent)
        .Field("CamParent", &PlayerParkingMapScene::CamParent)
        .Field("Cam", &PlayerParkingMapScene::Cam);
    r.Register<UIMapEditScene>("UIMapEditScene")
        .Field("scriptUIMainScene", &UIMapEditScene::scriptUIMainScene)
        .Field("scriptUIBianJiScene", &UIMapEditScene::scriptUIBianJiScene)
        .Field("lightParent", &UIMapEditScene::lightParent)
        .Field("CameraPH", &UIMapEditScene::CameraPH)
        .Field("dragScene", &UIMapEditScene::dragScene);
    r.Register<UIBuildingMoneyPanel>("UIBuildingMoneyPanel")
        .Field("parent", &UIBuildingMoneyPanel::parent)
        .Field("item", &UIBuildingMoneyPanel::item);
    r.Register<UIBuildingMoneyItem>("UIBuildingMoneyItem").Field("btnMoney", &UIBuildingMoneyItem::btnMoney);
    r.Register<UIMainController>("UIMainController");

    // The building menus and the facility screen open as themselves.
    auto& openers = ParkPanelOpeners::Instance();
    openers.buildMenu = [](GameApplication* g, std::shared_ptr<GDBuilding> building) {
        return g && g->guiManager && building &&
               g->guiManager->PushPanel<UIBuildMenuController>("UIBuildMenu", std::move(building)) != nullptr;
    };
    openers.buildMenuCreate = [](GameApplication* g, std::shared_ptr<UIBuildMenuCreateData> data) {
        return g && g->guiManager &&
               g->guiManager->PushPanel<UIBuildMenuCreateController>("UIBuildMenuCreate", std::move(data)) != nullptr;
    };
    openers.parkingMap = [](GameApplication* g, std::shared_ptr<UIParkingMapData> data) {
        return g && g->guiManager &&
               g->guiManager->PushPanel<UIParkingMapController>("UIParkingMap", std::move(data)) != nullptr;
    };

    IMeParkingMapScene::SetLocator([]() -> IMeParkingMapScene* {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        return scene ? scene->scriptUIMainScene.Get() : nullptr;
    });
    IMeParkingMapScene::SetSceneShower([](bool show) {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        engine::Transform* parent = scene ? scene->GetTransform()->Parent() : nullptr;
        if (parent) {
            parent->GetGameObject()->SetActive(show);
        }
    });
    RegisterParkEditorTypes();
    r.Register<UIChallengeRaceController>("UIChallengeRaceController");
    r.Register<UIChallengeRaceLoseController>("UIChallengeRaceLoseController");
    r.Register<UIZhuanPanLose>("UIZhuanPanLose")
        .Field("dialItem", &UIZhuanPanLose::dialItem)
        .Field("dialPos", &UIZhuanPanLose::dialPos)
        .Field("leftImg", &UIZhuanPanLose::leftImg)
        .Field("rightImg", &UIZhuanPanLose::rightImg);
    r.Register<UILogController>("UILogController");
    r.Register<UILogItem>("UILogItem");

    // The challenge target search, from the park hub and from the start screen.
    r.Register<UIChallengeController>("UIChallengeController");
    r.Register<UIChallengeCar>("UIChallengeCar")
        .Field("rawImage", &UIChallengeCar::rawImage)
        .Field("labBuffValue", &UIChallengeCar::labBuffValue);
    r.Register<UISelectCarView>("UISelectCarView");
    auto openChallenge = [](GameApplication* g, std::shared_ptr<UIChallengeData> data) {
        return g && g->guiManager &&
               g->guiManager->PushPanel<UIChallengeController>("UIChallenge", std::move(data)) != nullptr;
    };
    openers.challenge = openChallenge;
    ChallengeScreenOpeners::Instance().challenge = openChallenge;
    ChallengeScreenOpeners::Instance().challengeRace = [](GameApplication* g, std::shared_ptr<UIChallengeRaceData> data) {
        return g && g->guiManager &&
               g->guiManager->PushPanel<UIChallengeRaceController>("UIChallengeRace", std::move(data)) != nullptr;
    };
}

void InstallParkHub(GameApplication& game)
{
    GameApplication* app = &game;
    game.openUIMain = [app] {
        if (app->guiManager) {
            app->guiManager->PushPanel<UIMainController>("UIMain", std::make_shared<UIMainData>());
        }
    };
    // The won challenge race's result screen (its race screen opens it through this).
    RaceScreenOpeners::Instance().challengeRaceWin = [](GameApplication* g, std::shared_ptr<UIChallengeRaceWinData> data) {
        return g && g->guiManager &&
               g->guiManager->PushPanel<UIChallengeRaceWinController>("UIChallengeRaceWin", std::move(data)) != nullptr;
    };
    if (game.guiManager) {
        game.guiManager->openers.openLog = [app] {
            if (app->guiManager) {
                app->guiManager->PushPanel<UILogController>("UILog", std::make_shared<UILogData>());
            }
        };
    }
}
