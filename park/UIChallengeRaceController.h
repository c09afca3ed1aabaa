#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "race/RaceEndEventData.h"
#include "race/RaceScreen.h"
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
class UIChallengeRaceController : public PanelController<UIChallengeRaceData>, public RaceScreen {
public:
    // Steering and brake reach no event hub; the gear is traced as "Shift".
    UIChallengeRaceController() : RaceScreen({.globalEvents = false, .brakeLights = true}) {}

    static std::span<const PanelPath> Paths();

    // Bound children (the camera anchor, the controls, the slot arrow and the countdown are
    // the race screen's).
    engine::Ref<engine::Transform> StageContainer;
    engine::Ref<PlayerParkingMapScene> sceneScript;
    engine::Ref<engine::Button> leftBtnStop;
    engine::Ref<engine::Button> rightBtnStop;
    engine::Ref<engine::GameObject> maskLose;
    engine::Ref<UIZhuanPanLose> UIZhuanPanLoseLeft;
    engine::Ref<UIZhuanPanLose> UIZhuanPanLoseRight;
    engine::Ref<engine::GameObject> warnMaskPanel;
    engine::Ref<engine::Button> btnClosedwarnMaskPanel;
    engine::Ref<engine::Button> btnWin;
    engine::Ref<engine::SkeletonAnimation> SpinEffect;

    // Runtime: the park's stage and the driven car go by this screen's names too.
    std::shared_ptr<UIChallengeRaceData> showData;
    std::shared_ptr<GDChallenge> curChallenge;
    std::shared_ptr<GDCar> curCar;
    engine::Ref<StageController>& mapScript = stageController;
    engine::Ref<CarController>& curCarScript = carScript;
    std::shared_ptr<UIChallengeRaceWinData> sendData;
    // The loss dialog's delay of the last loss (seconds).
    float lossDelay = 0.0f;

    std::string UIname() const override { return "UIChallengeRace"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    // No clock and no frame-rate samples: the parking test alone.
    void Update() override { RaceFrame(0.0f, false); }
    void FixedUpdate() override { FollowCar(); }

    void OnStop() override;
    // The lever's callback (this screen's name for it).
    void OnGearChanged(float value) { OnLever(value); }
    // The test button: completes the round as a parked car does.
    void OnWin();

    // The loss dial on the control hand's side.
    UIZhuanPanLose* Dial() const;

protected:
    void OnParked(const ParkingTest::Result& result) override;
    void OnShifted(int32_t gear) override { ReportShift(gear); }
    void OnCountdownGo() override;

private:
    void PlaceCar();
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
