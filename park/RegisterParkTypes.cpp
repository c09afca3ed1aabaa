/*
 * Ties the park's component types and screens to the names they are looked up by.
 * RegisterParkTypes runs the panel and race registrations, adds the park's types with their named
 * members, and installs the two callbacks through which IMeParkingMapScene reaches the main park
 * scene. RegisterParkScreens fills a different table, the one in GUIManager, and some controllers
 * are entered in both.
 */
#include "park/RegisterParkTypes.h"
#include "park/UIBianJiController.h"
#include "park/UIBianJiDialogs.h"
#include "park/UIBianJiRaceController.h"
#include "park/UIBuildDetailController.h"
#include "park/UIBuildInfoController.h"
#include "park/UIBuildLevelUpController.h"
#include "park/UIBuildListController.h"
#include "park/UIBuildRemoveController.h"
#include "park/UIGamePauseBianJiController.h"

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
#include "park/ParkPanelData.h"
#include "park/UIBuildMenuController.h"
#include "park/UIBuildMenuCreateController.h"
#include "park/UIParkingMapController.h"
#include "park/UIBianJiScreens.h"
#include "park/UILogController.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/UIChallengeRaceWinController.h"
#include "park/UILogItem.h"
#include "park/UIChallengeCar.h"
#include "park/UIChallengeController.h"
#include "park/UISelectCarView.h"
#include "race/UIChallengeRaceData.h"
#include "race/RegisterRaceTypes.h"
#include "park/UIChallengeRaceController.h"
#include "race/UIChallengeRaceLoseController.h"
#include "race/UIZhuanPanLose.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/PanelComponentTypes.h"

void RegisterParkTypes()
{
    // The widget and race types used by the park's templates come from these two calls, so they
    // belong to the same setup as the entries below.
    RegisterPanelComponentTypes();
    RegisterRaceTypes();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BuildingSlot>("BuildingSlot");
    r.Register<DragScene>("DragScene");
    r.Register<MeParkingMapScene>("MeParkingMapScene");
    // Each Field pairs a name with a member. The compiler checks the member but not the string, so
    // a misspelled name still builds; change both when a member is renamed.
    r.Register<MeEditParkingMapScene>("MeEditParkingMapScene")
        .Field("CameraPH", &MeEditParkingMapScene::CameraPH)
        .Field("dragScene", &MeEditParkingMapScene::dragScene);
    // These four are the references set from outside. The class fills its other references, such
    // as map, mapPrefab and carItems, while it runs. StageContainer and lightParent may stay
    // unset, as the scene then uses its own transform.
    r.Register<PlayerParkingMapScene>("PlayerParkingMapScene")
        .Field("StageContainer", &PlayerParkingMapScene::StageContainer)
        .Field("lightParent", &PlayerParkingMapScene::lightParent)
        .Field("CamParent", &PlayerParkingMapScene::CamParent)
        .Field("Cam", &PlayerParkingMapScene::Cam);
    // The scene holds both the main view and the editor view. The locator below hands out
    // scriptUIMainScene, while the editor panel works on scriptUIBianJiScene.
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

    // The scene is looked up on every call rather than captured, so the locator follows a scene
    // that is created later or replaced. It returns null while there is none.
    IMeParkingMapScene::SetLocator([]() -> IMeParkingMapScene* {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        return scene ? scene->scriptUIMainScene.Get() : nullptr;
    });
    // Showing and hiding acts on the parent of the scene object, which covers everything beneath
    // it, including both views. The editor panel switches the same parent in OnShow and OnHide, so
    // the last caller decides. Without a scene or a parent nothing happens.
    IMeParkingMapScene::SetSceneShower([](bool show) {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        engine::Transform* parent = scene ? scene->GetTransform()->Parent() : nullptr;
        if (parent) {
            parent->GetGameObject()->SetActive(show);
        }
    });
    // The editor's own component types are registered by this separate function.
    RegisterParkEditorTypes();
    r.Register<UIChallengeRaceController>("UIChallengeRaceController");
    r.Register<UIChallengeRaceLoseController>("UIChallengeRaceLoseController");
    // The dial's four references are bound by name in the same way as the scene's.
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
}

void RegisterParkScreens()
{
    // The string is the key that other code opens or finds a panel with: the editor panel asks
    // GetPanel for "UIMain" and casts the result to UIMainController. Changing a name or its type
    // here breaks such callers at run time, not at build time.
    GUIManager::RegisterScreen<UIMainController>("UIMain");
    GUIManager::RegisterScreen<UILogController>("UILog");
    GUIManager::RegisterScreen<UIParkingMapController>("UIParkingMap");
    GUIManager::RegisterScreen<UIChallengeController>("UIChallenge");
    // This controller is also in the component registry under its class name,
    // "UIChallengeRaceController". The two names serve different lookups and should not be mixed
    // up.
    GUIManager::RegisterScreen<UIChallengeRaceController>("UIChallengeRace");
    GUIManager::RegisterScreen<UIBuildMenuController>("UIBuildMenu");
    GUIManager::RegisterScreen<UIBuildMenuCreateController>("UIBuildMenuCreate");
    GUIManager::RegisterScreen<UIBuildLevelUpController>("UIBuildLevelUp");
    GUIManager::RegisterScreen<UIBuildDetailController>("UIBuildDetail");
    GUIManager::RegisterScreen<UIBuildRemoveController>("UIBuildRemove");
    GUIManager::RegisterScreen<UIBuildInfoController>("UIBuildInfo");
    GUIManager::RegisterScreen<UIBuildListController>("UIBuildList");
    GUIManager::RegisterScreen<UIGamePauseBianJiController>("UIGamePauseBianJi");
    GUIManager::RegisterScreen<UIBianJiController>("UIBianJi");
    GUIManager::RegisterScreen<UIBianJiLoseController>("UIBianJiLose");
    GUIManager::RegisterScreen<UIBianJiTiaoZhanWinController>("UIBianJiTiaoZhanWin");
    GUIManager::RegisterScreen<UIBianJiRaceLoseController>("UIBianJiRaceLose");
    // UIBianJiController::OnSave pushes this screen by the same name after closing itself.
    GUIManager::RegisterScreen<UIBianJiRaceController>("UIBianJiRace");
}
