/*
 * Switches the park scene between the player's own view and the editor's view, and routes taps on
 * the park. The two ShowMain methods and ShowBianJiScene keep one view active at a time and record
 * the choice in isMainScene, which Tap reads later to decide what a touched car does.
 * ShowMainScene also stores the game, places the light and sets up camera dragging from the own
 * view's callback. Update looks for a new press each frame and passes its screen point to Tap, but
 * does nothing until a Show call has stored the game.
 */
#include "park/UIMapEditScene.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "park/DragScene.h"
#include "park/MeBuildingSlotController.h"
#include "park/MeEditParkingMapScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/MeParkingMapScene.h"
#include "park/ParkSceneTools.h"
#include "park/ParkingMapBuilding.h"
#include "park/UICarModel.h"
#include "race/CarMaterials.h"
#include "race/StageController.h"
#include "ui/framework/GUIManager.h"

void UIMapEditScene::ShowMainScene(GameApplication* g)
{
    isMainScene = true;
    game = g;
    if (scriptUIMainScene) {
        scriptUIMainScene->GetGameObject()->SetActive(true);
    }
    if (scriptUIBianJiScene) {
        scriptUIBianJiScene->GetGameObject()->SetActive(false);
    }
    LoadLight();
    if (scriptUIMainScene) {
        // Holds a checked Ref rather than a bare this, so a callback that comes after this object
        // is destroyed does nothing.
        engine::Ref<UIMapEditScene> self(this);
        scriptUIMainScene->OnShow(game, [self] {
            if (auto* s = self.Get()) {
                s->DragSceneCamera();
            }
        });
    }
}

// Goes back to the own view without a second OnShow; only ChangedCarPosRot is called on it. The
// game and the light are not set up here, so this relies on an earlier ShowMainScene.
void UIMapEditScene::ShowMainSceneByClosedUIBianJi()
{
    isMainScene = true;
    if (scriptUIMainScene) {
        scriptUIMainScene->GetGameObject()->SetActive(true);
    }
    if (scriptUIBianJiScene) {
        scriptUIBianJiScene->GetGameObject()->SetActive(false);
    }
    if (scriptUIMainScene) {
        scriptUIMainScene->ChangedCarPosRot();
    }
    if (lightParent) {
        lightParent->GetGameObject()->SetActive(true);
    }
}

void UIMapEditScene::ShowBianJiScene(GameApplication* g)
{
    game = g;
    isMainScene = false;
    if (scriptUIMainScene) {
        scriptUIMainScene->GetGameObject()->SetActive(false);
    }
    if (scriptUIBianJiScene) {
        scriptUIBianJiScene->GetGameObject()->SetActive(true);
        scriptUIBianJiScene->OnShow(game, GameDataManager::GetInstance().BianJiMapData);
        scriptUIBianJiScene->SetBianJi();
    }
    // The light is only switched on here; ShowMainScene is what places it.
    if (lightParent) {
        lightParent->GetGameObject()->SetActive(true);
    }
}

void UIMapEditScene::LoadLight()
{
    // With no lightParent the flag stays unset, so a later call can still place the light. Once
    // the flag is set, repeated shows do not add a second one.
    if (isInitLight || !lightParent) {
        return;
    }
    isInitLight = true;
    if (engine::GameObject* light = ParkSceneTools::Place(game, ParkSceneTools::LightKey, lightParent.Get())) {
        light->SetName("light_uiplay");
    }
}

void UIMapEditScene::ShowLight(bool on)
{
    if (lightParent) {
        lightParent->GetGameObject()->SetActive(on);
    }
}

void UIMapEditScene::OnHide()
{
    GetGameObject()->SetActive(false);
    if (scriptUIMainScene) {
        scriptUIMainScene->OnHide();
    }
}

