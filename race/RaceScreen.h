#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "race/ParkingTest.h"
#include "race/RaceControlOwners.h"
#include "race/RaceEnums.h"
#include "race/RaceFollowCamera.h"
#include "ui/framework/IPanel.h"

class CarController;
class CarMaterials;
class GDCar;
class RaceCarModel;
class RaceModel;
class StageController;
class UIArrow;
class UIRaceOperation;
namespace engine {
class Component;
class GameObject;
class SkeletonAnimation;
class Template;
class Transform;
}  // namespace engine

// What every race screen does the same way: the stage race, the custom-stage race, the
// challenge race, the validation drive (and, for its drive mode, the park editor). It holds
// the race and its car model, places the driven car at the stage's start point, binds it and
// tags it, follows it with the camera, answers the pedals, the lever and the wheel, runs the
// countdown, samples the frame rate and runs the parking test against the current target
// with its arrows. A screen derives from it beside its PanelController and keeps only what
// it does differently: its requests, its dialogs, its obstacle kind and its completion.
class RaceScreen : public IPanelNeedCamera,
                   public ISheeringWheelOwner,
                   public ICameraTouchOwner,
                   public RaceFollowCamera {
public:
    // How the controls reach the rest of the game; the one thing they do differently.
    struct ControlRules {
        // The wheel and the brake are told on the global event hub (the tutorial listens).
        bool globalEvents = false;
        // The brake pedal lights the car's brake lights.
        bool brakeLights = true;
    };

    // How the driven car is set up once it stands at the start point.
    struct CarSetup {
        // The stage races: the car carries the coins it shows on a parking, and it is set back
        // by its body's offset.
        bool coinsAndBodyShift = false;
        // The car's look: from its entity (the park races' chosen or test car), else from its
        // row; with lookOnlyKinematic the wheel-collider vehicle is left to dress itself.
        std::shared_ptr<GDCar> entity;
        bool lookOnlyKinematic = false;
        // The scene object's name, when the screen names it.
        std::string name;

        static CarSetup StageRace(bool lookOnlyKinematic)
        {
            CarSetup s;
            s.coinsAndBodyShift = true;
            s.lookOnlyKinematic = lookOnlyKinematic;
            return s;
        }
        static CarSetup ParkRace(std::shared_ptr<GDCar> entity, std::string name = {})
        {
            CarSetup s;
            s.entity = std::move(entity);
            s.name = std::move(name);
            return s;
        }
    };

    GameApplication* game = nullptr;
    std::shared_ptr<RaceModel> raceModel;
    std::shared_ptr<RaceCarModel> raceCarModel;
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<StageController> stageController;
    engine::Ref<CarController> carScript;
    engine::Ref<CarMaterials> carMaterialScript;
    engine::Ref<UIRaceOperation> scriptUIRaceOperation;
    engine::Ref<engine::GameObject> objParkingSlotArrow;
    engine::Ref<UIArrow> uiArrow;
    int32_t targetIndex = 0;
    // Frame-rate samples: seconds per sample, then the running sample's frames and seconds.
    float showTime = 1.0f;
    int32_t count = 0;
    float deltaTime = 0.0f;
    // The countdown panel, its animation and its beats so far.
    engine::Ref<engine::GameObject> rectCDPanel;
    engine::Ref<engine::SkeletonAnimation> cdAnimation;
    int32_t index = 0;

    static constexpr const char* SlotArrowPath = "Assets/ResourcesDynamic/Prefab/Stages/ParkingSlotArrow.prefab";

    // A race covers the whole scene, without a backdrop, and its camera anchor leads the camera.
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    void ZoomCamera(float delta) override { FollowZoom(delta); }
    void RotateCamera(float dx, float dy) override { FollowRotate(dx, dy); }
    void OnSteeringWheelAngleChanged(float degrees) override;
    RaceCarModel* SheeringWheelCar() const override;

    // The control callbacks.
    virtual void OnStop() = 0;
    void OnYouMenDown();
    void OnYouMenUp();
    void OnShaCheDown();
    void OnShaCheUp();
    void OnLever(float value);

protected:
    explicit RaceScreen(ControlRules rules) : rules_(rules) {}

    // After the shared part of a lever move (the coasting flag and the gear).
    virtual void OnShifted(int32_t /*gear*/) {}
    // The gear sound and the "Shift" trace of the park's races.
    void ReportShift(int32_t gear) const
    {
        PlayGearSound();
        TraceShift(gear);
    }
    static void PlayGearSound();
    void TraceShift(int32_t gear) const;

    // Hands the six control callbacks to the controls.
    void BindControls();
    // The race the root model holds now (and its car model); false without one.
    bool TakeCurrentRace();
    // Places the driven car under parent at the stage's start point, tags it, binds it to the
    // race and puts the camera behind it; null (logged) without a start point or a car.
    engine::GameObject* PlaceCar(const engine::Template& car, engine::Transform* parent, const CarSetup& setup);
    // Hands every obstacle under root the race, and the obstacle kind when the screen has one.
    void ArmObstacles(engine::GameObject* root, RaceUIType kind, bool setKind) const;
    // The slot arrow from its template, under the screen's "Anchor" (the stage races).
    void LoadSlotArrow(engine::Transform* screen);
    // The slot arrow that the template holds (the park races).
    void UseSlotArrow(engine::GameObject* arrow);
    // The slot markers of the controls, the first slot blinking.
    void ShowSlotMarkers();

    // Starts the parking test on the placed stage and car; graded for the stage races.
    void StartParkingTest(bool graded);
    // Points the arrows at the current target and runs the test once; targetIndex follows.
    ParkingTest::Result RunParkingTest();
    // Counts the frame; a full sample goes to the car model.
    void SampleFrameRate(float frameSeconds);
    // One frame of a race, while it runs: the frame-rate sample where the screen takes one,
    // the screen's own frame work, then the parking test, whose result goes to the screen.
    void RaceFrame(float frameSeconds, bool sampleFrameRate);
    virtual void OnRunningFrame() {}
    // By default only a parked slot matters (OnParked).
    virtual void OnParkingResult(const ParkingTest::Result& result);
    virtual void OnParked(const ParkingTest::Result& /*result*/) {}
    // One fixed step of the camera after the car.
    void FollowCar() { FollowStep(CameraPH.Get(), carScript.Get()); }

    // The countdown: the race holds, the lever goes to StartGear(), the animation's "sound"
    // beats 0, 2 and 4 tick and beat 6 starts the race (OnCountdownGo). Without an
    // animation the race starts at once.
    void StartCountdown();
    virtual int32_t StartGear() const;
    virtual void OnCountdownGo() {}
    void OnCountdownEvent(const std::string& name);

    ControlRules rules_;
    ParkingTest parking_;
};
