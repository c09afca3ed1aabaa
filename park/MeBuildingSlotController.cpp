/*
 * Keeps the models on one park slot in step with its building, and ties the slot to the build
 * menus and the gold button. Init must come first, since the other methods rely on the game, slot
 * marker and kind it stores. UpdateData or SetData then replaces buildInfo, and ShowBuilding
 * rebuilds the model from it. ClickBuilding and Update read the same buildInfo, one to choose a
 * menu and start the camera flight, the other to send the gold button's events each frame.
 */
#include "park/MeBuildingSlotController.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/TimerManager.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "park/BuildingMoneyPanelEventData.h"
#include "park/BuildingSlot.h"
#include "park/DragScene.h"
#include "park/ParkPanelData.h"
#include "park/ParkSceneTools.h"
#include "park/UIMapEditScene.h"
#include "ui/framework/GUIManager.h"

void MeBuildingSlotController::Init(GameApplication* g, CommonEnum::BuildingType type, bool mainScene)
{
    script = GetComponent<BuildingSlot>();
    game = g;
    buildingType = type;
    isMainScene = mainScene;
    // Other kinds get no base model, so buildingBaseObj stays empty for them and each later use
    // checks it.
    const char* baseKey = type == CommonEnum::BuildingType::Commom ? ParkSceneTools::CommonBaseKey
                          : type == CommonEnum::BuildingType::Tehu ? ParkSceneTools::SpecialBaseKey
                                                                   : nullptr;
    if (baseKey) {
        if (engine::GameObject* base = ParkSceneTools::Place(game, baseKey, GetTransform())) {
            ParkSceneTools::SetTag(base, "Building");
            base->SetName("build_dizuo");
            buildingBaseObj = base;
        }
    }
}

void MeBuildingSlotController::UpdateData()
{
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    BuildingSlot* slot = script.Get();
    // If the player, the park or the slot marker is absent the building becomes null, and
    // ShowBuilding then shows the slot as empty.
    buildInfo = player && player->ParkingMap && slot ? player->ParkingMap->GetBuildInfo(buildingType, slot->caoId)
                                                    : nullptr;
    ShowBuilding();
}

void MeBuildingSlotController::SetData(const std::shared_ptr<GDBuilding>& building)
{
    buildInfo = building;
    ShowBuilding();
}

void MeBuildingSlotController::ShowBuilding()
{
    // The old model goes before anything else, so repeated calls never stack models and a removed
    // building disappears.
    if (buildingObj) {
        engine::Destroy(buildingObj.Get());
        buildingObj = nullptr;
    }
    const auto row = buildInfo ? buildInfo->data() : nullptr;
    // A building without a level row counts as an empty slot, just like no building at all.
    if (!row) {
        if (buildingBaseObj) {
            buildingBaseObj->SetActive(true);
        }
        return;
    }
    if (buildingBaseObj) {
        // A special building stands on its base, which stays visible and is why its model is
        // raised by 1.5 below. On a common slot the model replaces the base.
        buildingBaseObj->SetActive(buildingType == CommonEnum::BuildingType::Tehu);
    }
    engine::GameObject* model = ParkSceneTools::Place(game, row->PrefabUrl(), GetTransform());
    if (!model) {
        return;
    }
    model->SetActive(true);
    ParkSceneTools::SetTag(model, "Building");
    bool special = false;
    // Reading the type may throw. The model is then treated as not special and placed at the
    // slot's origin, so one bad building does not stop the display.
    try {
        special = buildInfo->buildingType() == CommonEnum::BuildingType::Tehu;
    } catch (const std::exception&) {
        special = false;
    }
    model->GetTransform()->SetLocalPosition(special ? engine::Vector3(0.0f, 1.5f, 0.0f) : engine::Vector3(0.0f));
    buildingObj = model;
}

void MeBuildingSlotController::ClickBuilding()
{
    if (!game || !game->guiManager) {
        return;
    }
    const auto row = buildInfo ? buildInfo->data() : nullptr;
    // This is the same test as in ShowBuilding, so the menu matches what the slot shows: a built
    // slot passes its building, an empty one its kind and number.
    if (row) {
        game->guiManager->ClosePanel("UIBuildMenu");
        game->guiManager->PushPanel("UIBuildMenu", buildInfo);
    } else {
        game->guiManager->ClosePanel("UIBuildMenuCreate");
        auto data = std::make_shared<UIBuildMenuCreateData>();
        data->buildType = static_cast<int32_t>(buildingType);
        data->caoId = script ? script->caoId : 0;
        game->guiManager->PushPanel("UIBuildMenuCreate", data);
    }
    if (UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get()) {
        if (DragScene* rig = scene->dragScene.Get()) {
            // The flight aims at the slot object, not the model, so it works for empty slots too.
            // Without a scene or rig the menu still opens.
            rig->stopUpdata(GetGameObject());
        }
    }
}

bool MeBuildingSlotController::IsMoneyBulding() const
{
    if (buildingType == CommonEnum::BuildingType::Tehu || !buildInfo) {
        return false;
    }
    const auto row = buildInfo->data();
    return row && row->DoType == 0;
}

void MeBuildingSlotController::Update()
{
    // IsMoneyBulding also rules out a null buildInfo, which the lines below use unchecked.
    if (!isMainScene || !IsMoneyBulding() || !script) {
        return;
    }
    BuildingMoneyPanelEventData data;
    data.caoId = script->caoId;
    data.buildingType = static_cast<int>(buildingType);
    data.buildInfo = buildInfo;
    // The button hides only while there is no gold and the cooldown still runs. With EndCDTime at
    // 10000 and Gold 0, it is hidden at 9999 and shown at 10000; with Gold 5 it shows at either
    // time.
    if (buildInfo->Gold <= 0 && TimerManager::CurrentServerTimeMS() < buildInfo->EndCDTime()) {
        EventManager::GetInstance().SendEvent(IEventType::HideBuildingMoneyPanel, data);
        return;
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        // The point lies 4 units above the slot and is projected anew each frame, so the button
        // follows the moving camera. Without a main camera the event still goes out, with a zero
        // position.
        data.targetWorldPostion = camera->WorldToScreenPoint(GetTransform()->Position() + engine::Vector3(0.0f, 4.0f, 0.0f));
    }
    EventManager::GetInstance().SendEvent(IEventType::ShowBuildingMoneyPanel, data);
}
