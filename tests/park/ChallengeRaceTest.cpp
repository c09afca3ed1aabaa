// The challenge race against the emulator: a round in the visited park with the chosen car,
// the countdown, the loss dial, a parked car that ends the round, the loss dialog and the
// next round, a win in the first slot, the gear's trace and leaving through the pause.

#include <gtest/gtest.h>

#include <optional>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeMap.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/RuleSupport.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiDriver.h"
#include "net/messages/ReportTraceLog.h"
#include "park/PlayerParkingMapScene.h"
#include "park/RegisterParkTypes.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/RaceResultData.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageController.h"
#include "park/UIChallengeRaceController.h"
#include "race/UIChallengeRaceLoseController.h"
#include "race/UIZhuanPanLose.h"
#include "race/UIChallengeRaceWinController.h"
#include "tests/park/ChallengeRounds.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using WinPanel = UIChallengeRaceWinController;

// Path prefix for clicks on the race screen: the driver is given a node's whole path from
// PanelContainer down, so a test appends the child's part, such as "/Anchor/rightBtnStop".
const std::string Screen = "PanelContainer/Panel<UIChallengeRace>";

// Shared steps of the challenge tests. Started gets a running challenge from the emulator and
// selects the car, Open pushes the race screen for it, and Running steps frames until the
// countdown is over. Started has to come before Open, because the screen is built from that
// challenge and from the car selected in the root model. From there a test shifts through
// OnGearChanged and places the car by its transform instead of driving it.
class ChallengeRaceTest : public race_test::RaceGameFixture {
protected:
    // The game data manager and the time scale are global and outlive the fixture, so a loss flag,
    // a round's data or a changed time scale would leak into the next test. This body runs before
    // the base class's members are destroyed, so the panels can still be closed through gui; the
    // check covers a fixture that has none.
    ~ChallengeRaceTest() override
    {
        GameDataManager& shared = GameDataManager::GetInstance();
        shared.IsChallengeRaceLose = false;
        shared.curUITiaoZhanData = nullptr;
        shared.IsTest = false;
        engine::Time::SetTimeScale(1.0f);
        if (gui) {
            gui->CloseAllPanel();
        }
    }

    void SetUp() override
    {
        RaceGameFixture::SetUp();
    }

    std::string PlayerId() const { return Player()->Id; }
    // The id of the player's first car, used on both sides: the emulator ends that car's cooldown
    // by it and the client looks up its own car entity with it.
    std::string FirstCarId() const { return PlayerId() + "-1"; }

    // Turns a promise into a bool by stepping frames until one of the two callbacks has run. The
    // optional separates "no answer yet" from "refused". If the wait runs out it is still empty,
    // and the && returns false without dereferencing it, so a timeout and a rejection look the
    // same to the caller.
    template <typename P>
    bool Answered(P promise)
    {
        std::optional<bool> ok;
        promise.Then([&](const auto&) { ok = true; }, [&](std::exception_ptr) { ok = false; });
        return StepUntil([&] { return ok.has_value(); }) && *ok;
    }

