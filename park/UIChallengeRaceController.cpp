/*
 * Runs one race in another player's park, from the countdown to the result. OnShow creates the
 * race model from the challenge's map row, shows the park, places the car and subscribes to
 * RaceEnd, and OnHide undoes that subscription. The result comes back through that event: a
 * completed race goes to OnWon, a collision to OnLost. A win is first reported by request and the
 * win panel is queued after the answer; a loss opens the lose panel after a delay. That panel's
 * callback leads to NextRound, which closes this screen and pushes it again with the same data
 * kept in GameDataManager.
 */
#include "park/UIChallengeRaceController.h"

#include <cmath>
#include <string>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/RootModel.h"
#include "app/TraceManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigEnums.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeMap.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/IGUIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "park/ParkSceneTools.h"
#include "park/PlayerParkingMapScene.h"
#include "park/UIGamePauseBianJiController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ObstacaleController.h"
#include "race/ParkingTest.h"
#include "race/RaceCarModel.h"
#include "race/RaceEnums.h"
#include "race/RaceModel.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageController.h"
#include "race/UIChallengeRaceLoseController.h"
#include "race/UIRaceOperation.h"
#include "race/UIZhuanPanLose.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideController.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr PanelPath kPaths[] = {
    {"CameraPH", "CameraPlaceHolder"},
    {"StageContainer", ""},
    {"StageContainer/sceneScript", "PlayerParkingMapScene"},
    {"ParkingSlotArrow", ""},
    {"Anchor", ""},
    {"Anchor/touchLayer", "CameraTouchController"},
    {"Anchor/UIArrow", "UIArrow"},
    {"Anchor/UIRaceOperation", "UIRaceOperation"},
    {"Anchor/UIRaceOperation/btn_steeringwheel", "SheeringWheelController"},
    {"Anchor/leftBtnStop", "Button"},
    {"Anchor/rightBtnStop", "Button"},
    {"Anchor/UIZhuanPanLoseLeft", "UIZhuanPanLose"},
    {"Anchor/UIZhuanPanLoseRight", "UIZhuanPanLose"},
    {"Anchor/maskLose", ""},
    {"Anchor/warnMaskPanel", ""},
    {"Anchor/warnMaskPanel/btnClosedwarnMaskPanel", "Button"},
    {"Anchor/btnWin", "Button"},
    {"Anchor/SpinEffect", "SkeletonAnimation"},
    {"Anchor/rectCDPanel", ""},
    {"Anchor/rectCDPanel/cd", "SkeletonAnimation"},
};

const BaseConfig* Config() { return ConstValueDataProvider::GetInstance().BaseConfig().get(); }

// Callers pass an empty name when the configuration is missing, and that simply plays nothing.
void PlaySound(const std::string& name)
{
    if (auto* music = MusicManager::GetInstance(); music && !name.empty()) {
        music->PlaySoundEffect(name, 0.0f, false, 0.5f);
    }
}

void Show(const engine::Ref<engine::GameObject>& go, bool on)
{
    if (engine::GameObject* o = go.Get()) {
        o->SetActive(on);
    }
}

// For a component reference the whole game object is switched, not just the component. An empty
// reference is ignored in both overloads, so a node missing from the template does not stop the
// screen.
template <typename C>
void Show(const engine::Ref<C>& c, bool on)
{
    if (C* o = c.Get()) {
        o->GetGameObject()->SetActive(on);
    }
}

// Needs no screen, only the current GUI manager, so a request that fails after the panel is gone
// can still be reported.
void NetworkError(std::exception_ptr e)
{
    if (auto* gui = IGUIManager::Current()) {
        gui->CommonNetworkErrorHandler(e);
    }
}

}  // namespace

std::span<const PanelPath> UIChallengeRaceController::Paths() { return kPaths; }

