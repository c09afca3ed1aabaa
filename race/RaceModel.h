#pragma once

#include <cstdint>
#include <memory>

#include "app/BaseModel.h"
#include "data/config/ConfigRows.h"

class GDCar;

enum class RaceState : int32_t {
    Init = 0,
    Running = 1,
    Failed = 2,
    Succeed = 3,
};

// The one race being driven: which stage, which car, its state, pause and revives. The
// root model creates it when a race starts and keeps it until a screen ends the race.
class RaceModel : public BaseModel {
public:
    // A stage race.
    RaceModel(GameApplication* game, std::shared_ptr<Maps> map, std::shared_ptr<Cars> car);
    // A custom-stage race.
    RaceModel(GameApplication* game, std::shared_ptr<EditModel> editModel, std::shared_ptr<Cars> car);
    // A race in the park, with an owned car.
    RaceModel(GameApplication* game, std::shared_ptr<MapEdit> mapEdit, std::shared_ptr<GDCar> car);

    RaceState State = RaceState::Init;
    std::shared_ptr<Cars> carConf;
    std::shared_ptr<Maps> mapData;
    bool isGamePause = false;
    int FuHuoTime = 0;
    std::shared_ptr<MapEdit> mapEdit;
    std::shared_ptr<EditModel> editModelConf;
    // The owned car of a park race.
    std::shared_ptr<GDCar> car;
};
