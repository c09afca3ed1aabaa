/*
 * Fills two separate tables for the race: the component registry, which ties type and field names
 * to C++ classes and members, and the panel manager's screen list, which ties panel names to
 * controllers. RegisterRaceTypes is the entry point for the first and runs the physics, widget,
 * vehicle, replay, stage-flow and custom-stage registrations along the way. RegisterRaceScreens
 * fills the second and is not reached from RegisterRaceTypes, so start-up code has to call both.
 * The names are plain strings, so a misspelt one still compiles.
 */
#include "race/RegisterRaceTypes.h"

#include "race/IUICustomMapConfirmController.h"
#include "race/IUICustomMapController.h"
#include "race/IUIEditStageRacePanelController.h"
#include "race/IUIEditStageResultController.h"
#include "race/IUIEditStageSearchController.h"
#include "race/IUIMapCarTrialDialogs.h"
#include "race/IUIMapController.h"
#include "race/IUIMapFuHuoController.h"
#include "race/IUIMapRewardController.h"
#include "race/IUIRankStageController.h"
#include "race/RaceMaker.h"
#include "race/RacePanelBackPlayController.h"
#include "race/UIChallengeRaceLoseController.h"
#include "race/UIGamePauseController.h"
#include "race/UIResultController.h"
#include "ui/framework/GUIManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "race/AnimEvents.h"
#include "race/AreaDetectionController.h"
#include "race/CameraTouchController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ChangeDiffTextureEx.h"
#include "race/ETCTrigger.h"
#include "race/JoystickScript.h"
#include "race/UIStartMapScene.h"
#include "race/fpsBody.h"
#include "race/fpsCamera.h"
#include "engine/physics/CharacterController.h"
#include "race/LookAtCamera.h"
#include "race/NoCanSave.h"
#include "race/ObstacaleController.h"
#include "race/RacePanelController.h"
#include "race/RacePanelCtr.h"
#include "race/RacePanelView.h"
#include "race/SheeringWheelController.h"
#include "race/StageController.h"
#include "race/RegisterReplayTypes.h"
#include "race/RegisterVehicleTypes.h"
#include "race/StageFlowScreens.h"
#include "race/TruckController.h"
#include "race/UIOperation.h"
#include "race/UIOperationParkingSlotItem.h"
#include "race/UIRaceOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EventListenerEx.h"
#include "ui/widgets/RegisterWidgetTypes.h"
#include "race/RegisterCustomStageTypes.h"
#include "race/UIChallengeRaceWinController.h"
#include "race/UIPointer.h"
#include "race/UIZhuanPan.h"
#include "race/UIStartController.h"

// The nested calls run RegisterRaceTypes, then RegisterRaceScreenTypes, then
// RegisterCustomStageTypes, so one call here covers the three. A new component type belongs in the
// function of its group, as long as that function is reached from this one.
void RegisterRaceTypes()
{
    InstallRaceMaker();
    RegisterWidgetTypes();
    engine::RegisterPhysicsTypes();
    // The reference matters: the chained calls below must change the shared registry that the
    // other Register functions also fill, not a local copy of it.
    auto& r = engine::ComponentRegistry::Instance();
    RegisterVehicleTypes();
    // Register starts the entry for a type and the chained Field calls add to that entry, so a
    // field has to stay in the chain of its own class. Here the chain exposes nine members; a
    // member left out of it has no registered name.
    r.Register<CarController>("CarController")
        .Field("isRealPhysics", &CarController::isRealPhysics)
        .Field("TruckObj", &CarController::TruckObj)
        .Field("FL", &CarController::FL)
        .Field("FR", &CarController::FR)
        .Field("displayWheelFL", &CarController::displayWheelFL)
        .Field("displayWheelFR", &CarController::displayWheelFR)
        .Field("displayWheelRL", &CarController::displayWheelRL)
        .Field("displayWheelRR", &CarController::displayWheelRR)
        .Field("chenshen", &CarController::chenshen);
    r.Register<CarMaterials>("CarMaterials").Field("meshRenderer", &CarMaterials::meshRenderer);
    // The field names are case-sensitive strings that repeat the member's spelling, so State has a
    // capital and render does not.
    r.Register<CarspotController>("CarspotController")
        .Field("State", &CarspotController::State)
        .Field("render", &CarspotController::render);
    // The stage's start point, camera point and targets are registered on the stage's own
    // component. RaceScreen places its car at the start point and steps through the targets by
    // index, so these names link stage data to the race.
    r.Register<StageController>("StageController")
        .Field("initPoint", &StageController::initPoint)
        .Field("camPoint", &StageController::camPoint)
        .Field("targets", &StageController::targets);
    // ObstacaleController and ETCTrigger both register a field called mtype. The names do not
    // clash, because a field belongs to the entry of its type.
    r.Register<ObstacaleController>("ObstacaleController").Field("mtype", &ObstacaleController::mtype);
    r.Register<AreaDetectionController>("AreaDetectionController");
    r.Register<ETCTrigger>("ETCTrigger").Field("mtype", &ETCTrigger::mtype);
    r.Register<NoCanSave>("NoCanSave").Field("isInitPoint", &NoCanSave::isInitPoint);
    r.Register<ChangeDiffTextureEx>("ChangeDiffTextureEx")
        .Field("textureId", &ChangeDiffTextureEx::textureId)
        .Field("Material", &ChangeDiffTextureEx::Material)
        .Field("textures", &ChangeDiffTextureEx::textures);
    r.Register<LookAtCamera>("LookAtCamera").Field("objs", &LookAtCamera::objs);
    // The screen's own types are kept in a separate function that can also be called alone; it
    // fetches the registry again instead of taking it as a parameter.
    RegisterRaceScreenTypes();
    RegisterReplayTypes();
    StageFlowScreens::Register();
}

