// The park editor and the validation drive against the in-process emulator: the two modes
// and the camera, the no-parking zone and stored poses, the way back from driving, car
// switching, the barrier, the loss dialogs, the drive's parking test and its win, the pause
// dialog, and the whole way from a changed layout to a validated one.

#include <gtest/gtest.h>

#include <cmath>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/EventManager.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "cars/RegisterCarsTypes.h"
#include "data/config/ConfigRows.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiDriver.h"
#include "park/DragScene.h"
#include "park/MeEditParkingMapScene.h"
#include "park/MeParkingMapBuildingController.h"
#include "park/NewBianJiMapData.h"
#include "park/ParkPanelData.h"
#include "park/RegisterParkTypes.h"
#include "park/UIBianJiController.h"
#include "park/UIBianJiDialogs.h"
#include "park/UIBianJiRaceController.h"
#include "park/UIEditSelectCar.h"
#include "park/UIEditWaitHideTips.h"
#include "park/UIGamePauseBianJiController.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/StageController.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UITipsController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Gear values as the tests use them: OnLever takes them as a float, GearValue as the plain
// integer, so both spellings below mean the same position.
constexpr int32_t P = 0, D = 3;

// Compares the straight-line distance, not each axis, and the bound is inclusive. With the default
// tolerance (0.008, 0.008, 0) is not near the origin: each axis is below 0.01 but the distance is
// about 0.0113.
bool Near(const Vector3& a, const Vector3& b, float eps = 0.01f) { return glm::distance(a, b) <= eps; }

