#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/assets/AssetKinds.h"
#include "engine/render/MeshRenderer.h"
#include "race/RaceEnums.h"

class GameApplication;
class GDCar;
namespace engine {
class BoxCollider;
}

// One target slot: a box trigger with two graded boxes "YouXiu" and "Perfect" beneath it,
// and a marking whose material shows the slot's state (yellow target, green occupied,
// white otherwise or once parked).
class CarspotController : public engine::Component {
public:
    CarspotState State = CarspotState::Disabled;
    engine::Ref<engine::MeshRenderer> render;
    bool IsEnter = false;
    std::shared_ptr<GDCar> car;
    bool IsHaveCar = false;
    GameApplication* game = nullptr;
    engine::Vector3 loclPos{0.0f};

    static constexpr const char* MaterialPath = "Assets/ResourcesDynamic/Materials/";
    static constexpr const char* MaterialExtension = ".mat";

    void UpdateStatus(GameApplication* game, CarspotState state, bool isSetPos);
    void SetPackingSucc(GameApplication* game);
    std::shared_ptr<engine::Material> GetMaterial(GameApplication* game, CarspotState state) const;
    static const char* MaterialName(CarspotState state);

    // The slot's own box and its graded boxes.
    engine::BoxCollider* SlotBox() const;
    engine::BoxCollider* GradeBox(const char* child) const;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

private:
    void ShowMaterial(GameApplication* game, CarspotState state);
};