void UIChallengeRaceController::Awake()
{
    engine::GameObject* root = GetGameObject();
    CameraPH = PanelChild<CameraPlaceHolder>(root, "CameraPH");
    StageContainer = root->GetTransform()->Find("StageContainer");
    sceneScript = PanelChild<PlayerParkingMapScene>(root, "StageContainer/sceneScript");
    uiArrow = PanelChild<UIArrow>(root, "Anchor/UIArrow");
    scriptUIRaceOperation = PanelChild<UIRaceOperation>(root, "Anchor/UIRaceOperation");
    leftBtnStop = PanelChild<engine::Button>(root, "Anchor/leftBtnStop");
    rightBtnStop = PanelChild<engine::Button>(root, "Anchor/rightBtnStop");
    UIZhuanPanLoseLeft = PanelChild<UIZhuanPanLose>(root, "Anchor/UIZhuanPanLoseLeft");
    UIZhuanPanLoseRight = PanelChild<UIZhuanPanLose>(root, "Anchor/UIZhuanPanLoseRight");
    maskLose = PanelChildObject(root, "Anchor/maskLose");
    warnMaskPanel = PanelChildObject(root, "Anchor/warnMaskPanel");
    btnClosedwarnMaskPanel = PanelChild<engine::Button>(root, "Anchor/warnMaskPanel/btnClosedwarnMaskPanel");
    btnWin = PanelChild<engine::Button>(root, "Anchor/btnWin");
    SpinEffect = PanelChild<engine::SkeletonAnimation>(root, "Anchor/SpinEffect");
    rectCDPanel = PanelChildObject(root, "Anchor/rectCDPanel");
    cdAnimation = PanelChild<engine::SkeletonAnimation>(root, "Anchor/rectCDPanel/cd");

    UITools::onAddClick(leftBtnStop.Get(), [this] { OnStop(); });
    UITools::onAddClick(rightBtnStop.Get(), [this] { OnStop(); });
    UITools::onAddClick(btnClosedwarnMaskPanel.Get(), [this] { Show(warnMaskPanel, false); });
    UITools::onAddClick(btnWin.Get(), [this] { OnWin(); });
    // The win button ends the round without parking, so it is visible only in test mode.
    Show(btnWin, GameDataManager::GetInstance().IsTest);
    UseSlotArrow(PanelChildObject(root, "ParkingSlotArrow"));
}

// The template holds a dial for each hand. The setting is read anew on each call, so the choice is
// not cached here.
UIZhuanPanLose* UIChallengeRaceController::Dial() const
{
    return PlayerPrefsManager::GetInstance().IsOperationRight() ? UIZhuanPanLoseRight.Get() : UIZhuanPanLoseLeft.Get();
}

