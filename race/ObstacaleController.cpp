/*
 * Ends a race when the driven car's outline collider enters this object's trigger. The race model
 * is told first, through the call that fits mtype, and New_RaceOnCollided is sent afterwards for
 * every kind.
 */
#include "race/ObstacaleController.h"

#include <stdexcept>

#include "app/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "race/RaceModel.h"

void ObstacaleController::AddToParkedCar(engine::GameObject& car)
{
    for (engine::Collider* box : car.GetComponentsInChildren<engine::Collider>(true)) {
        engine::GameObject* go = box->GetGameObject();
        // The root itself is skipped, and an object with several colliders gets the component
        // once, since the second pass finds it already there.
        if (go != &car && !go->GetComponent<ObstacaleController>()) {
            go->AddComponent<ObstacaleController>();
        }
    }
}

void ObstacaleController::Start()
{
    auto* collider = GetComponent<engine::Collider>();
    if (!collider) {
        throw std::runtime_error("obstacle \"" + GetGameObject()->Name() + "\" has no collider");
    }
    // OnTriggerEnter depends on this flag; a solid collider would block the car instead of
    // reporting it.
    collider->isTrigger = true;
}

void ObstacaleController::OnTriggerEnter(engine::Collider* other)
{
    // Until raceModel is set, a touch does nothing at all, not even the event.
    if (other->Name() != "Play" || !raceModel) {
        return;
    }
    switch (mtype) {
    case RaceUIType::TiaoZhan:
        raceModel->CollidedTiaoZhan(0.0f, 0.0f, 0.0f);
        break;
    case RaceUIType::BianJiRace:
        raceModel->CollidedBianJiRace();
        break;
    case RaceUIType::BianJi:
        raceModel->CollidedBianJi();
        break;
    default:
        // A custom-stage race ends on the event below.
        if (!raceModel->editModelConf) {
            const engine::Vector3 p = other->GetTransform()->Position();
            // Passes this obstacle as the object hit, but the position of the car's collider.
            raceModel->onMapCollided(GetGameObject(), p.x, p.y, p.z);
        }
        break;
    }
    EventManager::GetInstance().SendEvent(IEventType::New_RaceOnCollided, engine::Ref<engine::GameObject>(GetGameObject()));
}