    // A started challenge in the emulator's sample park, driven with the first car, after
    // the given number of failed rounds; the challenge tutorial finished or not.
    std::shared_ptr<GDChallenge> Started(int failedRounds, bool tutorialDone = true)
    {
        // The edit changes the emulator's record, and the client's player follows while frames
        // run. Hence the wait below: going on at once could open the race with the old tutorial
        // state.
        EXPECT_TRUE(logic->EditPlayer(PlayerId(), [&](emulator::PlayerRecord& p) {
            p.gold = 100000;
            p.clientSaves["guide"] = tutorialDone ? "4" : "";
        }));
        EXPECT_TRUE(StepUntil([&] { return Player()->IsGuideEd(GuideFuncType::ChallengeSucc) == tutorialDone; }));
        std::shared_ptr<GDChallenge> challenge;
        // The answer carries an address, which is resolved to the client's own entity. A rejection
        // is swallowed here: challenge then stays null, the wait below fails and the caller gets
        // null. The checks in this helper are EXPECT and not ASSERT because a fatal assertion
        // needs a function returning void, so callers must test the result themselves.
        Player()->RequestSearchChallengeTarget().Then(
            [&](const auto& found) { challenge = RuleSupport::FindEntity<GDChallenge>(found->ChallengeAddress); },
            [](std::exception_ptr) {});
        EXPECT_TRUE(StepUntil([&] { return challenge != nullptr; }));
        if (!challenge) {
            return nullptr;
        }
        // One test starts several challenges in a row with this same car, so its cooldown is ended
        // before each start.
        logic->Challenges().EndCooldown(FirstCarId());
        // The race takes its car from this selection, so it must be set before Open.
        Root().CurSelecrCar(game->gameData->GetCarById(FirstCarId()));
        EXPECT_TRUE(Answered(challenge->RequestStartChallenge(FirstCarId())));
        // Starting opens the first round; each request here marks the running round failed and
        // opens another. With failedRounds = 2 the records are Failed, Failed, Running.
        for (int i = 0; i < failedRounds; ++i) {
            EXPECT_TRUE(Answered(challenge->RequestNextRound()));
        }
        return challenge;
    }
    // Only the challenge is filled in; the rest of the data keeps its defaults, which is why a
    // first round opened this way shows the warning overlay.
    UIChallengeRaceController* Open(const std::shared_ptr<GDChallenge>& challenge)
    {
        auto data = std::make_shared<UIChallengeRaceData>();
        data->info = challenge;
        return gui->PushPanel<UIChallengeRaceController>("UIChallengeRace", data);
    }
    // Looked up afresh on each call, because the screen is replaced by a new instance between
    // rounds. Null when the race is closed, which the tests use to check that it has gone.
    UIChallengeRaceController* Race() const
    {
        return dynamic_cast<UIChallengeRaceController*>(gui->GetPanel("UIChallengeRace"));
    }
    // Steps frames until the countdown has handed over to the race. The model is tested first, so
    // a screen that has not built it yet counts as not running.
    bool Running(UIChallengeRaceController* race)
    {
        return StepUntil([&] { return race->raceModel && race->raceModel->State == RaceState::Running; });
    }
    // The "dang" texts of the "Shift" reports the emulator got.
    std::vector<std::string> ShiftTraces() const
    {
        std::vector<std::string> out;
        for (const auto& t : logic->Traces()) {
            // Other traces share this list, so the route is checked before the body is decoded as
            // a log report, and the event name after it.
            if (t.route.find(".TraceLog") == std::string::npos) {
                continue;
            }
            ReportTraceLog report;
            report.Unmarshal(t.body, 0, static_cast<int32_t>(t.body.size()));
            if (report.EventName == "Shift") {
                const std::string* dang = report.StringProps ? report.StringProps->Find("dang") : nullptr;
                out.push_back(dang ? *dang : "<none>");
            }
        }
        return out;
    }
    // False for an unbound reference as well as for an object hidden by itself or by a parent.
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static Vector3 At(const engine::Ref<CarController>& car) { return car->GetTransform()->Position(); }

};

TEST_F(ChallengeRaceTest, TheTemplatesCarryEveryBoundChild)
{
    auto challenge = Started(0);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race);
    // A fatal failure inside a helper leaves only that helper. The macro ends the test too, before
    // the members bound to those paths are used below.
    ASSERT_NO_FATAL_FAILURE(ExpectBoundPaths(race->GetGameObject(), UIChallengeRaceController::Paths(), "UIChallengeRace"));
    for (UIZhuanPanLose* dial : {race->UIZhuanPanLoseLeft.Get(), race->UIZhuanPanLoseRight.Get()}) {
        ASSERT_TRUE(dial);
        EXPECT_TRUE(dial->dialItem && dial->dialPos && dial->leftImg && dial->rightImg);
        // The falling slice's two places among the dial's parts.
        EXPECT_GE(dial->dialItem->GetTransform()->ChildCount(), 4u);
    }
    EXPECT_TRUE(race->sceneScript->StageContainer && race->sceneScript->lightParent);
    auto* lose = gui->PushPanel<UIChallengeRaceLoseController>("UIChallengeRaceLose");
    ASSERT_TRUE(lose);
    EXPECT_EQ(lose->GetGameObject()->GetComponents<UIChallengeRaceLoseController>().size(), 1u);
    EXPECT_EQ(lose->ShowMask(), MaskType::ShowMaskAndClick);
}

