#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/BaseModel.h"
#include "data/config/ConfigRows.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "race/RaceCarModel.h"
#include "race/RaceEndEventData.h"
#include "race/RaceEnums.h"

class GDCar;
namespace engine {
class GameObject;
}

// The one race being driven: which stage and which car, its state, pause and revives, the
// driven car's model and the race-end event. The root model creates it when a race starts
// and keeps it until a screen ends the race. Race screens set Running once the stage and
// the car are placed, subscribe to RaceEnd while shown, and call the end operation of
// their race kind; only the first end of a running race counts. Made with make_shared: an
// answer that arrives after the race was dropped finds no model and does nothing.
class RaceModel : public BaseModel, public std::enable_shared_from_this<RaceModel> {
public:
    // A stage race.
    RaceModel(GameApplication* game, std::shared_ptr<Maps> map, std::shared_ptr<Cars> car);
    // A custom-stage race.
    RaceModel(GameApplication* game, std::shared_ptr<EditModel> editModel, std::shared_ptr<Cars> car);
    // A race in the park, with an owned car (or none: the editor's view mode).
    RaceModel(GameApplication* game, std::shared_ptr<MapEdit> mapEdit, std::shared_ptr<GDCar> car);

    RaceState State = RaceState::Init;
    engine::Event<const RaceEndEventData&> RaceEnd;
    std::shared_ptr<Cars> carConf;
    std::shared_ptr<Maps> mapData;
    std::shared_ptr<RaceCarModel> RaceCar;
    bool isGamePause = false;
    int32_t FuHuoTime = 0;
    std::shared_ptr<MapEdit> mapEdit;
    std::shared_ptr<EditModel> editModelConf;
    // The owned car of a park race.
    std::shared_ptr<GDCar> car;

    void RaceStart() { State = RaceState::Running; }

    // Normal stage: the last slot was parked with this grade (RaceEndEffect).
    void onMapComplete(int32_t effect);
    // Normal stage: an obstacle was hit (the position is not used).
    void onMapCollided(engine::GameObject* obj, float x, float y, float z);
    void onEditStageComplete(int32_t effect);
    void onEditStageCollided();
    void CompleteTiaoZhan();
    void CollidedTiaoZhan(float x, float y, float z);
    void CompleteBianJiRace();
    void CollidedBianJiRace();
    void CollidedBianJi();
    // Park editor: the car was put in P; stores its pose (no state test).
    void CompleteBianJiSavePosRot(engine::GameObject* carObj, const std::shared_ptr<GDCar>& gdCar);

    static RaceEndEffect GetRaceEndEffect(float ratio);

    // The park editor's working copy of the car poses lives with the park screens, which
    // set this to hear of a pose stored by CompleteBianJiSavePosRot (car id, local
    // position, local Euler angles).
    static inline std::function<void(const std::string&, const engine::Vector3&, const engine::Vector3&)> onBianJiCarPosed;

private:
    void PlaySound(const std::string& name) const;
    void StopClock() const;
    void RaiseRaceEnd(RaceEndReason reason, RaceEndEffect effect, VoidDelegate func);
    void EndNormalCollided();
    void EndEditStage(RaceEndReason reason, RaceEndEffect effect, const char* state);
    int32_t SelectedCarId() const;
};
