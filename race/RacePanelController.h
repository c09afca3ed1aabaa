#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/ChangeHub.h"
#include "app/GuideManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/tween/Tween.h"
#include "race/RaceEndEventData.h"
#include "race/RaceScreen.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarController;
class CarMaterials;
class RaceCarModel;
class RaceModel;
class StageController;
class UIArrow;
class UIRaceOperation;
class TweenRot;
namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class SkeletonTrackEntry;
class Text;
class Transform;
}  // namespace engine

// The race screen has no options: it races RootModel.currentRace.
struct RacePanelData {};

// "RacePanel": a normal stage driven end to end. It places the stage, the car, the light
// and the slot arrow, runs the countdown, the race clock, the frame-rate samples and the
// pose buffer, tests the car against the target slot every frame, lets the camera follow
// the car, plays the grade and loss effects and, on the race's end, its end effect before
// the race model's continuation (the result screen). The controls call back into it.
class RacePanelController : public PanelController<RacePanelData>, public RaceScreen {
public:
    RacePanelController() : RaceScreen({.globalEvents = true, .brakeLights = true}) {}

    // Bound children (the camera anchor, the controls, the arrow and the countdown are the
    // race screen's).
    engine::Ref<engine::Transform> cameraParent;
    engine::Ref<engine::Text> labTime;
    engine::Ref<engine::Button> btnSave;
    engine::Ref<engine::GameObject> testObj;
    engine::Ref<engine::Button> btnTestStart;
    engine::Ref<engine::Button> btnTestEnd;
    engine::Ref<engine::Button> btnBackPlay;
    engine::Ref<engine::Button> btnBackPlay1;
    engine::Ref<engine::Transform> stageContainer;
    // effect1..3, then their English twins.
    std::array<engine::Ref<engine::SkeletonAnimation>, 6> effects;
    engine::Ref<engine::Text> labCd;
    engine::Ref<engine::GameObject> rectLeftPArrow;
    engine::Ref<engine::GameObject> rectRightPArrow;
    engine::Ref<engine::GameObject> objLosePower;
    engine::Ref<engine::Text> labSubPower;

    // Runtime.
    int32_t raceEndType = 0;
    bool IsShow321End = false;
    bool isCanClick = true;
    bool IsShowEnd = false;
    RaceEndEventData Data;
    float waitTime = 1.0f;
    float speed = 0.1f;  // tween seconds per frame of the last-seconds playback
    bool isGameBackPlay = false;

    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
    static constexpr float GradeSeconds = 1.4f;
    static constexpr float LossSeconds = 0.6f;
    static constexpr float OrbitSpeed = 2.5f;

    static std::span<const PanelPath> Paths();
    // The children every template of this screen's kind holds, and then own.
    static std::vector<PanelPath> PathsWith(std::span<const PanelPath> own);

    std::string UIname() const override { return "RacePanel"; }
    void OnShow(GameApplication* g, std::shared_ptr<RacePanelData> data) override;
    void OnHide() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // A panel destroyed without being hidden (the game torn down) still lets go of the hubs,
    // and the loss label's shake, which would touch the destroyed label, stops.
    void OnDestroy() override
    {
        Unsubscribe();
        if (losePowerTween_) {
            losePowerTween_->Kill();
            losePowerTween_ = nullptr;
        }
    }

    // Called by the result screen after a revive.
    void OnFuHuoSucc(engine::GameObject* point);
    void OnStop() override;

    void OnBackPlay();
    void OnSave();
    void OnTestStart();
    void OnTestEnd();
    // The countdown, once per screen.
    void StartCountdown();
    // The grade effect of a parked slot (1..3) or a collision (0); with isEnd the race's end.
    void ShowGradeEffect(int32_t grade, bool isEnd);
    // Replays the car's last five seconds from the pose buffer (no flow starts it).
    engine::Task PlayLastSeconds();

    // Where the camera anchor aims to be: behind the car at the zoom, turned by the pitch and yaw.
    engine::Vector3 CameraTarget() const;
    bool CountdownStarted() const { return IsShow321End; }

protected:
    void OnShifted(int32_t gear) override;
    void OnCountdownGo() override;
    // The clock, while it runs; the developer recorder's samples.
    void ShowClock();
    // The pose buffer of the developer replay, a frame of the kinematic car.
    void OnRunningFrame() override;
    // The P arrows and the tutorial's parking step.
    void OnParkingResult(const ParkingTest::Result& result) override;
    // What a parked slot leads to: its grade effect, or after the last slot the completion.
    void OnParked(const ParkingTest::Result& result) override;
    virtual void CompleteStage(int32_t grade);
    void HideGradeEffects();
    void OnRaceEnd(const RaceEndEventData& e);
    void SubscribeRaceEnd();
    // Lets go of the race's end and the tutorial hub.
    void Unsubscribe();

private:
    void PlaceStageAndCar();
    void ShowPArrows(bool show);
    void ShowHintButtons();
    void RequestHint();
    // Lets a race go on that the hint's advert dialog held (time scale 1, clock reopened).
    void ReleaseHeldRace();
    void OnGuide(GuideType kind, const std::any& payload);
    void StartOrbit();
    engine::Task EffectTask(int32_t grade, bool isEnd);
    engine::Task HideAfter(float seconds);
    engine::Task EndAfter(float seconds);

    engine::EventToken raceEndToken_{};
    bool raceEndSubscribed_ = false;
    ChangeHub<GuideType>::Token guideToken_{};
    bool guideSubscribed_ = false;
    engine::Coroutine effectEndTask_;
    engine::Coroutine gameEndTask_;
    engine::Coroutine raceEndTask_;
    engine::TweenRef losePowerTween_;
    std::shared_ptr<RaceModel> subscribedRace_;
};