// Each lost round takes 0.05 off a dial that starts at 0.95: two losses give 0.95 - 0.10 = 0.85,
// and eighteen give 0.95 - 0.90 = 0.05.
TEST_F(ChallengeRaceTest, TheLossDialStartsFromTheFailedRounds)
{
    struct Case {
        int failed;
        float fill;
    };
    for (const Case& c : {Case{0, 0.95f}, Case{2, 0.85f}, Case{18, 0.05f}}) {
        // Adds the number of failed rounds to any failure message, as the three cases share the
        // same lines.
        SCOPED_TRACE(c.failed);
        auto challenge = Started(c.failed);
        ASSERT_TRUE(challenge);
        UIChallengeRaceController* race = Open(challenge);
        ASSERT_TRUE(race && race->Dial());
        const bool right = PlayerPrefsManager::GetInstance().IsOperationRight();
        EXPECT_EQ(race->Dial(), right ? race->UIZhuanPanLoseRight.Get() : race->UIZhuanPanLoseLeft.Get());
        EXPECT_NEAR(race->Dial()->rightImg->fillAmount(), c.fill, 1e-4f);
        // Equal to the fill, so the dial is at rest. The left image belongs to the slice that
        // falls on a loss and stays hidden until then.
        EXPECT_NEAR(race->Dial()->endAmount, c.fill, 1e-4f);
        EXPECT_FALSE(race->Dial()->leftImg->GetGameObject()->ActiveSelf());
        gui->ClosePanel(race);
        Frame();
        // The next case starts another challenge: this one is given up.
        EXPECT_TRUE(Answered(challenge->RequestEndChallenge(EMChallengeResult::Cancel)));
    }
}

TEST_F(ChallengeRaceTest, TheChosenCarStandsAtTheStartUntilTheCountdownEnds)
{
    auto challenge = Started(0);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race && race->curCarScript && race->mapScript && race->raceModel);

    // The chosen car, placed at the park's start point, tagged and bound to the park race.
    CarController* car = race->curCarScript.Get();
    EXPECT_EQ(race->raceModel->car, Root().CurSelecrCar());
    EXPECT_EQ(race->raceModel->car->Id, FirstCarId());
    EXPECT_EQ(race->raceModel->mapEdit, challenge->MapInfo->data());
    EXPECT_EQ(car->raceModel, race->raceModel);
    EXPECT_TRUE(car->GetGameObject()->CompareTag("Car"));
    EXPECT_TRUE(car->chenshen->GetGameObject()->CompareTag("Car"));
    EXPECT_LT(glm::distance(At(race->curCarScript), race->mapScript->initPoint->GetTransform()->Position()), 0.5f);
    // The starting gear comes from the park's own data, not from a fixed default.
    EXPECT_EQ(race->raceCarModel->GearValue, race->raceModel->mapEdit->Dang);
    // Every obstacle of the park, its parked cars too, ends this round.
    ASSERT_FALSE(race->sceneScript->carItems.empty());
    for (const auto& parked : race->sceneScript->carItems) {
        EXPECT_FALSE(parked->GetComponentsInChildren<ObstacaleController>(true).empty());
    }
    for (ObstacaleController* o : race->sceneScript->GetComponentsInChildren<ObstacaleController>(true)) {
        EXPECT_EQ(o->mtype, RaceUIType::TiaoZhan);
        EXPECT_EQ(o->raceModel, race->raceModel);
    }
    // The first round warns; the overlay closes with its button.
    EXPECT_TRUE(Shown(race->warnMaskPanel));
    ASSERT_TRUE(ui.Click(Screen + "/Anchor/warnMaskPanel/btnClosedwarnMaskPanel")) << ui.LastError();
    EXPECT_FALSE(Shown(race->warnMaskPanel));

    // Throttle in D during the countdown: the car does not move and the race is not on yet.
    EXPECT_TRUE(Shown(race->rectCDPanel));
    // Gear 3 is D. The throttle is pressed and not released, so the car should set off by itself
    // once the countdown ends; the last check relies on that and gives no further input.
    race->OnGearChanged(3.0f);
    race->OnYouMenDown();
    const Vector3 start = At(race->curCarScript);
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    // Still Init after the twenty frames, which shows that the car was checked during the
    // countdown and not after it.
    EXPECT_EQ(race->raceModel->State, RaceState::Init);
    EXPECT_TRUE(race->raceModel->isGamePause);
    EXPECT_LT(glm::distance(At(race->curCarScript), start), 1e-4f);

    ASSERT_TRUE(Running(race));
    EXPECT_FALSE(race->raceModel->isGamePause);
    ASSERT_TRUE(StepUntil([&] { return glm::distance(At(race->curCarScript), start) > 0.5f; }));
}