// Does nothing until the own view has both its map and its building controller, so ShowMainScene
// runs it from the view's callback instead of straight after OnShow.
void UIMapEditScene::DragSceneCamera()
{
    MeParkingMapScene* view = scriptUIMainScene.Get();
    engine::GameObject* map = view ? view->MapInstance() : nullptr;
    MeParkingMapBuildingController* building = view ? view->buildingScript.Get() : nullptr;
    DragScene* rig = dragScene.Get();
    if (!map || !building || !rig) {
        return;
    }
    StageController* stage = view->mapScript.Get();
    const engine::Vector3 start =
        stage && stage->camPoint ? stage->camPoint->GetTransform()->LocalPosition() : engine::Vector3(0.0f);
    engine::Vector3 p(0.0f);
    engine::Vector3 s(0.0f);
    if (ParkingMapBuilding* layout = building->script.Get(); layout && layout->groundBox) {
        p = layout->groundBox->GetTransform()->LocalPosition();
        s = layout->groundBox->GetTransform()->LocalScale();
    }
    // The limits come from the ground box's local position and scale and are uneven along x. A box
    // at the origin with scale 36 in x and 44 in z gives x from -20 to 1 and z from -10 to 10.
    rig->OnInit(start, p.x - s.x / 1.8f, p.x + s.x / 6.0f - 5.0f, p.z - s.z / 4.4f, p.z + s.z / 4.4f);
}

void UIMapEditScene::Update()
{
    if (!game) {
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    // Touch wins over the mouse: while a finger is down the mouse branch is not reached, so one
    // press cannot tap twice in a frame.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // Only the frame in which the first touch begins counts, so holding or dragging does not
        // tap again. A press over a UI element is dropped, or a button would also hit the park
        // behind it.
        if (touch.phase != engine::TouchPhase::Began || (events && events->IsPointerOverGameObject(touch.fingerId))) {
            return;
        }
        Tap(touch.position);
    } else if (engine::Input::GetMouseButtonDown(0)) {
        if (events && events->IsPointerOverGameObject(-1)) {
            return;
        }
        const engine::Vector3 m = engine::Input::mousePosition();
        Tap({m.x, m.y});
    }
}

void UIMapEditScene::Tap(const engine::Vector2& screenPoint)
{
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, TapRayLength) || !hit.collider) {
        return;
    }
    engine::GameObject* target = hit.collider->GetGameObject();
    GUIManager* gui = game->guiManager;
    if (target->CompareTag("Building")) {
        engine::Transform* parent = target->GetTransform()->Parent();
        auto* slot = parent ? parent->GetGameObject()->GetComponent<MeBuildingSlotController>() : nullptr;
        // The slot sits on the collider's direct parent and must lie under the own view, so a
        // building in the editor's view opens nothing from here.
        if (slot && slot->isMainScene && scriptUIMainScene &&
            slot->GetTransform()->IsChildOf(*scriptUIMainScene->GetTransform())) {
            if (gui) {
                gui->ClosePanel("UICarMenu");
            }
            slot->ClickBuilding();
        }
        return;
    }
    if (target->CompareTag("Car")) {
        // The car's colliders sit on children of the car object that carries its components.
        auto findUp = [&]<typename T>(T*) -> T* {
            // Starts at the hit object and climbs to the root, so the nearest owner of the
            // component is found. The null pointer argument only tells the template which type to
            // look for.
            for (engine::Transform* t = target->GetTransform(); t; t = t->Parent()) {
                if (T* c = t->GetGameObject()->GetComponent<T>()) {
                    return c;
                }
            }
            return nullptr;
        };
        if (isMainScene) {
            if (UICarModel* car = findUp(static_cast<UICarModel*>(nullptr))) {
                car->ClickCar();
            }
        } else if (CarMaterials* look = findUp(static_cast<CarMaterials*>(nullptr))) {
            EventManager::GetInstance().SendEvent(IEventType::ClickCarInBianJi, look->GDCar);
        }
        return;
    }
    // Reached when the ray hit something that is neither a building nor a car. A ray that hits
    // nothing has returned earlier and leaves the menus open.
    if (gui) {
        gui->ClosePanel("UICarMenu");
        gui->ClosePanel("UIBuildMenu");
        gui->ClosePanel("UIBuildMenuCreate");
    }
}