void UIChallengeRaceController::OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceData> data)
{
    GameDataManager& shared = GameDataManager::GetInstance();
    // Switched off while the race is shown and on again in OnHide; the two belong together.
    shared.IsShowUITaskChengJiuComplete = false;
    game = g;
    showData = data;
    curChallenge = data ? data->info : nullptr;
    Show(warnMaskPanel, data && data->isShowTips);
    Show(SpinEffect, false);
    Show(maskLose, false);
    Show(rectCDPanel, false);

    BindControls();
    if (auto* op = scriptUIRaceOperation.Get()) {
        op->SetData(g);
        op->ShowBtnStopAndParkingPlotItems(false);
    }
    const BaseConfig* c = Config();
    if (auto* music = MusicManager::GetInstance(); music && c) {
        music->PlayBacksound(c->Music_play, 0.5f);
    }
    // NextRound fetches the data from here after this panel has been closed, so it must not depend
    // on the screen's own members.
    shared.curUITiaoZhanData = data;

    const auto row = curChallenge && curChallenge->MapInfo ? curChallenge->MapInfo->data() : nullptr;
    // Leaving here means no race model, no car, no event handler and no countdown, which is why
    // later methods such as OnCountdownGo and OnWin test raceModel.
    if (!g || !g->gameData || !g->gameData->Root || !row) {
        engine::LogError("UIChallengeRace: opened without a challenge park to race in");
        return;
    }
    if (UIZhuanPanLose* dial = Dial()) {
        // The share that GetLosePre returns is turned into its remainder in degrees: 0.25 gives
        // 270, 0 gives the full 360 and 1 gives 0.
        dial->SetData((1.0f - curChallenge->GetLosePre(g)) * 360.0f);
    }

    RootModel& rootModel = *g->gameData->Root;
    curCar = rootModel.CurSelecrCar();
    // The first match in the order of Cars() is taken. If the player owns none of that template,
    // curCar stays null and is passed on like that.
    if (!curCar) {
        // The challenge knows the car's template only: the owned car of that template.
        for (const auto& owned : g->gameData->Cars()) {
            if (owned && owned->TemplateId == curChallenge->CarTemplateId) {
                curCar = owned;
                break;
            }
        }
    }
    // Whatever race the root model still holds is ended before the new one begins and before the
    // handler below is added, so that end is not taken for the end of this round.
    rootModel.EndRace();
    raceModel = rootModel.StartRace(row, curCar);
    raceCarModel = raceModel ? raceModel->RaceCar : nullptr;

    if (PlayerParkingMapScene* park = sceneScript.Get()) {
        park->OnShow(g, curChallenge);
        mapScript = park->map;
    }
    PlaceCar();

    if (raceModel) {
        // The model is kept beside the token because a token only fits the event it came from;
        // Unsubscribe then uses the right model even if raceModel has changed. The handler
        // captures a plain this, so it must be removed before the screen goes away.
        subscribedRace_ = raceModel;
        raceEndToken_ = raceModel->RaceEnd.Add([this](const RaceEndEventData& e) { OnRaceEnd(e); });
    }
    // Comes last: OnCountdownGo starts the model, and by then the car, the obstacles and the
    // RaceEnd handler have to be in place.
    StartCountdown();
}

// Puts the player's car into the park that is already shown, then makes the park react to it. Each
// early return leaves the park visible but without obstacles, slot markers or parking test, since
// those make sense only with a car.
void UIChallengeRaceController::PlaceCar()
{
    PlayerParkingMapScene* park = sceneScript.Get();
    const auto base = raceCarModel ? raceCarModel->BaseCar : nullptr;
    // The prefab is taken from the cache and not loaded here, so it has to be loaded before the
    // race opens.
    auto t = park && base ? ParkSceneTools::Cached(game, base->PrefabUrl()) : nullptr;
    if (!t) {
        engine::LogError("UIChallengeRace: no park or the car is not loaded; the round has no car");
        return;
    }
    // The car goes under the park's own container where there is one, so it shares the park's
    // coordinates; otherwise the park's transform serves as parent.
    engine::Transform* parent = park->StageContainer ? park->StageContainer.Get() : park->GetTransform();
    if (!RaceScreen::PlaceCar(*t, parent, CarSetup::ParkRace(curCar, "ChallengeCar"))) {
        return;
    }
    // The parked cars stand in the way: touching one ends the round.
    for (const auto& item : park->carItems) {
        if (engine::GameObject* car = item.Get()) {
            ObstacaleController::AddToParkedCar(*car);
        }
    }
    // Called after the loop, so the parked cars already carry their obstacle component when the
    // park is armed.
    ArmObstacles(park->GetGameObject(), RaceUIType::TiaoZhan, true);
    ShowSlotMarkers();
    StartParkingTest(false);
}

// The model exists from OnShow on but is started only here, so the round does not run during the
// countdown.
void UIChallengeRaceController::OnCountdownGo()
{
    if (raceModel) {
        raceModel->RaceStart();
    }
}

// Win, loss and leaving all close the panel, so this is the one place where the subscription ends.
void UIChallengeRaceController::OnHide()
{
    Unsubscribe();
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = true;
}

// Does nothing on a second call or when OnShow returned before subscribing, since the stored model
// is then empty.
void UIChallengeRaceController::Unsubscribe()
{
    if (subscribedRace_) {
        subscribedRace_->RaceEnd.Remove(raceEndToken_);
        subscribedRace_.reset();
    }
}

