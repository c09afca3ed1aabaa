#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

class CameraPlaceHolder;
class GameApplication;
class GDChallenge;
class StageController;
namespace engine {
class Transform;
}

// Another player's park as a challenge recorded it: the map, the recorded buildings on
// their slots and the recorded cars at their poses. It only looks; the challenge screens
// show it and the challenge race drives on its map.
class PlayerParkingMapScene : public engine::Component {
public:
    engine::Ref<engine::Transform> StageContainer;
    engine::Ref<engine::Transform> lightParent;
    engine::Ref<engine::GameObject> CamParent;
    engine::Ref<CameraPlaceHolder> Cam;
    engine::Ref<StageController> map;
    engine::Ref<engine::GameObject> mapPrefab;
    std::vector<engine::Ref<engine::GameObject>> carItems;
    GameApplication* game = nullptr;
    std::shared_ptr<GDChallenge> challengeData;
    bool IsInitLight = false;

    void OnShow(GameApplication* game, std::shared_ptr<GDChallenge> challenge);
    // Puts the camera at the map's camera point (and its "Cam" child's pose).
    void OnReadyRotCam();
    void OnHide() {}

private:
    engine::Task LoadLight();
    void LoadMap();
    void LoadCars();
};