// Shared ground of the tests below. It listens to two process-wide hooks and keeps what they
// report in opened and saves, edits the emulator's record of the player, and waits until the
// client has taken the edit over. Most tests call SetUpPark, then OpenHub, then open an editor or
// a drive, because both of these need the park and the hub's scene.
class ParkEditorTest : public race_test::RaceGameFixture {
protected:
    // Both hooks capture this, so they must not outlive the fixture; the destructor takes them off
    // again.
    ParkEditorTest()
    {
        // Every event kind passes through here with a std::any payload. The pointer form of
        // any_cast gives null for another payload type instead of throwing, so foreign events are
        // skipped. It matches std::string exactly; a name sent as const char* would not be
        // recorded.
        panelOpens = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) {
            if (const auto* name = std::any_cast<std::string>(&payload); kind == IEventType::PanelOpen && name) {
                opened.push_back(*name);
            }
        });
        // Only the car's id is kept, so the length of saves is the number of stored poses and its
        // order is the order of storing. The pose itself is checked through the working copy and
        // the server.
        RaceModel::onBianJiCarPosed = [this](const std::string& id, const Vector3&, const Vector3&) { saves.push_back(id); };
    }
    // Puts back the global state that the tests change, since singletons live on into the next
    // test of the same process. A time scale left at 0 by a pause or a test flag left on would
    // change how later tests behave.
    ~ParkEditorTest() override
    {
        // The hooks come off before the panels close, so that events sent during closing no longer
        // reach this object.
        RaceModel::onBianJiCarPosed = nullptr;
        EventManager::GetInstance().RemoveChangeFunc(panelOpens);
        engine::Time::SetTimeScale(1.0f);
        GameDataManager::GetInstance().IsTest = false;
        GameDataManager::GetInstance().editPlayTime = 0;
        PlayerPrefsManager::GetInstance().OnSaveLanguage(0);
        // The fixture may be torn down without a GUI, for instance when its set-up stopped early,
        // so the pointer is tested first.
        if (gui) {
            gui->CloseAllPanel();
        }
    }

    // A park at level 2 (the editor is open there) with the editor tutorial as given.
    void SetUpPark(bool tutorialDone)
    {
        // The tutorial's state is part of the text saved under "guide": a text with 5 in it means
        // done, an empty one means still to do. An ASSERT in a void helper leaves only the helper;
        // the test itself runs on, though it is marked as failed.
        ASSERT_TRUE(logic->EditPlayer(PlayerId(), [&](emulator::PlayerRecord& p) {
            p.clientSaves["guide"] = tutorialDone ? "5" : "";
        }));
        // The edit is made in the emulator; the client's own view follows later. Opening a panel
        // before this wait ends could still show the old tutorial state.
        ASSERT_TRUE(StepUntil([&] { return Player()->IsGuideEd(GuideFuncType::BianJi) == tutorialDone; }));
        EditPark([](emulator::ParkState& park) { park.mapTemplateId = 102; },
                 [&] { return Player()->ParkingMap->MapTemplateId == 102; });
    }
    UIMainController* OpenHub()
    {
        // The camera is added by hand under the scene's camera placeholder. Its MainCamera tag is
        // there for Camera::main(), which the tap test needs to turn a car's position into a
        // screen point.
        game->showUIMain();
        auto* hub = dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"));
        if (UIMapEditScene* scene = Scene()) {
            GameObject* camera = GameObject::Create("Main Camera", scene->CameraPH->GetTransform());
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
        }
        Frame();
        // The guide is closed after a frame has run, so one that the hub opened in that frame goes
        // too and does not lie over the panels under test.
        gui->ClosePanel("UIGuide");
        return hub;
    }
    UIBianJiController* OpenEditor(std::shared_ptr<GDCar> car)
    {
        // The data decides the mode: with a null car the editor opens in view mode, with a car it
        // opens driving that car. The result can be null if the panel did not open, so callers
        // assert it before use.
        auto data = std::make_shared<UIBianJiData>();
        data->car = std::move(car);
        GUIManager::PushPanelOn(game, "UIBianJi", data);
        Frame();
        return Editor();
    }
    UIBianJiController* Editor() const { return dynamic_cast<UIBianJiController*>(gui->GetPanel("UIBianJi")); }
    UIBianJiRaceController* Drive() const
    {
        return dynamic_cast<UIBianJiRaceController*>(gui->GetPanel("UIBianJiRace"));
    }
    // Null until a scene has been registered with the data manager; OpenHub checks for that, while
    // the tests read it only after OpenHub.
    UIMapEditScene* Scene() const { return GameDataManager::GetInstance().scene.Get(); }
    std::string PlayerId() const { return Player()->Id; }
    // The first car's id is derived from the player's: player "abc" owns "abc-1". AddParkedCar
    // relies on this to tell the new car from the first one.
    std::string FirstCarId() const { return PlayerId() + "-1"; }
    std::shared_ptr<GDCar> FirstCar() const { return game->gameData->GetCarById(FirstCarId()); }
    void EditPark(const std::function<void(emulator::ParkState&)>& edit, const std::function<bool()>& mirrored)
    {
        // Changes the emulator's park, then steps until the caller's condition shows that the
        // client has the change. The condition must test something the edit really alters,
        // otherwise the wait can end before the edit has arrived.
        ASSERT_TRUE(logic->EditPark(PlayerId(), edit));
        ASSERT_TRUE(StepUntil(mirrored));
    }
    // Returns a copy, a snapshot of the moment. Code that waits for a change must call it again on
    // each try, and must keep the result in a variable while it holds references into it.
    emulator::ParkState ServerPark() const { return logic->PlayerByAddress(PlayerId())->park; }
    // An absent tips panel counts as an empty list, so tests may compare sizes before the first
    // tip has been shown.
    std::vector<std::string> Tips() const
    {
        IPanel* panel = gui->GetPanel("UITips");
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        return tips ? tips->_TipStringList : std::vector<std::string>{};
    }
    static std::string Text(const char* key) { return StringConfDataProvider::GetInstance().GetValue(key); }
    // Compares with the text looked up for the key, not with the key, and looks only at the newest
    // tip. The same tip may already be there from an earlier step, so where this matters the
    // caller also compares the number of tips.
    bool LastTipIs(const char* key) const
    {
        const auto tips = Tips();
        return !tips.empty() && tips.back() == Text(key);
    }
    GameObject* CarObj(UIBianJiController* editor, const std::string& id) const
    {
        // Uses find, because operator[] would add an empty entry for an unknown id and so change
        // the very map under test.
        auto it = editor->scene->carGuidObjs.find(id);
        return it == editor->scene->carGuidObjs.end() ? nullptr : it->second.Get();
    }
    // Asks for the whole parent chain: an active element under an inactive parent is not shown. An
    // empty reference counts as not shown either, which keeps the check usable on optional
    // elements.
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    std::string Warn(UIBianJiController* editor) const { return editor->labWarn ? editor->labWarn->text() : ""; }
    // A second owned car, parked and validated at (-8, 0, 8).
    std::shared_ptr<GDCar> AddParkedCar()
    {
        // EXPECT instead of ASSERT, because this helper returns a value and ASSERT can only be
        // used in functions returning void. Failure is passed on as a null car, which each caller
        // asserts.
        EXPECT_TRUE(logic->EditPlayer(PlayerId(), [](emulator::PlayerRecord& p) { p.cars[1002] = ""; }));
        // Waits for exactly two cars, so this can be called once per test, starting from a player
        // with one car.
        EXPECT_TRUE(StepUntil([&] { return game->gameData->Cars().size() == 2; }));
        std::shared_ptr<GDCar> second;
        // The id is given on the emulator's side and not known here, so the new car is found as
        // the one that is not the first.
        for (const auto& c : game->gameData->Cars()) {
            if (c->Id != FirstCarId()) {
                second = c;
            }
        }
        if (!second) {
            return nullptr;
        }
        const std::string id = second->Id;
        // The same pose goes into the parked and the validated layout, so adding the car does not
        // make the two differ.
        EditPark([&](emulator::ParkState& park) {
            park.cars[id] = emulator::ParkPose{{-8, 0, 8}, {0, 0, 0}};
            park.validatedCars[id] = park.cars[id];
        }, [&] { return Player()->ParkingMap->Cars && Player()->ParkingMap->Cars->Find(id); });
        return second;
    }
    // Puts the test car of the drive fully into the park's target slot.
    void IntoTarget(UIBianJiRaceController* drive)
    {
        // Takes the first target slot and copies both position and rotation, so that the car lies
        // in line with the slot and not merely on top of it.
        engine::Transform* slot = drive->_MapScript->targets.front()->GetTransform();
        drive->_curCarScript->GetTransform()->SetPositionAndRotation(slot->Position(), slot->Rotation());
    }
    // The world position of the obstacle beside the way to the target.
    Vector3 Bollard(MeEditParkingMapScene* view) const
    {
        for (ObstacaleController* o : view->GetComponentsInChildren<ObstacaleController>(true)) {
            if (o->GetGameObject()->Name() == "Bollard") {
                return o->GetTransform()->Position();
            }
        }
        // Fails the test without ending it, as the function has to return a position; the origin
        // is only a filler after that failure.
        ADD_FAILURE() << "no obstacle beside the way";
        return Vector3(0.0f);
    }

    // Names from PanelOpen events in the order they came. Not each name is a panel: the return to
    // view mode is announced the same way, as "ReturnBianJiCar".
    std::vector<std::string> opened;
    std::vector<std::string> saves;
    EventManager::Token panelOpens{};
};

TEST_F(ParkEditorTest, EveryBoundPathOfTheEditorScreensIsInTheirTemplates)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    // A panel that failed to open is handed on as a null object with an empty name, so the check
    // is reached without reading through a null panel.
    auto check = [](IPanel* panel, std::span<const PanelPath> paths) {
        ExpectBoundPaths(panel ? panel->gameObject() : nullptr, paths, panel ? panel->UIname() : std::string());
    };
    check(OpenEditor(nullptr), UIBianJiController::Paths());
    gui->ClosePanel("UIBianJi");
    check(gui->PushPanel<UIBianJiRaceController>("UIBianJiRace"), UIBianJiRaceController::Paths());
    EXPECT_TRUE(Drive()->sceneScript && Drive()->sceneScript->dragScene && Drive()->sceneScript->CameraPH);
    check(gui->PushPanel<UIGamePauseBianJiController>("UIGamePauseBianJi"), UIGamePauseBianJiController::Paths());
    gui->ClosePanel("UIGamePauseBianJi");
    // The pause dialog was opened and closed without its continue button, so the time scale is set
    // back by hand before the next dialogs are tested.
    engine::Time::SetTimeScale(1.0f);
    auto* win = gui->PushPanel<UIBianJiTiaoZhanWinController>("UIBianJiTiaoZhanWin");
    check(win, UIBianJiTiaoZhanWinController::Paths());
    EXPECT_TRUE(gui->PushPanel<UIBianJiLoseController>("UIBianJiLose"));
    EXPECT_TRUE(gui->PushPanel<UIBianJiRaceLoseController>("UIBianJiRaceLose"));
}

