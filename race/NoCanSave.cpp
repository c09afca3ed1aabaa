/*
 * Reports cars entering, staying in and leaving the zone to GameDataManager, and switches the
 * zone's own material between red and normal. The three trigger handlers share CarOf to get from a
 * collider to its car entity.
 */
#include "race/NoCanSave.h"

#include "app/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "race/CarMaterials.h"

// Returns null for a collider not tagged "Car", one without a parent, or a parent without
// CarMaterials.
std::shared_ptr<GDCar> NoCanSave::CarOf(engine::Collider* other)
{
    if (!other->CompareTag("Car")) {
        return nullptr;
    }
    engine::Transform* parent = other->GetTransform()->Parent();
    auto* materials = parent ? parent->GetGameObject()->GetComponent<CarMaterials>() : nullptr;
    return materials ? materials->GDCar : nullptr;
}

void NoCanSave::Flash(bool on)
{
    auto* renderer = GetComponent<engine::MeshRenderer>();
    auto material = renderer ? renderer->Material() : nullptr;
    if (!material) {
        return;
    }
    material->SetFloat("_Twinkle", on ? 1.0f : 0.0f);
    material->SetFloat("_Luminescence", on ? 1.0f : 0.0f);
    // Switching off writes fixed values, a white tint and zero glow, not the ones the material had
    // before.
    material->SetVector("_TintColor", on ? glm::vec4(1, 0, 0, 1) : glm::vec4(1, 1, 1, 1));
}

void NoCanSave::OnTriggerEnter(engine::Collider* other)
{
    if (!other->CompareTag("Car")) {
        return;
    }
    // Any car lights the zone up; only an owned car shown with its look is marked.
    GameDataManager::GetInstance().SetEditCarPackingState(CarOf(other), GameDataType::EnterPackingCar);
    if (isInitPoint) {
        Flash(true);
    }
}

void NoCanSave::OnTriggerStay(engine::Collider* other)
{
    // Repeats the enter state while the overlap lasts, so if one collider of a car leaves and
    // another is still inside, the car is reported as entered again.
    if (auto car = CarOf(other)) {
        GameDataManager::GetInstance().SetEditCarPackingState(car, GameDataType::EnterPackingCar);
    }
}

void NoCanSave::OnTriggerExit(engine::Collider* other)
{
    if (!other->CompareTag("Car")) {
        return;
    }
    if (isInitPoint) {
        Flash(false);
    }
    GameDataManager::GetInstance().SetEditCarPackingState(CarOf(other), GameDataType::ExitPackingCar);
}