// The pause dialog's callback copies the game and the challenge and does not capture this screen.
// It closes the panel by name for the same reason, and does so without waiting for the answer to
// the cancel request.
void UIChallengeRaceController::OnStop()
{
    GameApplication* g = game;
    std::shared_ptr<GDChallenge> challenge = curChallenge;
    UIGamePauseBianJiController::Open(g, [g, challenge] {
        if (challenge) {
            // Leaving gives the challenge up; the answer changes nothing here.
            challenge->RequestEndChallenge(EMChallengeResult::Cancel).Then([](const auto&) {}, [](std::exception_ptr) {});
        }
        if (g && g->guiManager) {
            g->guiManager->ClosePanel("UIChallengeRace");
        }
    });
}

// Only completes the model and plays the effect. The request and the win panel follow from
// OnRaceEnd once the model reports Completed, so they must not be started here too.
void UIChallengeRaceController::OnParked(const ParkingTest::Result&)
{
    // The first parked slot wins the round, whatever further slots the park has.
    raceModel->CompleteTiaoZhan();
    ShowParkEffect();
}

// Follows the same path as a real parking, but tests the model because the button can be pressed
// when no race was set up.
void UIChallengeRaceController::OnWin()
{
    if (raceModel) {
        raceModel->CompleteTiaoZhan();
    }
    ShowParkEffect();
}

void UIChallengeRaceController::ShowParkEffect()
{
    if (engine::SkeletonAnimation* effect = SpinEffect.Get()) {
        effect->GetGameObject()->SetActive(true);
        // Played once on track 1, without a loop.
        effect->AnimationState.SetAnimation(1, "come3", false);
    }
    StartCoroutine(Wait(1.5f));
}

engine::Task UIChallengeRaceController::Wait(float seconds) { co_await engine::WaitForSeconds(seconds); }

// Any other reason opens nothing. Leaving through the pause dialog, for example, closes the panel
// by itself and needs no result.
void UIChallengeRaceController::OnRaceEnd(const RaceEndEventData& e)
{
    if (e.Reason == RaceEndReason::Completed) {
        OnWon();
    } else if (e.Reason == RaceEndReason::Collided) {
        OnLost();
    }
}

void UIChallengeRaceController::OnWon()
{
    if (!curChallenge) {
        return;
    }
    engine::Ref<UIChallengeRaceController> self(this);
    // The callback keeps the challenge that was won, so the result data stays right whatever
    // curChallenge holds when the answer arrives.
    std::shared_ptr<GDChallenge> challenge = curChallenge;
    curChallenge->RequestEndChallenge(EMChallengeResult::Win)
        .Then(
            [self, challenge](const auto& answer) {
                UIChallengeRaceController* screen = self.Get();
                if (!screen) {
                    return;
                }
                screen->sendData = std::make_shared<UIChallengeRaceWinData>();
                screen->sendData->result = answer;
                screen->sendData->curChallenge = challenge;
                // The delay counts from the answer, not from the parking: if the answer takes 0.5
                // seconds, the panel is queued about 1.95 seconds after the win. A failed request
                // reports the error and opens no win panel.
                screen->StartCoroutine(screen->OpenWinAfter(1.45f));
            },
            [](std::exception_ptr e) { NetworkError(e); });
}

engine::Task UIChallengeRaceController::OpenWinAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    GameApplication* g = game;
    // Read after the wait and held by value, so the queued task does not depend on the screen
    // still being there when its turn comes.
    std::shared_ptr<UIChallengeRaceWinData> data = sendData;
    if (!g || !data) {
        co_return;
    }
    engine::Ref<UIChallengeRaceController> self(this);
    // The queued task is finished only when its promise resolves, so each path has to call
    // resolve: homeFunc does it when the player leaves the win panel, and a push that fails does
    // it at once. Missing one would leave the task pending.
    g->EnqueueTask([g, data, self]() {
        return Orvan::Promise<>([&](auto resolve, auto) {
            // Stored in the data and called much later, so it copies what it needs although the
            // surrounding lambda captures by reference. It resolves even when the screen is
            // already gone.
            data->homeFunc = [g, self, resolve]() mutable {
                if (UIChallengeRaceController* screen = self.Get(); screen && g && g->guiManager) {
                    g->guiManager->ClosePanel(screen);
                }
                resolve();
            };
            if (!GUIManager::PushPanelOn(g, "UIChallengeRaceWin", data)) {
                resolve();
            }
        });
    });
    const BaseConfig* c = Config();
    PlaySound(c ? c->Sound_game_win : std::string());
}