TEST_F(ParkEditorTest, OpensInViewModeWithoutACarAndDrivesTheGivenCarWithTheCameraBehindIt)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    DragScene* rig = Scene()->dragScene.Get();
    // Read before the editor opens, as view mode without a car has to leave the rig where it
    // stood. With a car to return to, the rig is moved instead, which the next test checks.
    const Vector3 rigBefore = rig->GetTransform()->LocalPosition();

    UIBianJiController* editor = OpenEditor(nullptr);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->uIEditType, UIEditType::EditShow);
    EXPECT_TRUE(Near(rig->GetTransform()->LocalPosition(), rigBefore));
    EXPECT_TRUE(rig->Enabled());
    EXPECT_FALSE(Shown(editor->rectRace));
    EXPECT_TRUE(Shown(editor->rectShow));
    EXPECT_EQ(Warn(editor), Text("Txt_EditMode"));
    EXPECT_EQ(editor->CameraPH.Get(), Scene()->scriptUIBianJiScene->CameraPH.Get());
    EXPECT_TRUE(Scene()->GetTransform()->Parent()->GetGameObject()->ActiveInHierarchy());
    gui->ClosePanel("UIBianJi");
    Frame();

    editor = OpenEditor(FirstCar());
    ASSERT_TRUE(editor && editor->_curCarScript);
    EXPECT_EQ(editor->uIEditType, UIEditType::EditRace);
    EXPECT_EQ(editor->raceModel->State, RaceState::Running);
    EXPECT_TRUE(Shown(editor->rectRace));
    EXPECT_FALSE(Shown(editor->rectShow));
    EXPECT_FALSE(rig->Enabled());
    EXPECT_TRUE(editor->_curCarScript->Enabled());
    const Vector3 body = editor->_curCarScript->chenshen->Position();
    const Vector3 offset = editor->CameraPH->GetTransform()->Position() - body;
    // The camera sits on a sphere of radius 20 around the car's body at a pitch of 70 degrees.
    // That puts it about 18.8 above the body (20 * sin 70) and about 6.8 away from it on the
    // ground (20 * cos 70).
    EXPECT_NEAR(glm::length(offset), 20.0f, 0.05f);
    EXPECT_NEAR(offset.y, 20.0f * std::sin(glm::radians(70.0f)), 0.05f);
    EXPECT_FLOAT_EQ(editor->currentRotateX, 70.0f);

    // Zoom and pitch stay within their limits.
    editor->ZoomCamera(0.5f);
    EXPECT_FLOAT_EQ(editor->currentZoomDelta, 25.0f);
    // Starting at 70, a turn by -50 would end at 20; the lower limit holds it at 30.
    editor->RotateCamera(0.0f, -50.0f);
    EXPECT_FLOAT_EQ(editor->currentRotateX, 30.0f);
}

TEST_F(ParkEditorTest, ANoParkingZoneHoldsThePoseBackAndEachShiftIntoPStoresIt)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    UIBianJiController* editor = OpenEditor(FirstCar());
    ASSERT_TRUE(editor && editor->_curCarScript);
    engine::Transform* car = editor->_curCarScript->GetTransform();

    // Into the zone: the state line warns and P stores nothing.
    car->SetLocalPosition({-6.0f, 0.0f, 16.0f});
    // The state line follows the car as frames run, so the test waits for it before using the
    // lever. A lever moved right after the jump could still meet the state of the old position.
    ASSERT_TRUE(StepUntil([&] { return Warn(editor) == Text("Txt_EditNoSave"); }));
    editor->OnLever(static_cast<float>(P));
    EXPECT_TRUE(LastTipIs("Txt_UIEdit_NoCanSaveCarPos"));
    // Time passes before the empty list is checked, so a store that comes a little late would be
    // noticed too.
    Settle();
    EXPECT_TRUE(saves.empty());

    // Out of it: the line is back, and each shift into P stores the local pose once.
    car->SetLocalPosition({6.0f, 0.0f, -8.0f});
    car->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return Warn(editor) == Text("Txt_EditMode"); }));
    // Going to D stores nothing; it only makes the next call a real change of gear.
    editor->OnLever(static_cast<float>(D));
    editor->OnLever(static_cast<float>(P));
    EXPECT_TRUE(LastTipIs("Txt_UIEdit_SaveCarPosSucc"));
    // Read back from the car instead of repeating the numbers set above, because frames have run
    // since then and the comparison has to use the place where the car now stands.
    const Vector3 pose = car->LocalPosition();
    // P again without leaving it. Each call with P outside the zone stores, so two entries are
    // expected: one from D to P and one from this repeat. The attempt inside the zone added none.
    editor->OnLever(static_cast<float>(P));
    EXPECT_EQ(saves, (std::vector<std::string>{FirstCarId(), FirstCarId()}));
    auto copy = GameDataManager::GetInstance().BianJiMapData->GetCarPosRotData(FirstCarId());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(Near(copy->pos, pose));
    EXPECT_NEAR(copy->rot.y, 30.0f, 0.01f);
    // The working copy above is checked at once, the server only after a wait, as the pose takes
    // some steps to arrive there. The local variable keeps the snapshot alive while p refers into
    // it.
    ASSERT_TRUE(StepUntil([&] {
        const auto park = ServerPark();
        const auto& p = park.cars.at(FirstCarId()).position;
        return Near({p[0], p[1], p[2]}, pose);
    }));
    // The editor stores poses only; the validated layout is the server's to change.
    const auto server = ServerPark();
    const auto& validated = server.validatedCars.at(FirstCarId()).position;
    EXPECT_TRUE(Near({validated[0], validated[1], validated[2]}, {0.0f, 0.0f, 2.5f}));

    // Back in view mode the rig stands at the car's x - 13, height 40 (clamped) and the car
    // at its working-copy pose.
    editor->OnRaceStop();
    EXPECT_EQ(editor->uIEditType, UIEditType::EditShow);
    DragScene* rig = editor->scene->dragScene.Get();
    const Vector3 at = rig->GetTransform()->LocalPosition();
    // With the car near x = 6 the rig aims at about -7, and at about -8 on z; both are then held
    // within the rig's own limits, so the test clamps with the same fields.
    EXPECT_FLOAT_EQ(at.x, std::clamp(pose.x - 13.0f, rig->minPosX, rig->maxPosX));
    EXPECT_FLOAT_EQ(at.y, 40.0f);
    EXPECT_FLOAT_EQ(at.z, std::clamp(pose.z, rig->minPosZ, rig->maxPosZ));
    EXPECT_TRUE(rig->Enabled());
    EXPECT_TRUE(Near(CarObj(editor, FirstCarId())->GetTransform()->LocalPosition(), pose));
    EXPECT_FALSE(CarObj(editor, FirstCarId())->GetComponent<CarController>()->Enabled());
    EXPECT_EQ(opened.back(), "ReturnBianJiCar");
}

