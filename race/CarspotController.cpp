/*
 * Runs a parking slot: it shows the slot's state through the marking's material, tracks whether a
 * tagged car is inside, and notes the parked car standing on it. UpdateStatus stores the state
 * that the enter and exit handlers test, while the stay handler works in any state. Awake must
 * have stored the local position before UpdateStatus places the slot.
 */
#include "race/CarspotController.h"

#include <stdexcept>
#include <string>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "race/IParkCarView.h"

const char* CarspotController::MaterialName(CarspotState state)
{
    switch (state) {
    case CarspotState::Target:
        return "Carspot_Yellow";
    case CarspotState::Completed:
        return "Carspot_Green";
    // States other than Target and Completed share white, so a newly added state would show white
    // too.
    default:
        return "Carspot_White";
    }
}

void CarspotController::Awake() { loclPos = GetTransform()->LocalPosition(); }

void CarspotController::Start()
{
    IsEnter = false;
    const std::string slot = GetGameObject()->Name();
    if (!SlotBox()) {
        throw std::runtime_error("slot \"" + slot + "\" has no box collider");
    }
    // Checked at start so that a badly built slot fails with its name, not later through a null
    // from GradeBox.
    for (const char* child : {"YouXiu", "Perfect"}) {
        if (!GradeBox(child)) {
            throw std::runtime_error("slot \"" + slot + "\" has no child \"" + child + "\" with a box collider");
        }
    }
}

engine::BoxCollider* CarspotController::SlotBox() const { return GetComponent<engine::BoxCollider>(); }

engine::BoxCollider* CarspotController::GradeBox(const char* child) const
{
    engine::Transform* t = GetTransform()->Find(child);
    return t ? t->GetGameObject()->GetComponent<engine::BoxCollider>() : nullptr;
}

std::shared_ptr<engine::Material> CarspotController::GetMaterial(GameApplication* g, CarspotState state) const
{
    if (!g || !g->assetsManager) {
        return nullptr;
    }
    // Looks among loaded assets, for example MaterialPath plus "Carspot_Yellow.mat" for a target.
    // If there is none, ShowMaterial keeps the current marking.
    return g->assetsManager->GetLoadedAsset<engine::Material>(std::string(MaterialPath) + MaterialName(state) +
                                                              MaterialExtension);
}

void CarspotController::ShowMaterial(GameApplication* g, CarspotState state)
{
    if (!render) {
        throw std::runtime_error("slot \"" + GetGameObject()->Name() + "\" has no marking (CarspotController.render)");
    }
    if (auto material = GetMaterial(g, state)) {
        render->SetMaterial(material);
    }
}

void CarspotController::UpdateStatus(GameApplication* g, CarspotState state, bool isSetPos)
{
    game = g;
    State = state;
    ShowMaterial(g, state);
    if (isSetPos) {
        // The lift is added to the position stored in Awake, not to the current one, so repeated
        // calls do not make the slot climb.
        GetTransform()->SetLocalPosition(loclPos + engine::Vector3(0.0f, 0.0005f, 0.0f));
    }
}

void CarspotController::SetPackingSucc(GameApplication* g)
{
    game = g;
    // Changes the marking alone; State keeps its value, and the trigger handlers go on testing
    // that.
    ShowMaterial(g, CarspotState::Disabled);
}

void CarspotController::OnTriggerEnter(engine::Collider* other)
{
    if (other->CompareTag("Car") && State == CarspotState::Target) {
        IsEnter = true;
    }
}

void CarspotController::OnTriggerExit(engine::Collider* other)
{
    if (other->CompareTag("Car") && State == CarspotState::Target) {
        IsEnter = false;
    }
}

void CarspotController::OnTriggerStay(engine::Collider* other)
{
    if (!other->CompareTag("Car")) {
        return;
    }
    engine::Transform* parent = other->GetTransform()->Parent();
    if (!parent) {
        return;
    }
    // The view is looked for on the parent of the collider's object, and the first component that
    // implements it supplies the car. Without one, IsHaveCar and car stay as they were.
    for (std::size_t i = 0; i < parent->GetGameObject()->ComponentCount(); ++i) {
        if (auto* view = dynamic_cast<IParkCarView*>(parent->GetGameObject()->GetComponentAt(i))) {
            IsHaveCar = true;
            car = view->ParkCar();
            return;
        }
    }
}