// The challenge tutorial is left unfinished, so the first loss opens its step and waits 3 s. The
// second loss, with the step already shown, waits 2 s.
TEST_F(ChallengeRaceTest, TouchingAParkedCarEndsTheRoundAndTheLossDialogStartsTheNext)
{
    auto challenge = Started(0, false);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race && race->curCarScript);
    ASSERT_TRUE(Running(race));
    ASSERT_FALSE(race->sceneScript->carItems.empty());

    // Onto the parked car, in N: the round ends collided; the tutorial's step opens, the dial
    // loses its slice and the dialog waits 3 s.
    race->OnGearChanged(2.0f);  // in N the car stays where it is put: only the parked car can end the round
    race->curCarScript->GetTransform()->SetPosition(race->sceneScript->carItems.front()->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return race->raceModel->State == RaceState::Failed; }));
    EXPECT_TRUE(GameDataManager::GetInstance().IsChallengeRaceLose);
    EXPECT_TRUE(gui->GetPanel("UIGuide"));
    EXPECT_FLOAT_EQ(race->lossDelay, 3.0f);
    EXPECT_TRUE(Shown(race->maskLose));
    // The dialog must not be there yet: the mask covers the screen while the delay runs.
    EXPECT_FALSE(gui->GetPanel("UIChallengeRaceLose"));
    ASSERT_TRUE(StepUntil([&] { return race->Dial()->leftImg->GetGameObject()->ActiveSelf(); }));
    // The first loss moves the dial's goal from 0.95 to 0.90, the value at which the next round's
    // screen has to start.
    EXPECT_NEAR(race->Dial()->endAmount, 0.90f, 1e-4f);
    gui->ClosePanel("UIGuide");
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIChallengeRaceLose") != nullptr; }));

    // Closing the dialog: the next round on the server, the screen shown again without the
    // warning, with the same challenge and car.
    gui->ClosePanel("UIChallengeRaceLose");
    // Comparing with the old pointer tells the new screen from the closing one. The old instance
    // must not be used after this, so race is reassigned at once.
    ASSERT_TRUE(StepUntil([&] { return Race() && Race() != race; }));
    race = Race();
    EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Failed, EMChallengeRecordStatus::Running}));
    ASSERT_TRUE(race->showData);
    EXPECT_FALSE(race->showData->isShowTips);
    // The reopened screen works on the data kept in the shared manager, the same pointer the
    // fixture's destructor clears.
    EXPECT_EQ(race->showData, GameDataManager::GetInstance().curUITiaoZhanData);
    EXPECT_FALSE(Shown(race->warnMaskPanel));
    EXPECT_NEAR(race->Dial()->rightImg->fillAmount(), 0.90f, 1e-4f);
    ASSERT_TRUE(race->raceModel && race->raceModel->car);
    EXPECT_EQ(race->raceModel->car->Id, FirstCarId());

    // The second loss: no tutorial step, 2 s.
    ASSERT_TRUE(Running(race));
    race->OnGearChanged(2.0f);  // in N the car stays where it is put: only the parked car can end the round
    race->curCarScript->GetTransform()->SetPosition(race->sceneScript->carItems.front()->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return race->raceModel->State == RaceState::Failed; }));
    EXPECT_FALSE(gui->GetPanel("UIGuide"));
    EXPECT_FLOAT_EQ(race->lossDelay, 2.0f);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIChallengeRaceLose") != nullptr; }));
}

