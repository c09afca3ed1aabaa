#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class CameraPlaceHolder;
class CarController;
class CarPosRotData;
class DragScene;
class GameApplication;
class GDCar;
class MeParkingMapBuildingController;
class NewBianJiMapData;
class StageController;

// How the edit-mode park is used: looking at the layout, or driving one of its cars.
enum class UIEditType : int32_t { EditShow = 0, EditRace = 1 };

// The park as the park editor and the validation drive see it: the map of the editor's
// working copy with its slots (no taps, no gold) and every car of the copy at its pose,
// each drivable through the current race; one car's driving is switched on at a time.
class MeEditParkingMapScene : public engine::Component {
public:
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<DragScene> dragScene;
    engine::Ref<StageController> mapScript;
    engine::Ref<engine::GameObject> mapPrefab;
    std::map<std::string, engine::Ref<engine::GameObject>> carGuidObjs;
    engine::Ref<MeParkingMapBuildingController> building;
    GameApplication* game = nullptr;
    std::shared_ptr<NewBianJiMapData> bianjiMapData;
    bool IsInitLight = false;
    UIEditType enumUIEditType = UIEditType::EditShow;

    void OnShow(GameApplication* game, std::shared_ptr<NewBianJiMapData> data);
    // Obstacles end the editor's drive; no-parking zones light up while a car stands in them.
    void SetBianJi();
    void ShowLight();
    void SetUIEditType(UIEditType type, const engine::Vector3& pos, bool isChangePos);
    // Switches on the driving of that car and off every other's; none when it is not placed.
    CarController* GetCarByGDCar(const std::shared_ptr<GDCar>& car);

private:
    void LoadMap();
    void LoadCars();
    void PlaceCar(const CarPosRotData& entry);
};