TEST_F(ParkEditorTest, BackFromDrivingAsksTellsOrReturnsToViewMode)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    // What Back can lead to: the confirm dialog, one of two tips that keep the player driving, or
    // the return to view mode.
    enum Outcome { Confirm, End1, End2, ViewMode };
    // One row per path through the decision. As the rows show, a moved car in D is asked about
    // first, tutorial or not. Otherwise a running tutorial gives the first tip while the lever is
    // untouched and the second while the car is in D. Whatever is left returns to view mode.
    struct Case {
        const char* name;
        bool offValidated;
        int32_t gear;
        bool guided;
        bool leverMoved;
        Outcome outcome;
    } cases[] = {
        {"moved car, in D", true, D, true, true, Confirm},
        {"moved car, in D, tutorial running", true, D, false, false, Confirm},
        {"moved car, in P, tutorial running, lever untouched", true, P, false, false, End1},
        {"at its pose, tutorial running, lever untouched", false, D, false, false, End1},
        {"at its pose, tutorial running, lever moved, in D", false, D, false, true, End2},
        {"at its pose, tutorial running, lever moved, in P", false, P, false, true, ViewMode},
        {"at its pose, tutorial finished, in D", false, D, true, false, ViewMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIBianJiController* editor = OpenEditor(FirstCar());
        ASSERT_TRUE(editor && editor->_curCarScript);
        if (c.offValidated) {
            // Away from the stored pose (0, 0, 2.5), which the other rows keep.
            editor->_curCarScript->GetTransform()->SetLocalPosition({6.0f, 0.0f, -8.0f});
        }
        // Gear and flags are written directly. Going through OnLever with P would store the moved
        // pose, and the following rows would then no longer start from (0, 0, 2.5).
        editor->raceCarModel->GearValue = c.gear;
        editor->isEditGuided = c.guided;
        editor->IsChangedDang = c.leverMoved;
        // Tips and events pile up over the rows, so a row has to see its list grow; otherwise the
        // last entry of an earlier row could pass for its own.
        const auto tipsBefore = Tips().size();
        const auto opensBefore = opened.size();
        editor->OnRaceStop();
        switch (c.outcome) {
        case Confirm:
            EXPECT_TRUE(gui->GetPanel("UIConfirm"));
            EXPECT_TRUE(editor->raceModel->isGamePause);
            EXPECT_EQ(editor->uIEditType, UIEditType::EditRace);
            // The dialog is closed here because the loop closes only the editor, and an open one
            // would pass the next Confirm row's check.
            gui->ClosePanel("UIConfirm");
            break;
        case End1:
        case End2:
            ASSERT_GT(Tips().size(), tipsBefore);
            EXPECT_TRUE(LastTipIs(c.outcome == End1 ? "Txt_Tips_Guide_BianJiEnd1" : "Txt_Tips_Guide_BianJiEnd2"));
            EXPECT_EQ(editor->uIEditType, UIEditType::EditRace);
            break;
        case ViewMode:
            EXPECT_EQ(editor->uIEditType, UIEditType::EditShow);
            ASSERT_GT(opened.size(), opensBefore);
            EXPECT_EQ(opened.back(), "ReturnBianJiCar");
            break;
        }
        gui->ClosePanel("UIBianJi");
        Frame();
    }

    // The confirm dialog: confirm returns (or, in a running tutorial in D, tells); cancel and
    // the close button both let the race run on.
    struct DialogCase {
        const char* name;
        const char* button;
        // Together with gear D, which each row sets, this decides what confirming does: with the
        // tutorial finished it returns to view mode, in a running one it only shows a tip.
        bool guided;
        bool toViewMode;
    } dialogCases[] = {
        {"confirm", "Anchor/btn_confirm", true, true},
        {"confirm in a running tutorial", "Anchor/btn_confirm", false, false},
        {"cancel", "Anchor/btn_cancel", true, false},
        {"close button", "Anchor/btn_closed", true, false},
    };
    for (const auto& c : dialogCases) {
        SCOPED_TRACE(c.name);
        UIBianJiController* editor = OpenEditor(FirstCar());
        ASSERT_TRUE(editor && editor->_curCarScript);
        editor->_curCarScript->GetTransform()->SetLocalPosition({6.0f, 0.0f, -8.0f});
        editor->raceCarModel->GearValue = D;
        editor->isEditGuided = c.guided;
        editor->OnRaceStop();
        IPanel* confirm = gui->GetPanel("UIConfirm");
        ASSERT_TRUE(confirm);
        ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIConfirm>/" + std::string(c.button))) << ui.LastError();
        Frame();
        EXPECT_FALSE(gui->GetPanel("UIConfirm"));
        // The dialog had paused the race. Each of its buttons has to lift the pause, even when the
        // car stays in driving mode.
        EXPECT_FALSE(editor->raceModel->isGamePause);
        EXPECT_EQ(editor->uIEditType, c.toViewMode ? UIEditType::EditShow : UIEditType::EditRace);
        if (c.toViewMode) {
            // The car that was not stored goes back to its pose in the working copy.
            EXPECT_TRUE(Near(CarObj(editor, FirstCarId())->GetTransform()->LocalPosition(), {0.0f, 0.0f, 2.5f}));
        } else if (!c.guided) {
            // The tip for a car in D. The lever flag is left here as the editor opened with it;
            // unlike in the first table, the row does not set it to get this text.
            EXPECT_TRUE(LastTipIs("Txt_Tips_Guide_BianJiEnd2"));
        }
        gui->ClosePanel("UIBianJi");
        Frame();
    }
}