// The race screen and its controls.
void RegisterRaceScreenTypes()
{
    auto& r = engine::ComponentRegistry::Instance();
    // The controller is registered twice under different names: here as the component
    // "RacePanelController", and in RegisterRaceScreens as the screen "RacePanel". Changing one
    // does not change the other.
    r.Register<RacePanelController>("RacePanelController");
    r.Register<UIOperationParkingSlotItem>("UIOperationParkingSlotItem")
        .Field("labIndex", &UIOperationParkingSlotItem::labIndex)
        .Field("imgBg", &UIOperationParkingSlotItem::imgBg);
    // The strings keep the members' spelling exactly, including YouMenEventListener beside
    // ShaChaEventListener. Correcting the spelling in the string alone would break the link to
    // data stored under the present name.
    r.Register<UIOperation>("UIOperation")
        .Field("btnStop", &UIOperation::btnStop)
        .Field("btnStopImage1", &UIOperation::btnStopImage1)
        .Field("btnStopImage2", &UIOperation::btnStopImage2)
        .Field("btnStopLab", &UIOperation::btnStopLab)
        .Field("YouMenEventListener", &UIOperation::YouMenEventListener)
        .Field("ShaChaEventListener", &UIOperation::ShaChaEventListener)
        .Field("slider", &UIOperation::slider)
        .Field("image_p", &UIOperation::image_p)
        .Field("image_r", &UIOperation::image_r)
        .Field("image_n", &UIOperation::image_n)
        .Field("image_d", &UIOperation::image_d)
        .Field("Anim", &UIOperation::Anim)
        .Field("grid", &UIOperation::grid)
        .Field("item", &UIOperation::item)
        .Field("topRect", &UIOperation::topRect);
    // The race controls refer to a left and a right script, so their own entry needs two fields
    // and the buttons, slider and gear images stay in the UIOperation entry above.
    r.Register<UIRaceOperation>("UIRaceOperation")
        .Field("scriptLeft", &UIRaceOperation::scriptLeft)
        .Field("scriptRight", &UIRaceOperation::scriptRight);
    // The wheel has five panel fields, one per name, followed by three angle fields. A further
    // kind of owning panel would need its own member and its own Field line here.
    r.Register<SheeringWheelController>("SheeringWheelController")
        .Field("panel", &SheeringWheelController::panel)
        .Field("panel_mapedit", &SheeringWheelController::panel_mapedit)
        .Field("panel_tiaozhan", &SheeringWheelController::panel_tiaozhan)
        .Field("panel_bianjitiaozhan", &SheeringWheelController::panel_bianjitiaozhan)
        .Field("panel_EditStage", &SheeringWheelController::panel_EditStage)
        .Field("maxAngle", &SheeringWheelController::maxAngle)
        .Field("maxWheelAngle", &SheeringWheelController::maxWheelAngle)
        .Field("returnAngle", &SheeringWheelController::returnAngle);
    r.Register<CameraTouchController>("CameraTouchController").Field("panel", &CameraTouchController::panel);
    r.Register<RacePanelView>("RacePanelView");
    r.Register<RacePanelCtr>("RacePanelCtr");
    r.Register<AnimEvents>("AnimEvents").Field("script", &AnimEvents::script);
    r.Register<UIStartMapScene>("UIStartMapScene")
        .Field("parentTrans", &UIStartMapScene::parentTrans)
        .Field("CamParent", &UIStartMapScene::CamParent)
        .Field("Cam", &UIStartMapScene::Cam);
    // The first-person test rig.
    r.Register<JoystickScript>("JoystickScript");
    r.Register<fpsBody>("fpsBody").Field("Speed", &fpsBody::Speed).Field("Joystick", &fpsBody::Joystick);
    r.Register<fpsCamera>("fpsCamera")
        .Field("mouseSensitivity", &fpsCamera::mouseSensitivity)
        .Field("playerBody", &fpsCamera::playerBody)
        .Field("joystick", &fpsCamera::joystick);
    // Called from inside this function, so the custom-stage components are present whenever the
    // race screen's types are.
    RegisterCustomStageTypes();
    // The challenge result with its roulette.
    r.Register<UIChallengeRaceWinController>("UIChallengeRaceWinController");
    r.Register<UIPointer>("UIPointer").Field("targetAngle", &UIPointer::targetAngle);
    // Two names here need care. The last field is registered as "UIPointer" but stored in the
    // member pointer, the one place in this chain where string and member differ, and the string
    // also equals the type name registered just above. "loserans" is spelt the same in both string
    // and member.
    r.Register<UIZhuanPan>("UIZhuanPan")
        .Field("loseImg", &UIZhuanPan::loseImg)
        .Field("winRewardLab", &UIZhuanPan::winRewardLab)
        .Field("loseRewardLab", &UIZhuanPan::loseRewardLab)
        .Field("winTrans", &UIZhuanPan::winTrans)
        .Field("loserans", &UIZhuanPan::loserans)
        .Field("UIPointer", &UIZhuanPan::pointer);
    r.Register<UIStartController>("UIStartController");
}

