#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "race/RaceControlOwners.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarController;
class GDCar;
class MeEditParkingMapScene;
class RaceCarModel;
class RaceModel;
class StageController;
class UIArrow;
class UIRaceOperation;
enum class GameDataType : int32_t;
namespace engine {
class Button;
}

// The validation drive's show data: entered from the editor (the intro mask shows) or again
// after a loss (it does not).
struct UIBianJiRaceData {
    bool isBianJiEnter = false;
};

// The validation drive "UIBianJiRace": a test car drives through the owner's park, past the
// cars at their stored poses, into the park's first target slot and shifts into P; the
// layout is then marked valid on the server and the win dialog leads back to the hub. A
// collision opens the loss dialog, which starts a new drive.
class UIBianJiRaceController : public PanelController<UIBianJiRaceData>,
                               public IPanelNeedCamera,
                               public ISheeringWheelOwner,
                               public ICameraTouchOwner {
public:
    static std::span<const PanelPath> Paths();

    // Bound children.
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::GameObject> parkingSlotArrow;
    engine::Ref<UIArrow> scriptUIArrow;
    engine::Ref<UIRaceOperation> scriptUIRaceOperation;
    engine::Ref<engine::GameObject> rectLeftRed1;
    engine::Ref<engine::GameObject> rectRightRed1;
    engine::Ref<engine::Button> btnBtnLeftStop;
    engine::Ref<engine::Button> btnBtnRightStop;
    engine::Ref<engine::Button> btnSave;
    engine::Ref<engine::GameObject> rectLeftTop;
    engine::Ref<engine::GameObject> rectRightTop;
    engine::Ref<engine::Button> btnClosedMaskPanel;
    engine::Ref<engine::GameObject> maskPanel;
    engine::Ref<MeEditParkingMapScene> sceneScript;

    // Runtime.
    GameApplication* game = nullptr;
    engine::Ref<StageController> _MapScript;
    engine::Ref<CarController> _curCarScript;
    std::shared_ptr<GDCar> testCar;
    std::shared_ptr<RaceModel> raceModel;
    std::shared_ptr<RaceCarModel> raceCarModel;
    float maxZoom = 25.0f, minZoom = 15.0f, currentZoomDelta = 20.0f;
    float maxRotateX = 90.0f, minRotateX = 30.0f, currentRotateX = 75.0f;
    float currentRotateY = 0.0f;
    int32_t targetIndex = 0;
    float cameraMoveSpeed = 4.0f;

    // The test car entity's id; it lives on the client only.
    static constexpr const char* TestCarId = "test";

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIBianJiRace"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBianJiRaceData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    void Update() override;
    void FixedUpdate() override;

    void ZoomCamera(float delta) override;
    void RotateCamera(float dx, float dy) override;
    void OnSteeringWheelAngleChanged(float degrees) override;
    RaceCarModel* SheeringWheelCar() const override { return _curCarScript ? raceCarModel.get() : nullptr; }

    void OnStop();
    void OnYouMenDown();
    void OnYouMenUp();
    void OnShaCheDown();
    void OnShaCheUp();
    void OnLever(float value);
    // Marks the layout valid (the completed drive and the test button).
    void OnMarkMapValidated();

    engine::Vector3 CameraTarget() const;

private:
    void PlaceTestCar();
    void RunParkingTest();
    void ShowMarkers();
    void AimCamera();
    void OnSharedChanged(GameDataType kind, const std::any& payload);
    void Unsubscribe();
    bool subscribed_ = false;
};