TEST_F(ParkEditorTest, ATapOnAnotherCarDrivesItAndTheTollBarrierFollowsTheCar)
{
    SetUpPark(true);
    // Added before the hub opens, so the car is already parked when the scenes are filled.
    auto second = AddParkedCar();
    ASSERT_TRUE(second);
    ASSERT_TRUE(OpenHub());
    UIBianJiController* editor = OpenEditor(FirstCar());
    ASSERT_TRUE(editor && editor->_curCarScript);
    ASSERT_EQ(editor->raceCarModel->GearValue, P);
    GameObject* other = CarObj(editor, second->Id);
    ASSERT_TRUE(other);
    // One more frame before projecting, so that the camera and the cars stand where the click will
    // find them.
    Frame();
    const Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint(other->GetComponent<CarController>()->chenshen->Position());
    // The z of a screen point is the depth in front of the camera. A point behind it would still
    // give x and y values, and the click would land somewhere meaningless.
    ASSERT_GT(screen.z, 0.0f);
    ui.ClickAt({screen.x, screen.y});
    Frame();
    // The change of car may need more than the one frame after the click, so it is waited for.
    ASSERT_TRUE(StepUntil([&] { return editor->_curCar && editor->_curCar->Id == second->Id; }));
    EXPECT_EQ(editor->_curCarScript.Get(), other->GetComponent<CarController>());
    EXPECT_TRUE(other->GetComponent<CarController>()->Enabled());
    EXPECT_FALSE(CarObj(editor, FirstCarId())->GetComponent<CarController>()->Enabled());
    // The camera ends up behind the new car.
    ASSERT_TRUE(StepUntil([&] {
        // Two conditions, since the distance alone could be right for a moment while the camera is
        // still on its way: the switch must be over and the camera about 20 from the new car's
        // body, the same distance as for a freshly opened editor.
        const Vector3 body = other->GetComponent<CarController>()->chenshen->Position();
        return !editor->isChangeLookCar &&
               std::abs(glm::length(editor->CameraPH->GetTransform()->Position() - body) - 20.0f) < 0.5f;
    }));

    // The toll lane opens and closes the barrier of the edit-mode map.
    MeParkingMapBuildingController* building = editor->scene->building.Get();
    ASSERT_TRUE(building);
    // Sent through the global event manager, without driving a car through the lane. The wanted
    // state isContrastOnOff changes within the call, while isOpenETC follows only after some
    // steps, hence the wait.
    EventManager::GetInstance().SendEvent(IEventType::intoETC, true);
    EXPECT_TRUE(building->isContrastOnOff);
    ASSERT_TRUE(StepUntil([&] { return building->isOpenETC; }));
    EventManager::GetInstance().SendEvent(IEventType::exitETC, false);
    EXPECT_FALSE(building->isContrastOnOff);
}

TEST_F(ParkEditorTest, AHitInTheEditorReopensItDrivingTheSameCarFromItsStoredPose)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    UIBianJiController* editor = OpenEditor(FirstCar());
    ASSERT_TRUE(editor && editor->_curCarScript);
    // Bollard gives a world position, so the car is moved with SetPosition and not with its local
    // counterpart. The hit itself is noticed only when the following steps run.
    editor->_curCarScript->GetTransform()->SetPosition(Bollard(editor->scene.Get()));
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIBianJiLose") != nullptr; }));
    EXPECT_EQ(editor->raceModel->State, RaceState::Failed);

    // Closing the loss dialog replaces the editor by a new one. From here on the old pointer
    // serves for comparison only and must not be read.
    gui->ClosePanel("UIBianJiLose");
    Frame();
    UIBianJiController* again = Editor();
    ASSERT_TRUE(again);
    EXPECT_NE(again, editor);
    ASSERT_TRUE(again->_curCar && again->_curCarScript);
    EXPECT_EQ(again->_curCar->Id, FirstCarId());
    EXPECT_EQ(again->uIEditType, UIEditType::EditRace);
    EXPECT_EQ(again->raceModel->State, RaceState::Running);
    // The car starts from its stored pose again, not from the obstacle where it was hit; otherwise
    // the new editor would fail at once.
    EXPECT_TRUE(Near(again->_curCarScript->GetTransform()->LocalPosition(), {0.0f, 0.0f, 2.5f}));
}

