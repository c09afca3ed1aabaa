#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/entities/IMeParkingMapScene.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class GDParkingMap;
class MeParkingMapBuildingController;
class StageController;
enum class IEventType : int32_t;

// The player's own park as the server keeps it: the park's map with its slots and buildings
// and every park car in its stored pose. Follows the building, car and map events of the
// global hub; places a bought car on the first free new-car place and stores its pose.
class MeParkingMapScene : public engine::Component, public IMeParkingMapScene {
public:
    engine::Ref<StageController> mapScript;
    std::map<std::string, engine::Ref<engine::GameObject>> carGuidObjs;
    engine::Ref<MeParkingMapBuildingController> buildingScript;
    GameApplication* game = nullptr;
    std::shared_ptr<GDParkingMap> gDParkingMap;
    std::function<void()> voidDelegate;

    void OnShow(GameApplication* game, std::function<void()> callback);
    void OnHide();
    void ChangedCarPosRot();
    void BuyCarSucc(const std::string& carId) override;
    std::shared_ptr<TransData> GetAddNewCarPosAndRot() override;
    void UpdateMap();
    void SelectCar(const std::string& carId);
    void OnCarsAdd(const std::string& carId);
    void OnCarsRemove(const std::string& carId);

    // The map instance on show, or none.
    engine::GameObject* MapInstance() const;

    void OnDestroy() override;

private:
    void LoadMap();
    void LoadCars();
    engine::GameObject* PlaceCar(const std::shared_ptr<GDCar>& car, const engine::Vector3& pos, const engine::Vector3& rot);
    void OnEventChanged(IEventType kind, const std::any& payload);
    bool subscribed_ = false;
};
