#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "race/RaceEnums.h"

class GameApplication;
class CarController;
class CarspotController;
class RaceCarModel;
class StageController;
class UIArrow;
namespace engine {
class BoxCollider;
class GameObject;
}

// The per-frame test of the car's outline against the current target slot. A race screen
// makes one when it has placed the stage and the car and calls Run() once a frame while the
// race is running:
//   - a point outside: the slot is the yellow target;
//   - all four inside: the slot turns green; with the lever in P the slot is parked and
//     graded (Perfect box, else YouXiu box, else Commom), the car shows its coins, the
//     marking turns white, the controls hear of it (onSlotFinished), the target index moves
//     on and the parking is reported with 1.0 (Perfect) or 0.8.
// After the last slot the screen calls its race kind's completion with the grade.
// Ungraded (the park's races), a parked slot only gets its parked look, tells the controls
// and moves the target on: no grade, no coins, no report, and the slot is not put back to
// its stored place when its status changes.
class ParkingTest {
public:
    enum class Outcome { NoTarget, Outside, Inside, Parked };
    struct Result {
        Outcome outcome = Outcome::NoTarget;
        RaceEndEffect effect = RaceEndEffect::Unkow;
        int32_t slotIndex = -1;
        bool lastSlot = false;  // the parked slot was the stage's last
    };

    GameApplication* game = nullptr;
    engine::Ref<StageController> stage;
    engine::Ref<CarController> car;
    // The race car model whose lever decides P; the car's own when unset. A wheel-collider
    // car keeps none of its own, so its screen sets this.
    std::shared_ptr<RaceCarModel> carModel;
    int32_t targetIndex = 0;
    bool graded = true;
    // The slot markers of the race controls (SetParkingSlotFinished).
    std::function<void(int32_t)> onSlotFinished;

    Result Run();

    // True when every point lies in the box (on its surface counts).
    static bool AllInside(const engine::BoxCollider& box, const std::array<engine::Vector3, 4>& points);
    // The slot arrow: over a slot the car has not entered yet, pointed at by the on-screen
    // arrow; hidden (and the on-screen arrow let go) once the car is in it.
    static void PointArrow(engine::GameObject* arrow, UIArrow* screenArrow, CarspotController& slot);
    static RaceEndEffect Grade(const CarspotController& slot, const std::array<engine::Vector3, 4>& points);
};