TEST_F(ParkEditorTest, TheDrivePlacesItsTestCarAndOnlyPInTheTargetWinsIt)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    UIBianJiController* editor = OpenEditor(nullptr);
    ASSERT_TRUE(editor);
    // Saving from view mode closes the editor and starts the drive in its place.
    editor->OnSave();
    Frame();
    EXPECT_FALSE(Editor());
    UIBianJiRaceController* drive = Drive();
    ASSERT_TRUE(drive && drive->_curCarScript && drive->_MapScript);
    EXPECT_TRUE(Shown(drive->maskPanel));
    EXPECT_FALSE(Shown(drive->rectLeftRed1) || Shown(drive->rectRightRed1));
    // The test button stays hidden because the test flag is off; the pause test turns it on.
    EXPECT_FALSE(drive->btnSave->GetGameObject()->ActiveSelf());

    // The test car: the configured template at the start point, tagged, driving the race.
    CarController* car = drive->_curCarScript.Get();
    // A made-up car that is not among the player's own, so the drive does not touch an owned car's
    // pose.
    EXPECT_EQ(car->gDCar->Id, "test");
    EXPECT_EQ(car->gDCar->TemplateId, drive->raceModel->RaceCar->BaseCar->Id);
    EXPECT_TRUE(car->Enabled());
    EXPECT_EQ(car->raceModel, drive->raceModel);
    EXPECT_TRUE(car->GetGameObject()->CompareTag("Car"));
    EXPECT_TRUE(car->chenshen->GetGameObject()->CompareTag("Car"));
    EXPECT_TRUE(Near(car->GetTransform()->Position(), drive->_MapScript->initPoint->GetTransform()->Position()));
    EXPECT_EQ(drive->raceModel->State, RaceState::Running);
    EXPECT_EQ(drive->raceModel->mapEdit->Id, 102);
    // Obstacles report to a race model. Each one has to point to this drive's model and mode, or a
    // hit would not end this drive.
    for (ObstacaleController* o : drive->sceneScript->GetComponentsInChildren<ObstacaleController>(true)) {
        EXPECT_EQ(o->mtype, RaceUIType::BianJiRace);
        EXPECT_EQ(o->raceModel, drive->raceModel);
    }
    // The owner's car stands at its stored pose, undriven.
    ASSERT_EQ(drive->sceneScript->carGuidObjs.count(FirstCarId()), 1u);
    GameObject* parked = drive->sceneScript->carGuidObjs[FirstCarId()].Get();
    EXPECT_TRUE(Near(parked->GetTransform()->LocalPosition(), {0.0f, 0.0f, 2.5f}));
    EXPECT_FALSE(parked->GetComponent<CarController>()->Enabled());

    // Fully in the target in D: green, nothing completes.
    ui.Click("PanelContainer/Panel<UIBianJiRace>/Anchor/maskPanel/btnClosedMaskPanel");
    EXPECT_FALSE(Shown(drive->maskPanel));
    // Standing fully in the slot turns it to Completed, but the race goes on while the gear is D.
    // Position and gear are both needed for the win.
    IntoTarget(drive);
    drive->raceCarModel->GearValue = D;
    Frame();
    CarspotController* slot = drive->_MapScript->targets.front().Get();
    EXPECT_EQ(slot->State, CarspotState::Completed);
    EXPECT_EQ(drive->raceModel->State, RaceState::Running);
    EXPECT_FALSE(gui->GetPanel("UIBianJiTiaoZhanWin"));

    // P: completed, the layout marked valid and the win dialog open at once; the markers show.
    IntoTarget(drive);
    drive->OnLever(static_cast<float>(P));
    Frame();
    EXPECT_EQ(drive->raceModel->State, RaceState::Succeed);
    EXPECT_TRUE(gui->GetPanel("UIBianJiTiaoZhanWin"));
    EXPECT_FALSE(car->Enabled());
    EXPECT_EQ(GameDataManager::GetInstance().editPlayTime, 1);
    // Only one of the two markers has to show; which one is left open here. Before the win neither
    // did.
    EXPECT_TRUE(Shown(drive->rectLeftRed1) || Shown(drive->rectRightRed1));
    EXPECT_EQ(drive->targetIndex, 1);
    ASSERT_TRUE(StepUntil([&] {
        // Equal sizes alone would also hold for two empty layouts, so the validated one must have
        // entries as well.
        const auto park = ServerPark();
        return park.validatedCars.size() == park.cars.size() && !park.validatedCars.empty();
    }));

    // The win animation ends and the dialog closes itself and the drive.
    ASSERT_TRUE(StepUntil([&] { return !gui->GetPanel("UIBianJiTiaoZhanWin") && !Drive(); }));
    EXPECT_TRUE(gui->GetPanel("UIMain"));
}

TEST_F(ParkEditorTest, AHitInTheDriveStartsANewDriveWithoutMaskOrMarkers)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    auto enter = std::make_shared<UIBianJiRaceData>();
    enter->isBianJiEnter = true;
    UIBianJiRaceController* drive = gui->PushPanel<UIBianJiRaceController>("UIBianJiRace", enter);
    ASSERT_TRUE(drive && drive->_curCarScript);
    // Reports a won result without playing a drive, so that the markers are showing. Only then
    // does it mean something that the loss sets the count to 0 and the new drive opens without
    // them.
    GameDataManager::GetInstance().OnChangedBianJiRacePlayTimesByResult(true);
    EXPECT_TRUE(Shown(drive->rectLeftRed1) || Shown(drive->rectRightRed1));

    drive->_curCarScript->GetTransform()->SetPosition(Bollard(drive->sceneScript.Get()));
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIBianJiRaceLose") != nullptr; }));
    EXPECT_EQ(GameDataManager::GetInstance().editPlayTime, 0);
    EXPECT_EQ(drive->raceModel->State, RaceState::Failed);

    gui->ClosePanel("UIBianJiRaceLose");
    Frame();
    UIBianJiRaceController* again = Drive();
    // As with the editor, closing the loss dialog gives a new panel; drive is only compared after
    // this. The new one has to skip the mask, which a drive started from the editor shows.
    ASSERT_TRUE(again);
    EXPECT_NE(again, drive);
    EXPECT_FALSE(Shown(again->maskPanel));
    EXPECT_FALSE(Shown(again->rectLeftRed1) || Shown(again->rectRightRed1));
    EXPECT_EQ(again->raceModel->State, RaceState::Running);
    ASSERT_TRUE(again->_curCarScript);
}

// The owner's car stands across the lane to the target: driving into it ends the drive as
// in a challenge of this park, so the layout is not marked valid.
TEST_F(ParkEditorTest, DrivingIntoAnOwnersCarEndsTheDrive)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    UIBianJiRaceController* drive = gui->PushPanel<UIBianJiRaceController>("UIBianJiRace");
    ASSERT_TRUE(drive && drive->_curCarScript);
    GameObject* parked = drive->sceneScript->carGuidObjs[FirstCarId()].Get();
    // operator[] above would return an empty reference for a missing car, and this assertion
    // catches it.
    ASSERT_TRUE(parked);
    // A parked car carries obstacles of its own. They must belong to this drive's model like those
    // of the map, so that touching the car counts as a hit.
    const auto obstacles = parked->GetComponentsInChildren<ObstacaleController>(true);
    ASSERT_FALSE(obstacles.empty());
    for (ObstacaleController* o : obstacles) {
        EXPECT_EQ(o->mtype, RaceUIType::BianJiRace);
        EXPECT_EQ(o->raceModel, drive->raceModel);
    }
    // A few metres behind it, in the lane, driving forwards.
    engine::Transform* car = drive->_curCarScript->GetTransform();
    // The parked car stands at z = 2.5, so this one starts at -3.5 with the same x. Turned to 0
    // degrees it faces along z, straight at the parked car.
    car->SetLocalPosition(parked->GetTransform()->LocalPosition() - Vector3(0.0f, 0.0f, 6.0f));
    car->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    drive->raceCarModel->GearValue = D;
    drive->OnYouMenDown();
    // The car has to cover the gap before it can hit, so this wait is given its own limit.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIBianJiRaceLose") != nullptr; }, 10.0));
    EXPECT_EQ(drive->raceModel->State, RaceState::Failed);
    // A loss alone would not show where the car ended up. Its z must still be the smaller one, so
    // it did not pass through.
    EXPECT_LT(car->LocalPosition().z, parked->GetTransform()->LocalPosition().z) << "stopped at the car, not through it";
    EXPECT_FALSE(gui->GetPanel("UIBianJiTiaoZhanWin"));
    EXPECT_EQ(GameDataManager::GetInstance().editPlayTime, 0);
}

