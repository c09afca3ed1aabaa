#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "race/RaceScreen.h"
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
class UIBianJiRaceController : public PanelController<UIBianJiRaceData>, public RaceScreen {
public:
    // Steering and brake reach no event hub and the brake lights stay off; the gear is
    // traced as "Shift".
    UIBianJiRaceController() : RaceScreen({.globalEvents = false, .brakeLights = false}) {}

    static std::span<const PanelPath> Paths();

    // Bound children (the camera anchor, the controls and the slot arrow are the race
    // screen's, the slot arrows by this screen's names too).
    engine::Ref<engine::GameObject>& parkingSlotArrow = objParkingSlotArrow;
    engine::Ref<UIArrow>& scriptUIArrow = uiArrow;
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

    // Runtime: the park's stage and the test car go by this screen's names too.
    engine::Ref<StageController>& _MapScript = stageController;
    engine::Ref<CarController>& _curCarScript = carScript;
    std::shared_ptr<GDCar> testCar;

    // The test car entity's id; it lives on the client only.
    static constexpr const char* TestCarId = "test";

    std::string UIname() const override { return "UIBianJiRace"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBianJiRaceData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    // No clock and no frame-rate samples: the parking test alone.
    void Update() override { RaceFrame(0.0f, false); }
    void FixedUpdate() override { FollowCar(); }

    void OnStop() override;
    // Marks the layout valid (the completed drive and the test button).
    void OnMarkMapValidated();

    engine::Vector3 CameraTarget() const { return FollowTarget(carScript.Get()); }

protected:
    void OnParked(const ParkingTest::Result& result) override;
    void OnShifted(int32_t gear) override { ReportShift(gear); }

private:
    void PlaceTestCar();
    void ShowMarkers();
    void OnSharedChanged(GameDataType kind, const std::any& payload);
    void Unsubscribe();
    bool subscribed_ = false;
};
