/*
 * Lets the root model create races through an interface. InstallRaceMaker hands it one shared
 * maker; three of its methods build a RaceModel, with the constructor overload chosen by the map's
 * type, and OpenStageRace passes the car id on to the stage flow.
 */
#include "race/RaceMaker.h"

#include "app/RootModel.h"
#include "race/RaceModel.h"
#include "race/StageFlowScreens.h"

namespace {

class RaceMaker : public IRaceMaker {
public:
    std::shared_ptr<RaceModel> StageRace(GameApplication* game, std::shared_ptr<Maps> map,
                                         std::shared_ptr<Cars> car) override
    {
        // make_shared is required: RaceModel calls weak_from_this for its late callbacks.
        return std::make_shared<RaceModel>(game, std::move(map), std::move(car));
    }
    std::shared_ptr<RaceModel> CustomStageRace(GameApplication* game, std::shared_ptr<EditModel> map,
                                               std::shared_ptr<Cars> car) override
    {
        // This overload leaves mapData null, so such a race must end through the onEditStage
        // operations.
        return std::make_shared<RaceModel>(game, std::move(map), std::move(car));
    }
    std::shared_ptr<RaceModel> ParkRace(GameApplication* game, std::shared_ptr<MapEdit> map,
                                        std::shared_ptr<GDCar> car) override
    {
        return std::make_shared<RaceModel>(game, std::move(map), std::move(car));
    }
    void OpenStageRace(GameApplication* game, std::shared_ptr<Maps> map, int32_t carId) override
    {
        StageFlowScreens::StartStageRace(game, std::move(map), carId);
    }
};

}  // namespace

void InstallRaceMaker() { RootModel::InstallRaceMaker(std::make_shared<RaceMaker>()); }