TEST_F(ParkEditorTest, TheWinAnimationFollowsTheStoredLanguage)
{
    SetUpPark(true);
    // Only 1 selects the English animation; 0 and 2 both show the other. Starting with 1 also
    // shows that the choice is made anew each time the dialog opens.
    for (int language : {1, 0, 2}) {
        SCOPED_TRACE(language);
        PlayerPrefsManager::GetInstance().OnSaveLanguage(language);
        auto* win = gui->PushPanel<UIBianJiTiaoZhanWinController>("UIBianJiTiaoZhanWin");
        ASSERT_TRUE(win && win->effect && win->effectEnglish);
        const bool english = language == 1;
        EXPECT_EQ(win->effectEnglish->GetGameObject()->ActiveSelf(), english);
        EXPECT_EQ(win->effect->GetGameObject()->ActiveSelf(), !english);
        auto* shown = english ? win->effectEnglish.Get() : win->effect.Get();
        // The animation is looked up on track 1, not on track 0; a null entry would mean that
        // nothing plays there.
        auto entry = shown->AnimationState.GetCurrent(1);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->AnimationName(), "come");
        gui->ClosePanel(win);
        Frame();
    }
}

TEST_F(ParkEditorTest, PauseContinuesOrLeavesToTheEditorAndTheTestButtonNeedsTheTestFlag)
{
    SetUpPark(true);
    ASSERT_TRUE(OpenHub());
    UIBianJiRaceController* drive = gui->PushPanel<UIBianJiRaceController>("UIBianJiRace");
    ASSERT_TRUE(drive && drive->raceModel);

    drive->OnStop();
    ASSERT_TRUE(gui->GetPanel("UIGamePauseBianJi"));
    // A pause sets two things, the global time scale and the race's own flag, and continuing has
    // to undo both. With the scale left at 0 nothing that depends on game time would go on.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(drive->raceModel->isGamePause);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIGamePauseBianJi>/Anchor/btn_jixu")) << ui.LastError();
    EXPECT_FALSE(gui->GetPanel("UIGamePauseBianJi"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(drive->raceModel->isGamePause);
    EXPECT_TRUE(Drive());

    // Leave: the race ends and the editor opens driving the selected car (else the first).
    drive->OnStop();
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIGamePauseBianJi>/Anchor/btn_mian")) << ui.LastError();
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Drive());
    UIBianJiController* editor = Editor();
    ASSERT_TRUE(editor && editor->_curCar);
    // No car has been selected in this test yet, so the first one is taken. Further down a
    // selection is made, and the second car is expected instead.
    EXPECT_EQ(editor->_curCar->Id, FirstCarId());
    EXPECT_EQ(editor->uIEditType, UIEditType::EditRace);
    gui->ClosePanel("UIBianJi");
    Frame();
    auto second = AddParkedCar();
    ASSERT_TRUE(second);
    // Selecting happens before the drive opens; leaving through the pause dialog then has to bring
    // up this car.
    Root().CurSelecrCar(second);
    drive = gui->PushPanel<UIBianJiRaceController>("UIBianJiRace");
    ASSERT_TRUE(drive);
    drive->OnStop();
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIGamePauseBianJi>/Anchor/btn_mian")) << ui.LastError();
    Frame();
    editor = Editor();
    ASSERT_TRUE(editor && editor->_curCar);
    EXPECT_EQ(editor->_curCar->Id, second->Id);
    gui->ClosePanel("UIBianJi");
    Frame();

    // The test button shows only with the test flag and marks the layout valid without a drive.
    GameDataManager::GetInstance().IsTest = true;
    drive = gui->PushPanel<UIBianJiRaceController>("UIBianJiRace");
    ASSERT_TRUE(drive);
    EXPECT_TRUE(drive->btnSave->GetGameObject()->ActiveSelf());
    // A validated car that is parked no more leaves the validated layout when it is marked.
    EditPark([](emulator::ParkState& park) { park.validatedCars["gone"] = emulator::ParkPose{}; },
             [&] { return Player()->ParkingMap->IsEdited(); });
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIBianJiRace>/Anchor/btnSave")) << ui.LastError();
    EXPECT_TRUE(gui->GetPanel("UIBianJiTiaoZhanWin"));
    ASSERT_TRUE(StepUntil([&] { return !Player()->ParkingMap->IsEdited(); }));
    const auto park = ServerPark();
    EXPECT_EQ(park.validatedCars.count("gone"), 0u);
    EXPECT_EQ(park.validatedCars.size(), park.cars.size());
}

TEST_F(ParkEditorTest, AStoredPoseInARunningTutorialShowsItsClosingStepOnce)
{
    SetUpPark(false);
    ASSERT_TRUE(OpenHub());
    UIBianJiController* editor = OpenEditor(FirstCar());
    ASSERT_TRUE(editor && editor->_curCarScript);
    EXPECT_FALSE(editor->isEditGuided);
    // The car still stands at its first pose, outside the zone, so this shift stores and thereby
    // sets off the tutorial's closing step.
    editor->OnLever(static_cast<float>(P));
    Frame();
    EXPECT_FALSE(gui->GetPanel("UIGuide"));  // 0.3 s later
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIGuide") != nullptr; }));
    auto* guide = dynamic_cast<UIGuideController*>(gui->GetPanel("UIGuide"));
    ASSERT_TRUE(guide && guide->currentGuideData);
    const auto* steps = GuideDataProvider::GetInstance().GetGuidesByFuncType(static_cast<int32_t>(GuideFuncType::BianJi));
    // At least two steps are required, since size() - 2 is unsigned and would wrap round to a huge
    // index for a shorter list.
    ASSERT_TRUE(steps && steps->size() >= 2);
    // The step shown is the last but one: of five steps, the one at index 3.
    EXPECT_EQ(guide->currentGuideData->Id, (*steps)[steps->size() - 2]->Id);
    EXPECT_EQ(guide->currentGuideData->Trigger, "UIBianJi");
    EXPECT_TRUE(editor->isEditGuided);

    gui->ClosePanel("UIGuide");
    editor->OnLever(static_cast<float>(P));
    // Longer than the 0.3 s after which the guide came up the first time; a shorter wait could not
    // tell a late guide from none. The pose is stored this second time as well, as the count of
    // saves shows.
    Settle(0.6);
    EXPECT_FALSE(gui->GetPanel("UIGuide"));
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(ParkEditorTest, TheCarChooserWrapsRoundAndTheTipHidesItselfAfterFourSeconds)
{
    SetUpPark(true);
    auto second = AddParkedCar();
    ASSERT_TRUE(second);
    const auto cars = game->gameData->Cars();
    ASSERT_EQ(cars.size(), 2u);

    GameObject* root = GameObject::Create("chooser");
    // The chooser is built without a template, so its two labels have to be supplied before Init
    // and SetData are called.
    auto* chooser = root->AddComponent<UIEditSelectCar>();
    chooser->labName = GameObject::Create("name", root->GetTransform())->AddComponent<engine::Text>();
    chooser->labLv = GameObject::Create("lv", root->GetTransform())->AddComponent<engine::Text>();
    std::vector<std::string> chosen;
    chooser->Init([&](const std::shared_ptr<GDCar>& car) { chosen.push_back(car->Id); });
    chooser->SetData(game, cars[0]);
    EXPECT_EQ(chooser->labLv->text(), "[Lv." + std::to_string(cars[0]->Level) + "]");
    // The level text is filled in although its label stays hidden.
    EXPECT_FALSE(chooser->labLv->GetGameObject()->ActiveSelf());
    // With two cars the index goes from 0 to 1 (wrapping at the front), to 0 (wrapping at the end)
    // and to 1. Three reports are expected, so SetData itself must not report the car it is given.
    chooser->OnLeft();   // from the first to the last
    chooser->OnRight();  // from the last to the first
    chooser->OnRight();
    EXPECT_EQ(chosen, (std::vector<std::string>{cars[1]->Id, cars[0]->Id, cars[1]->Id}));
    EXPECT_EQ(chooser->labName->text(), cars[1]->Config()->GetName());

    GameObject* tip = GameObject::Create("tip");
    tip->AddComponent<UIEditWaitHideTips>();
    // After 3 s the tip is switched off and on again, which restarts the wait. Another 3 s make 6
    // in all but only 3 since the restart, so it still shows; 1.5 s more pass the four seconds.
    ui.StepSeconds(3.0f);
    tip->SetActive(false);
    tip->SetActive(true);  // the wait starts again
    ui.StepSeconds(3.0f);
    EXPECT_TRUE(tip->ActiveSelf());
    ui.StepSeconds(1.5f);
    EXPECT_FALSE(tip->ActiveSelf());
    // These objects are not panels, so closing the panels in the destructor would not remove them.
    engine::Destroy(root);
    engine::Destroy(tip);
}

// The whole way: a changed layout (the hub's editor dot on), the tutorial not yet done.
TEST_F(ParkEditorTest, AWonDriveValidatesTheLayoutFinishesTheTutorialAndLetsTheEditorBeLeft)
{
    SetUpPark(false);
    // Only the parked pose moves while the validated one stays behind, and this difference is what
    // marks the layout as edited.
    EditPark([&](emulator::ParkState& park) { park.cars[FirstCarId()] = emulator::ParkPose{{-8, 0, 8}, {0, 0, 0}}; },
             [&] { return Player()->ParkingMap->IsEdited(); });
    UIMainController* hub = OpenHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(Shown(hub->rectRedBianJi));

    hub->OnBtnBianJiClick();
    Frame();
    UIBianJiController* editor = Editor();
    ASSERT_TRUE(editor);
    // While the tutorial is unfinished, Leave is refused with a tip and the same editor stays
    // open. At the end of the test the same button closes it.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIBianJi>/Anchor/rectShow/btnStop")) << ui.LastError();
    EXPECT_TRUE(LastTipIs("Txt_Tips_Guide_BianJiSelectCar"));
    EXPECT_EQ(Editor(), editor);

    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIBianJi>/Anchor/rectShow/btnSave")) << ui.LastError();
    Frame();
    UIBianJiRaceController* drive = Drive();
    ASSERT_TRUE(drive && drive->_curCarScript);
    // The result of the click is not checked; what counts is that the win dialog opens after the
    // lever goes to P.
    ui.Click("PanelContainer/Panel<UIBianJiRace>/Anchor/maskPanel/btnClosedMaskPanel");
    IntoTarget(drive);
    drive->OnLever(static_cast<float>(P));
    Frame();
    ASSERT_TRUE(gui->GetPanel("UIBianJiTiaoZhanWin"));
    ASSERT_TRUE(StepUntil([&] { return !gui->GetPanel("UIBianJiTiaoZhanWin") && !Drive(); }));

    ASSERT_EQ(gui->TopPanel(), gui->GetPanel("UIMain"));
    // The win has three late effects: the saved tutorial text on the server, the client's view of
    // it, and the layout that is no longer edited. The text is searched for a 5 because it may
    // hold other entries too. All three are awaited together, as their order is not fixed.
    ASSERT_TRUE(StepUntil([&] {
        const auto record = logic->PlayerByAddress(PlayerId());
        const auto guide = record->clientSaves.find("guide");
        return guide != record->clientSaves.end() && guide->second.find('5') != std::string::npos &&
               Player()->IsGuideEd(GuideFuncType::BianJi) && !Player()->ParkingMap->IsEdited();
    }));
    // The hub is told to refresh, so the check of the dot does not depend on when it would do so
    // by itself.
    hub->SetBtnEditState();
    EXPECT_FALSE(Shown(hub->rectRedBianJi));

    // Next time Leave closes the editor and the hub's tutorials run.
    hub->OnBtnBianJiClick();
    Frame();
    ASSERT_TRUE(Editor());
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIBianJi>/Anchor/rectShow/btnStop")) << ui.LastError();
    Frame();
    EXPECT_FALSE(Editor());
    EXPECT_EQ(gui->TopPanel(), gui->GetPanel("UIMain"));
    // Back on the hub, no tutorial is left to run, so no guide may open.
    EXPECT_FALSE(gui->GetPanel("UIGuide"));
}

}  // namespace