void UIChallengeRaceController::OnLost()
{
    const BaseConfig* c = Config();
    PlaySound(c ? c->Sound_game_lose : std::string());
    GameDataManager& shared = GameDataManager::GetInstance();
    // Read before the flag is set on the next line; swapped, no loss would ever count as the
    // first. The flag is cleared again when the challenge offer is shown.
    const bool first = !shared.IsChallengeRaceLose;
    shared.IsChallengeRaceLose = true;
    std::shared_ptr<GDPlayer> player = game && game->gameData ? game->gameData->Player() : nullptr;
    lossDelay = 2.0f;
    if (first && player && !player->IsGuideEd(GuideFuncType::ChallengeSucc)) {
        const auto* steps =
            GuideDataProvider::GetInstance().GetGuidesByFuncType(static_cast<int32_t>(GuideFuncType::ChallengeSucc));
        // The last step but one is shown: with 4 steps that is index 2. The size is unsigned, so
        // without the test for at least 2 the subtraction would wrap round to a huge index.
        if (steps && steps->size() >= 2 && game->guiManager) {
            game->guiManager->PushPanel<UIGuideController>("UIGuide", (*steps)[steps->size() - 2]);
        }
        // The longer delay applies to a first loss with the tutorial unfinished, even when no step
        // could be shown: 3 seconds where other losses wait 2.
        lossDelay = 3.0f;
    }
    if (UIZhuanPanLose* dial = Dial()) {
        dial->moveDial(true);
    }
    // The mask stays up during the delay, until the lose panel opens over it.
    Show(maskLose, true);
    StartCoroutine(OpenLoseAfter(lossDelay));
}

engine::Task UIChallengeRaceController::OpenLoseAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    // Tested after the wait and not before it, because the state may have changed in the meantime.
    if (!game || !game->guiManager) {
        co_return;
    }
    auto data = std::make_shared<UIChallengeRaceLoseData>();
    engine::Ref<UIChallengeRaceController> self(this);
    // This screen stays open beneath the lose panel, since the callback needs it to ask for the
    // next round; if it is gone, the callback does nothing.
    data->func = [self] {
        if (UIChallengeRaceController* screen = self.Get()) {
            screen->NextRound();
        }
    };
    game->guiManager->PushPanel<UIChallengeRaceLoseController>("UIChallengeRaceLose", data);
}

// Asks for another round of the same challenge and rebuilds the screen instead of resetting it, so
// OnShow sets up model, park and car from the start. When the request fails nothing is closed and
// only the error is reported.
void UIChallengeRaceController::NextRound()
{
    if (!curChallenge) {
        return;
    }
    engine::Ref<UIChallengeRaceController> self(this);
    GameApplication* g = game;
    curChallenge->RequestNextRound().Then(
        [self, g](const auto&) {
            if (!g || !g->guiManager) {
                return;
            }
            if (UIChallengeRaceController* screen = self.Get()) {
                g->guiManager->ClosePanel(screen);
            }
            // Taken from the shared data because the screen may be closed by now; without it there
            // is nothing to reopen.
            std::shared_ptr<UIChallengeRaceData> kept = GameDataManager::GetInstance().curUITiaoZhanData;
            if (!kept) {
                return;
            }
            // The same object is reused, so the warning panel that the first opening may have
            // shown does not come up again.
            kept->isShowTips = false;
            g->guiManager->PushPanel<UIChallengeRaceController>("UIChallengeRace", kept);
        },
        [](std::exception_ptr e) { NetworkError(e); });
}
