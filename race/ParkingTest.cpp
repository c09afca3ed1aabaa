/*
 * Checks once per call whether the car's four outline points lie in the current target slot and,
 * once it is parked, moves on to the next. Run works through the stage's targets by targetIndex
 * and uses AllInside for both the slot box and the grade boxes. PointArrow is separate and follows
 * the slot's IsEnter flag, not Run's result.
 */
#include "race/ParkingTest.h"

#include <stdexcept>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/RaceCarModel.h"
#include "race/StageController.h"
#include "ui/widgets/UIArrow.h"

void ParkingTest::PointArrow(engine::GameObject* arrow, UIArrow* screenArrow, CarspotController& slot)
{
    if (!arrow) {
        return;
    }
    if (!slot.IsEnter) {
        // Parenting comes first because the rotation and position set next are relative to the
        // slot: 2 units above its origin.
        arrow->GetTransform()->SetParent(slot.GetTransform(), false);
        arrow->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        arrow->GetTransform()->SetLocalPosition({0, 2, 0});
        arrow->SetActive(true);
        if (screenArrow) {
            screenArrow->target = slot.GetGameObject();
        }
    } else {
        arrow->SetActive(false);
        if (screenArrow) {
            screenArrow->target = nullptr;
        }
    }
}

bool ParkingTest::AllInside(const engine::BoxCollider& box, const std::array<engine::Vector3, 4>& points)
{
    for (const auto& p : points) {
        // ClosestPoint gives back the point itself when it is inside the box, so any difference
        // means outside.
        if (box.ClosestPoint(p) != p) {
            return false;
        }
    }
    return true;
}

RaceEndEffect ParkingTest::Grade(const CarspotController& slot, const std::array<engine::Vector3, 4>& points)
{
    const engine::BoxCollider* perfect = slot.GradeBox("Perfect");
    const engine::BoxCollider* youXiu = slot.GradeBox("YouXiu");
    // The stricter grade is tried first; a slot lacking a grade box simply cannot earn that grade.
    if (perfect && AllInside(*perfect, points)) {
        return RaceEndEffect::Perfect;
    }
    if (youXiu && AllInside(*youXiu, points)) {
        return RaceEndEffect::YouXiu;
    }
    return RaceEndEffect::Commom;
}

ParkingTest::Result ParkingTest::Run()
{
    Result result;
    // Also covers the calls after the last slot, when targetIndex equals the number of targets.
    if (!stage || !car || targetIndex < 0 || targetIndex >= static_cast<int32_t>(stage->targets.size())) {
        return result;
    }
    CarspotController* slot = stage->targets[static_cast<std::size_t>(targetIndex)].Get();
    if (!slot) {
        return result;
    }
    engine::BoxCollider* box = slot->SlotBox();
    if (!box) {
        throw std::runtime_error("slot \"" + slot->GetGameObject()->Name() + "\" has no box collider");
    }
    result.slotIndex = targetIndex;
    const auto points = car->WorldBoundPoints();
    if (!AllInside(*box, points)) {
        slot->UpdateStatus(game, CarspotState::Target, graded);
        result.outcome = Outcome::Outside;
        return result;
    }
    slot->UpdateStatus(game, CarspotState::Completed, graded);
    const RaceCarModel* lever = carModel ? carModel.get() : car->carModel.get();
    if (!lever || lever->GearValue != static_cast<int32_t>(RaceGearValue::P)) {
        result.outcome = Outcome::Inside;
        return result;
    }
    result.outcome = Outcome::Parked;
    if (graded) {
        result.effect = Grade(*slot, points);
        car->ShowMoney();
    }
    slot->SetPackingSucc(game);
    // Called before targetIndex moves on, so the listener gets the index of the slot just parked
    // in.
    if (onSlotFinished) {
        onSlotFinished(targetIndex);
    }
    targetIndex += 1;
    // With 3 targets, parking in index 2 moves the index to 3 and sets lastSlot.
    result.lastSlot = targetIndex >= static_cast<int32_t>(stage->targets.size());
    if (graded && game && game->gameData) {
        const bool perfect = result.effect == RaceEndEffect::Perfect;
        game->gameData->ParkingSuccess(perfect ? 1.0f : 0.8f, perfect);
    }
    return result;
}