TEST_F(ChallengeRaceTest, ParkingInPInTheFirstSlotWinsWithSlotsLeft)
{
    auto challenge = Started(1);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race && race->mapScript && !race->mapScript->targets.empty());
    // A park with a second slot still to go.
    race->mapScript->targets.push_back(race->mapScript->targets.front());
    ASSERT_TRUE(Running(race));

    engine::Transform* slot = race->mapScript->targets.front()->GetTransform();
    race->curCarScript->GetTransform()->SetPositionAndRotation(slot->Position(), slot->Rotation());
    race->OnGearChanged(3.0f);
    Frame();
    // Standing in the slot in D completes the slot but not the round; the shift to P is what wins
    // it.
    EXPECT_EQ(race->mapScript->targets.front()->State, CarspotState::Completed);
    EXPECT_EQ(race->raceModel->State, RaceState::Running);

    // In D the car can have moved during the frame, so it is put back exactly on the slot before
    // the shift to P.
    race->curCarScript->GetTransform()->SetPositionAndRotation(slot->Position(), slot->Rotation());
    race->OnGearChanged(0.0f);
    Frame();
    EXPECT_EQ(race->raceModel->State, RaceState::Succeed);
    // One target is done and the list holds at least two, so the win did not wait for the rest.
    EXPECT_EQ(race->targetIndex, 1);
    EXPECT_TRUE(race->SpinEffect->GetGameObject()->ActiveInHierarchy());
    auto spin = race->SpinEffect->AnimationState.GetCurrent(1);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->AnimationName(), "come3");

    // The server ends the challenge as won; the result screen opens with its answer.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIChallengeRaceWin") != nullptr; }));
    EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Failed, EMChallengeRecordStatus::Successed}));
    auto* win = dynamic_cast<WinPanel*>(gui->GetPanel("UIChallengeRaceWin"));
    ASSERT_TRUE(win && win->showData && win->showData->result);
    EXPECT_EQ(win->showData->curChallenge, challenge);
    // The award in the server's answer has to match what the client's own rule gives for this car
    // and prize pool.
    EXPECT_EQ(win->showData->result->BaseAward,
              GDChallenge::GetCanGetGoldCountInThisMap(game->gameData->GetCarById(FirstCarId()), challenge->GoldPrizePool));
    ASSERT_TRUE(win->showData->homeFunc);
    // Home closes the race.
    win->showData->homeFunc();
    Frame();
    EXPECT_FALSE(Race());
}

TEST_F(ChallengeRaceTest, EachShiftIsTracedWithItsGearAndAnEmptyOneOutsideTheLever)
{
    auto challenge = Started(0);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race && race->raceCarModel);
    ASSERT_TRUE(Running(race));
    // Shifts traced before the loop must not count. The wait is for six more than this number, and
    // the last six are then compared in order.
    const std::size_t before = ShiftTraces().size();
    struct Case {
        float value;
        const char* dang;
    };
    // The lever runs from 0 to 3. The values 4 and -1 lie outside it: the model still takes them
    // as its gear, and the trace goes out with an empty text.
    const Case cases[] = {{0, "P"}, {1, "R"}, {2, "N"}, {3, "D"}, {4, ""}, {-1, ""}};
    std::vector<std::string> want;
    for (const Case& c : cases) {
        race->OnGearChanged(c.value);
        EXPECT_EQ(race->raceCarModel->GearValue, static_cast<int32_t>(c.value));
        want.push_back(c.dang);
    }
    ASSERT_TRUE(StepUntil([&] { return ShiftTraces().size() >= before + want.size(); }));
    const auto traces = ShiftTraces();
    EXPECT_EQ(std::vector<std::string>(traces.end() - static_cast<std::ptrdiff_t>(want.size()), traces.end()), want);
}

TEST_F(ChallengeRaceTest, LeavingThroughThePauseGivesTheChallengeUp)
{
    auto challenge = Started(0);
    ASSERT_TRUE(challenge);
    UIChallengeRaceController* race = Open(challenge);
    ASSERT_TRUE(race);
    ASSERT_TRUE(ui.Click(Screen + "/Anchor/warnMaskPanel/btnClosedwarnMaskPanel")) << ui.LastError();
    ASSERT_TRUE(Running(race));
    // The stop button exists on both sides of the screen, and the player's hand setting decides
    // which one is in use.
    const char* stop = PlayerPrefsManager::GetInstance().IsOperationRight() ? "/Anchor/rightBtnStop" : "/Anchor/leftBtnStop";
    ASSERT_TRUE(ui.Click(Screen + stop)) << ui.LastError();
    ASSERT_TRUE(gui->GetPanel("UIGamePauseBianJi"));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIGamePauseBianJi>/Anchor/btn_mian")) << ui.LastError();
    EXPECT_FALSE(Race());
    // The screen closes at once, while the challenge turns to Lost only when the server's answer
    // has arrived, so this part needs a wait. The running round ends as Failed and no further
    // round is opened.
    ASSERT_TRUE(StepUntil([&] { return challenge->Status == EMChallengeStatus::Lost; }));
    EXPECT_EQ(Rounds(*challenge), (std::vector{EMChallengeRecordStatus::Failed}));
}

}  // namespace
