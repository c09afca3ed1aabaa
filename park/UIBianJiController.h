#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "park/MeEditParkingMapScene.h"
#include "park/ParkPanelData.h"
#include "race/RaceScreen.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class CarController;
class GDCar;
class RaceCarModel;
class RaceModel;
class UIRaceOperation;
enum class IEventType : int32_t;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The park editor "UIBianJi": the owner looks over the edit-mode park from above (view
// mode), taps one of the parked cars and drives it with the race controls (drive mode);
// shifting into P outside a no-parking zone stores the car's pose at once, on the server and
// in the working copy. From here the owner leaves to the hub (once the editor tutorial is
// finished) or goes to the validation drive.
class UIBianJiController : public PanelController<UIBianJiData>, public RaceScreen {
public:
    // The drive mode's camera turns round the car's body from a pitch of 70 degrees.
    UIBianJiController() : RaceScreen({.globalEvents = false, .brakeLights = true})
    {
        aroundBody = true;
        currentRotateX = 70.0f;
    }

    static std::span<const PanelPath> Paths();

    // Bound children (the camera anchor and the controls are the race screen's).
    engine::Ref<engine::Text> labWarn;
    engine::Ref<engine::GameObject> rectShow;
    engine::Ref<engine::GameObject> rectRace;
    engine::Ref<engine::Button> btnStop;
    engine::Ref<engine::Button> btnSave;
    engine::Ref<engine::Button> btnLeftRaceStop;
    engine::Ref<engine::Button> btnRightRaceStop;
    engine::Ref<engine::GameObject> rectTopLeft;
    engine::Ref<engine::GameObject> rectTopRight;

    // Runtime.
    engine::Ref<MeEditParkingMapScene> scene;
    UIEditType uIEditType = UIEditType::EditShow;
    std::shared_ptr<GDCar> _curCar;
    // The driven car goes by this screen's name too.
    engine::Ref<CarController>& _curCarScript = carScript;
    bool isEditGuided = false;
    engine::Vector3 camerPos{0.0f};
    bool IsChangedDang = false;
    bool isChangeLookCar = false;
    engine::Vector3 starChangeCarV3{0.0f}, endChangeCarV3{0.0f};
    float cameraCarDisX = 0.0f, cameraCarDisZ = 0.0f, cameraCarDisY = 0.0f;
    bool isClickCar = false;
    engine::Vector3 clickCarPos{0.0f};

    static constexpr float TapRayLength = 9999.0f;
    static constexpr float TapSeconds = 1.0f;
    static constexpr float GuideDelaySeconds = 0.3f;

    std::string UIname() const override { return "UIBianJi"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBianJiData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    void Update() override;
    void FixedUpdate() override;

    // The buttons and the controls' stop.
    void OnStop() override;
    void OnSave();
    void OnRaceStop();

    void ShowEdit(bool inInitCam);
    void ShowRace(const std::shared_ptr<GDCar>& car);
    void RefreshWarn();
    // Where the drive camera aims to be: behind the driven car's body at the zoom and angles.
    engine::Vector3 CameraTarget() const { return FollowTarget(carScript.Get()); }

protected:
    void OnShifted(int32_t gear) override;

private:
    // The car the drive mode drives (its brake lights with it), or none.
    void Drive(CarController* car);
    void OnEventChanged(IEventType kind, const std::any& payload);
    void Unsubscribe();
    void ReturnToShow();
    void ShowCloseGuide();
    void ChangeLookCar(const std::shared_ptr<GDCar>& car);
    void FollowTaps();
    engine::GameObject* CarHit(engine::Vector3& where) const;
    int32_t Gear() const;
    bool subscribed_ = false;
};