// Here the template argument picks the controller class and the string is the panel name that
// callers use to open it. In this list the string is the class name without its Controller ending,
// for example UIResultController under "UIResult".
void RegisterRaceScreens()
{
    GUIManager::RegisterScreen<RacePanelController>("RacePanel");
    // RaceScreenOpeners pushes its plain panels under four of the names in this list:
    // "UIGamePause", "RacePanelBackPlay", "IUIMapBackPlay" and "UIChallengeRaceWin". Rename one in
    // both places, or the dialog ends up with two names.
    GUIManager::RegisterScreen<UIGamePauseController>("UIGamePause");
    GUIManager::RegisterScreen<UIResultController>("UIResult");
    GUIManager::RegisterScreen<RacePanelBackPlayController>("RacePanelBackPlay");
    GUIManager::RegisterScreen<IUIMapBackPlayController>("IUIMapBackPlay");
    GUIManager::RegisterScreen<IUIMapController>("IUIMap");
    GUIManager::RegisterScreen<IUIMapCarTrialShowController>("IUIMapCarTrialShow");
    GUIManager::RegisterScreen<IUIMapCarTrialBuyController>("IUIMapCarTrialBuy");
    GUIManager::RegisterScreen<IUIMapRewardController>("IUIMapReward");
    GUIManager::RegisterScreen<IUIMapFuHuoController>("IUIMapFuHuo");
    GUIManager::RegisterScreen<IUIRankStageController>("IUIRankStage");
    // The custom-stage controllers below also have component entries from
    // RegisterCustomStageTypes, under their full class names. IUIEditStageScene and
    // IUICustomMapItem have component entries there but no screen name here.
    GUIManager::RegisterScreen<IUIEditStageSearchController>("IUIEditStageSearch");
    GUIManager::RegisterScreen<IUIEditStageRacePanelController>("IUIEditStageRacePanel");
    GUIManager::RegisterScreen<IUIEditStageResultController>("IUIEditStageResult");
    GUIManager::RegisterScreen<IUICustomMapController>("IUICustomMap");
    GUIManager::RegisterScreen<IUICustomMapConfirmController>("IUICustomMapConfirm");
    GUIManager::RegisterScreen<UIStartController>("UIStart");
    GUIManager::RegisterScreen<UIChallengeRaceWinController>("UIChallengeRaceWin");
    GUIManager::RegisterScreen<UIChallengeRaceLoseController>("UIChallengeRaceLose");
}
