#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "race/RaceControlOwners.h"
#include "race/RaceEndEventData.h"
#include "race/RaceFollowCamera.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarController;
class CarMaterials;
class GDCar;
class GDChallenge;
class PlayerParkingMapScene;
class RaceCarModel;
class RaceModel;
class StageController;
class UIArrow;
class UIRaceOperation;
class UIZhuanPanLose;
namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

// "UIChallengeRace": one round of a challenge in another player's park. The chosen car
// starts at the park's start point after the countdown and must be put in P inside the
// park's target slot without touching a parked car or a wall. A win ends the challenge on
// the server and leads to the roulette; a loss trims the loss dial and the loss dialog
// starts the next round, a fresh showing of this screen.
class UIChallengeRaceController : public PanelController<UIChallengeRaceData>,
                                  public IPanelNeedCamera,
                                  public ISheeringWheelOwner,
                                  public ICameraTouchOwner,
                                  public RaceFollowCamera {
public:
    static std::span<const PanelPath> Paths();

    // Bound children.
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::Transform> StageContainer;
    engine::Ref<PlayerParkingMapScene> sceneScript;
    engine::Ref<UIRaceOperation> UIRaceOperation_;
    engine::Ref<engine::Button> leftBtnStop;
    engine::Ref<engine::Button> rightBtnStop;
    engine::Ref<engine::GameObject> ParkingSlotArrow;
    engine::Ref<UIArrow> uiArrow;
    engine::Ref<engine::GameObject> maskLose;
    engine::Ref<UIZhuanPanLose> UIZhuanPanLoseLeft;
    engine::Ref<UIZhuanPanLose> UIZhuanPanLoseRight;
    engine::Ref<engine::GameObject> warnMaskPanel;
    engine::Ref<engine::Button> btnClosedwarnMaskPanel;
    engine::Ref<engine::Button> btnWin;
    engine::Ref<engine::SkeletonAnimation> SpinEffect;
    engine::Ref<engine::GameObject> rectCDPanel;
    engine::Ref<engine::SkeletonAnimation> cdAnimation;

    // Runtime.
    GameApplication* game = nullptr;
    std::shared_ptr<UIChallengeRaceData> showData;
    std::shared_ptr<GDChallenge> curChallenge;
    std::shared_ptr<GDCar> curCar;
    std::shared_ptr<RaceModel> raceModel;
    std::shared_ptr<RaceCarModel> raceCarModel;
    engine::Ref<StageController> mapScript;
    engine::Ref<CarController> curCarScript;
    engine::Ref<CarMaterials> curCarLooks;
    int32_t targetIndex = 0;
    std::shared_ptr<UIChallengeRaceWinData> sendData;
    // The countdown's beats so far; the race runs from the seventh.
    int32_t countdownBeat = 0;
    bool countdownDone = false;
    // The loss dialog's delay of the last loss (seconds).
    float lossDelay = 0.0f;

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIChallengeRace"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    void Update() override;
    void FixedUpdate() override;

    void ZoomCamera(float delta) override { FollowZoom(delta); }
    void RotateCamera(float dx, float dy) override { FollowRotate(dx, dy); }
    void OnSteeringWheelAngleChanged(float degrees) override;
    RaceCarModel* SheeringWheelCar() const override { return curCarScript ? raceCarModel.get() : nullptr; }

    // The control callbacks.
    void OnStop();
    void OnYouMenDown();
    void OnYouMenUp();
    void OnShaCheDown();
    void OnShaCheUp();
    void OnGearChanged(float value);
    // The test button: completes the round as a parked car does.
    void OnWin();

    // The loss dial on the control hand's side.
    UIZhuanPanLose* Dial() const;

private:
    void PlaceCar();
    void StartCountdown();
    void OnCountdownEvent(const std::string& name);
    void RunParkingTest();
    void ShowParkEffect();
    void OnRaceEnd(const RaceEndEventData& e);
    void OnWon();
    void OnLost();
    void NextRound();
    void Unsubscribe();
    engine::Task OpenWinAfter(float seconds);
    engine::Task OpenLoseAfter(float seconds);
    engine::Task Wait(float seconds);

    engine::EventToken raceEndToken_{};
    std::shared_ptr<RaceModel> subscribedRace_;
};
