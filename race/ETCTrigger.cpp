/*
 * Makes the object's own collider a trigger at start, then reports the car's crossings through the
 * global EventManager.
 */
#include "race/ETCTrigger.h"

#include <stdexcept>

#include "app/EventManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

void ETCTrigger::Start()
{
    // A box collider is preferred and the mesh collider is only a fallback. With neither, Start
    // throws, since the lane could never report a car.
    engine::Collider* collider = GetComponent<engine::BoxCollider>();
    if (!collider) {
        collider = GetComponent<engine::MeshCollider>();
    }
    if (!collider) {
        throw std::runtime_error("toll trigger \"" + GetGameObject()->Name() + "\" has no box or mesh collider");
    }
    collider->isTrigger = true;
}

void ETCTrigger::OnTriggerEnter(engine::Collider* other)
{
    // Other colliders, and triggers whose mtype is not ETC, are ignored.
    if (other->Name() == "Play" && mtype == RaceUIType::ETC) {
        EventManager::GetInstance().SendEvent(IEventType::intoETC, true);
    }
}

void ETCTrigger::OnTriggerExit(engine::Collider* other)
{
    if (other->Name() == "Play" && mtype == RaceUIType::ETC) {
        EventManager::GetInstance().SendEvent(IEventType::exitETC, false);
    }
}
