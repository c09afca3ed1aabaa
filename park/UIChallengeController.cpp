/*
 * Runs the offer of another player's park from opening to exit. OnShow resolves the target, SetMap
 * fills the labels and the park scene, and ShowEffect starts the countdown together with a
 * two-part arrival animation under a blocking mask. From there the player searches again, which
 * replays the arrival and swaps the target a little later, or starts the race, which closes this
 * panel and pushes the race panel. Two flags put off a close until Update, and two more allow one
 * search and one start request at a time. Callbacks that can arrive late hold an engine::Ref to
 * the screen and test it before they touch a member.
 */
#include "park/UIChallengeController.h"

#include <array>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "park/PlayerParkingMapScene.h"
#include "park/UIChallengeCar.h"
#include "race/UIChallengeRaceData.h"
#include "race/UIStartController.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/UITools.h"

namespace {

// The paths are relative to the panel root and repeat the literals used in Awake, so a renamed
// node has to change in both places. The size is written out: a nineteenth entry does not compile
// until it is raised, and dropping one without lowering it leaves a blank entry at the end.
constexpr std::array<PanelPath, 18> kPaths = {{
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/effectCome", "SkeletonAnimation"},
    {"Anchor/effectGo", "SkeletonAnimation"},
    {"Anchor/rectMask", "Image"},
    {"Anchor/btnSerachPlayer", "Button"},
    {"Anchor/btnSerachPlayer/btnSerachPlayerCost", "Text"},
    {"Anchor/btnStart", "Button"},
    {"Anchor/playerIcon", "PlayerIcon"},
    {"Anchor/playerName", "Text"},
    {"Anchor/rewardCount", "Text"},
    {"Anchor/labTime", "Text"},
    {"Anchor/uiChallengeCar", "UIChallengeCar"},
    {"Anchor/uiChallengeCar/rawImage", "RawImage"},
    {"Anchor/uiChallengeCar/labBuffValue", "Text"},
    {"Scene", "PlayerParkingMapScene"},
    {"Scene/stage", ""},
    {"Scene/CameraParent", ""},
    {"Scene/CameraParent/CameraPH", "CameraPlaceHolder"},
}};

// Null stands for a missing game, missing game data or no player yet; a non-null result therefore
// also proves that game itself is not null, which ArrivalEnded relies on.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

// Null entries are dropped and the map's order is kept. An answer whose map is present but empty
// still reaches ShowAwards, with an empty list.
void ShowAnswerAwards(GameApplication* game,
                      const std::shared_ptr<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>& awards)
{
    if (!game || !game->awardManager || !awards) {
        return;
    }
    AwardManager::Awards list;
    for (const auto& [id, award] : *awards) {
        if (award) {
            list.push_back(award);
        }
    }
    game->awardManager->ShowAwards(list);
}

}  // namespace

std::span<const PanelPath> UIChallengeController::Paths() { return kPaths; }

void UIChallengeController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    effectCome = PanelChildObject(root, "Anchor/effectCome");
    effectGo = PanelChildObject(root, "Anchor/effectGo");
    // A template read without the asset system lacks the arrival's skeleton: take it from the cache.
    GameApplication* app = GameApplication::Instance();
    auto arrival = app && app->assetsManager ? app->assetsManager->GetLoadedAsset<engine::SkeletonData>(ArrivalAnimationPath)
                                             : nullptr;
    for (engine::GameObject* effect : {effectCome.Get(), effectGo.Get()}) {
        auto* anim = effect ? effect->GetComponent<engine::SkeletonAnimation>() : nullptr;
        // Only a skeleton without data is filled, so one that came complete from the template
        // keeps its own. If the cache has nothing either, the data stays null and PlayOnce skips
        // the animation.
        if (anim && !anim->AnimationState.Data()) {
            anim->skeletonData = arrival;
            anim->AnimationState.SetData(arrival);
        }
    }
    rectMask = PanelChildObject(root, "Anchor/rectMask");
    btnSerachPlayer = PanelChild<engine::Button>(root, "Anchor/btnSerachPlayer");
    btnSerachPlayerCost = PanelChild<engine::Text>(root, "Anchor/btnSerachPlayer/btnSerachPlayerCost");
    btnStart = PanelChild<engine::Button>(root, "Anchor/btnStart");
    playerIcon = PanelChild<PlayerIcon>(root, "Anchor/playerIcon");
    playerName = PanelChild<engine::Text>(root, "Anchor/playerName");
    rewardCount = PanelChild<engine::Text>(root, "Anchor/rewardCount");
    labTime = PanelChild<engine::Text>(root, "Anchor/labTime");
    uiChallengeCar = PanelChild<UIChallengeCar>(root, "Anchor/uiChallengeCar");
    sceneScript = PanelChild<PlayerParkingMapScene>(root, "Scene");
    if (auto* parent = PanelChildObject(root, "Scene/CameraParent")) {
        CameraParent = parent->GetTransform();
    }
    CameraPH = PanelChild<CameraPlaceHolder>(root, "Scene/CameraParent/CameraPH");
    // Without the base configuration the member's default of 0.3 degrees per frame stays in force.
    if (const auto& base = ConstValueDataProvider::GetInstance().BaseConfig()) {
        speed = base->Map_showRot_speed;
    }

    UITools::onAddClick(btnSerachPlayer.Get(), [this] { OnBtnSerachPlayerClick(); });
    UITools::onAddClick(btnStart.Get(), [this] { OnBtnStartClick(); });
}

void UIChallengeController::OnShow(GameApplication* g, std::shared_ptr<UIChallengeData> data)
{
    UITools::SetActive(effectCome.Get(), false);
    UITools::SetActive(effectGo.Get(), false);
    UITools::SetActive(rectMask.Get(), false);
    // The race screen sets this on a loss and reads it to tell the first loss from later ones, so
    // each newly shown offer starts that count afresh.
    GameDataManager::GetInstance().IsChallengeRaceLose = false;
    game = g;
    auto player = PlayerOf(game);
    // The price is read once per showing. The label and the check on the search button both use
    // this copy, so the player is checked against the amount on display; without a park it is a
    // default value.
    costChangedPlayer = player && player->ParkingMap ? player->ParkingMap->costSearchPlayer() : MoneyNumData();
    if (scriptUITopBar) {
        scriptUITopBar->OnShow(game, this);
    }
    // Without a target there is nothing to show: the start screen, where the player
    // searches and pays, takes over on the next frame.
    const auto target = data && game && game->gameData ? game->gameData->GetGDChallengeById(data->ChallengeAddress) : nullptr;
    // Returning here skips ShowEffect, so neither the countdown nor the blocking mask is started
    // for a showing that Update is about to close.
    if (!target) {
        closeOnNextFrame = true;
        return;
    }
    if (uiChallengeCar) {
        uiChallengeCar->OnShow(game);
    }
    SetMap(data);
    // Reset for each showing, because ArrivalEnded runs again after every new search and uses this
    // flag to push the tutorial at most once.
    isShowGuide = false;
    ShowEffect(true);
}

void UIChallengeController::OnHide()
{
    // Both pending closes are dropped so that they cannot hit the next showing, and CancelInvoke
    // stops the delayed SetMap that a search may have queued.
    closeOnNextFrame = false;
    endOfferWhenShown_ = false;
    CancelInvoke();
    if (TimerManager* timers = TimerManager::GetInstance()) {
        timers->RemoveTimer(TimerKey());
    }
    if (scriptUITopBar) {
        scriptUITopBar->OnHide();
    }
    if (sceneScript) {
        sceneScript->OnHide();
    }
    // This push also happens when the panel closes because a race begins. OnBtnStartClick closes
    // before it pushes the race; the other way round, the start panel would be pushed after the
    // race panel.
    GameApplication* g = game;
    if (g && g->guiManager) {
        auto start = std::make_shared<UIStartData>();
        start->type = UIStartType::Pvp;
        g->guiManager->PushPanel<UIStartController>("UIStart", std::move(start));
    }
}

bool UIChallengeController::GetPosition(int itemId, engine::Vector3& position)
{
    if (!scriptUITopBar) {
        // The output is written on the failing path as well, so a caller that ignores the result
        // reads zero and not an unset vector.
        position = engine::Vector3(0.0f);
        return false;
    }
    return scriptUITopBar->GetPosition(itemId, position);
}

void UIChallengeController::ApplyAward(const GDAward& award)
{
    if (scriptUITopBar) {
        scriptUITopBar->ApplyAward(award);
    }
}

void UIChallengeController::Update()
{
    // The flag is cleared before the call so that one expired countdown ends the offer once. It is
    // tested ahead of closeOnNextFrame, and both branches return, so a closing screen does not
    // turn the camera any more.
    if (endOfferWhenShown_) {
        endOfferWhenShown_ = false;
        EndOffer();
        return;
    }
    if (closeOnNextFrame) {
        closeOnNextFrame = false;
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
        return;
    }
    // At 0.3 degrees, 60 frames turn the camera parent by 18 degrees and 1200 frames make a full
    // circle.
    if (CameraParent) {
        // A fixed angle each frame, whatever the frame time.
        CameraParent->Rotate({0.0f, speed, 0.0f}, engine::Space::Self);
    }
}

// For a player with Id 42 the key is UIChallengeCD42, without a player just the prefix. It is
// built anew for adding and for removing, so both must see the same player or the removal misses
// the timer.
std::string UIChallengeController::TimerKey() const
{
    auto player = PlayerOf(game);
    return std::string(TimerPrefix) + (player ? player->Id : std::string());
}

// Used for the first target and again for each one found by a search. When the address cannot be
// resolved it returns before changing anything, so the previous park, its labels and
// curChallengeInfo stay together as a matching set.
void UIChallengeController::SetMap(const std::shared_ptr<UIChallengeData>& data)
{
    if (!data || !game || !game->gameData) {
        return;
    }
    auto challenge = game->gameData->GetGDChallengeById(data->ChallengeAddress);
    if (!challenge) {
        return;
    }
    // The start button races against this object, so it has to change together with what is drawn
    // below.
    curChallengeInfo = challenge;
    // Names are shown as the main menu shows them: the string-table entry of that key when
    // there is one, never as markup. A profile not yet mirrored shows no name.
    if (engine::Text* name = playerName.Get()) {
        name->supportRichText = false;
        const std::string owner = challenge->GetPlayerName(game);
        name->setText(owner.empty() ? std::string() : StringConfDataProvider::GetInstance().GetValue(owner));
    }
    auto car = game->gameData->Root ? game->gameData->Root->CurSelecrCar() : nullptr;
    UITools::setLabelText(rewardCount.Get(),
                          std::to_string(GDChallenge::GetCanGetGoldCountInThisMap(car, challenge->GoldPrizePool)));
    // Only the amount is shown; the currency id in costChangedPlayer matters for the check on
    // click.
    UITools::setLabelText(btnSerachPlayerCost.Get(), std::to_string(costChangedPlayer.num));
    if (PlayerParkingMapScene* scene = sceneScript.Get()) {
        scene->OnShow(game, challenge);
        scene->OnReadyRotCam();
    }
    if (PlayerIcon* icon = playerIcon.Get()) {
        auto owner = challenge->GetPlayer(game);
        icon->SetIcon(owner ? owner->Img : std::string());
    }
}

// Called with true on opening and after each successful search, so each arrival also gives the
// player the full countdown again. False does nothing: it does not stop an animation or hide the
// mask.
void UIChallengeController::ShowEffect(bool show)
{
    if (!show) {
        return;
    }
    StartCountdown();
    // The mask has to go up before PlayOnce. With no skeleton to play, PlayOnce runs the whole
    // chain down to ArrivalEnded inside this call, and a mask raised afterwards would have nothing
    // left to lower it.
    UITools::SetActive(rectMask.Get(), true);
    PlayOnce(effectCome.Get(), "come", &UIChallengeController::ComeEnded);
}

// Shows the effect and calls next when the animation reaches its end for the first time. The next
// step may also run before this function returns, so callers must have their state ready
// beforehand.
void UIChallengeController::PlayOnce(engine::GameObject* effect, const char* animation, void (UIChallengeController::*next)())
{
    UITools::SetActive(effect, true);
    auto* skeleton = effect ? effect->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // Played as a loop on track 0, so the figure keeps moving until the next step hides the object
    // and does not freeze on its last frame.
    auto entry = skeleton && skeleton->skeletonData ? skeleton->AnimationState.SetAnimation(0, animation, true) : nullptr;
    if (!entry) {
        // Nothing to play: the sequence goes on at once rather than leave the blocker up.
        (this->*next)();
        return;
    }
    // The handler is stored in the track entry, which may live longer than the screen, hence a Ref
    // and not a plain pointer.
    engine::Ref<UIChallengeController> self(this);
    entry->Complete = [self, next](engine::SkeletonTrackEntry& e) {
        // The first run only; the animation itself keeps looping. Clearing the handler
        // destroys this lambda, so what it needs is taken first.
        const engine::Ref<UIChallengeController> screenRef = self;
        const auto step = next;
        e.Complete = nullptr;
        if (UIChallengeController* screen = screenRef.Get()) {
            (screen->*step)();
        }
    };
}

// Middle step of the arrival: the first effect is hidden before the second begins, so the two are
// not seen together.
void UIChallengeController::ComeEnded()
{
    UITools::SetActive(effectCome.Get(), false);
    PlayOnce(effectGo.Get(), "go", &UIChallengeController::ArrivalEnded);
}

// Last step of the arrival, reached by way of both animations or at once when neither can play. It
// lowers the mask, which gives the buttons back, and may then open the tutorial.
void UIChallengeController::ArrivalEnded()
{
    UITools::SetActive(rectMask.Get(), false);
    UITools::SetActive(effectCome.Get(), false);
    UITools::SetActive(effectGo.Get(), false);
    auto player = PlayerOf(game);
    // The order of the tests matters: game is dereferenced only after player is known to be
    // non-null, which implies a game.
    if (isShowGuide || !player || player->IsGuideEd(GuideFuncType::ChallengeSucc) || !game->guiManager) {
        return;
    }
    // Set before the lookup, so a missing guide row is not searched for again on the next arrival
    // of this showing.
    isShowGuide = true;
    if (auto row = GuideDataProvider::GetInstance().GetFristGuideByFuncTyps(static_cast<int32_t>(GuideFuncType::ChallengeSucc))) {
        game->guiManager->PushPanel<UIGuideController>("UIGuide", row);
    }
}

// Removes the timer of the same key first, so a new search replaces the running countdown and does
// not leave two of them writing to the label.
void UIChallengeController::StartCountdown()
{
    TimerManager* timers = TimerManager::GetInstance();
    const std::string key = TimerKey();
    timers->RemoveTimer(key);
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    // Without the configuration the wait is 0, which makes the end time the present moment.
    const int32_t wait = base ? base->ChallengeWaitClosedPanelTime : 0;
    const std::string format = StringConfDataProvider::GetInstance().GetValue("Txt_UIChallenge_CD");
    // Written here as well as in OnCountdown, so the label does not show an old value until the
    // first tick.
    UITools::setLabelText(labTime.Get(), TextFormat::Format(format, wait));
    engine::Ref<UIChallengeController> self(this);
    // The timer takes an absolute end in server time: a wait of 30 begun at 1000 ends at 1030.
    timers->AddTimerCounter(key, TimerManager::CurrentServerTime() + wait,
                            IntAndStringDelegate([self](int seconds, const std::string&) {
                                if (UIChallengeController* screen = self.Get()) {
                                    screen->OnCountdown(seconds);
                                }
                            }),
                            CommonEnum::TimerType::Second, engine::Ref<engine::GameObject>(GetGameObject()));
}

// Receives the seconds that are left. Positive values only refresh the label; zero or less removes
// the timer and ends the offer, now or when the screen is visible again.
void UIChallengeController::OnCountdown(int seconds)
{
    if (seconds > 0) {
        const std::string format = StringConfDataProvider::GetInstance().GetValue("Txt_UIChallenge_CD");
        UITools::setLabelText(labTime.Get(), TextFormat::Format(format, seconds));
        return;
    }
    TimerManager::GetInstance()->RemoveTimer(TimerKey());
    if (!GetGameObject()->ActiveInHierarchy()) {
        // A screen opened over this one (the top bar's log, say) stays where the player put
        // it; the offer ends when this screen is shown again (this component's next frame).
        endOfferWhenShown_ = true;
        return;
    }
    EndOffer();
}

// The game pointer is copied before the close, and nothing after ClosePanel reads a member. The
// tutorial that ArrivalEnded may have pushed is a panel of its own, so it has to be closed
// separately or it would stay up without its screen.
void UIChallengeController::EndOffer()
{
    GameApplication* g = game;
    if (!g || !g->guiManager) {
        return;
    }
    g->guiManager->ClosePanel(this);
    if (GuideManager::GetInstance().IsGuidIng) {
        g->guiManager->ClosePanel("UIGuide");
    }
}

void UIChallengeController::OnBtnSerachPlayerClick()
{
    GameApplication* g = game;
    auto player = PlayerOf(g);
    if (!g || !g->guiManager || !player) {
        return;
    }
    // One search at a time: further clicks get a tip until the answer or the failure clears the
    // flag.
    if (isWaitCPMes) {
        g->guiManager->ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    if (!player->CheckMoneyEnough(costChangedPlayer.id, costChangedPlayer.num, true, true)) {
        return;
    }
    // Set before the request is made. If the promise were already settled, its handler could run
    // within this call, and a flag set afterwards would block the button for good.
    isWaitCPMes = true;
    engine::Ref<UIChallengeController> self(this);
    player->RequestSearchChallengeTarget().Then(
        [self, g](const auto& resp) {
            UIChallengeController* screen = self.Get();
            if (!screen) {
                return;
            }
            // Cleared before the answer is examined, so an empty answer still leaves the button
            // usable.
            screen->isWaitCPMes = false;
            if (!resp) {
                return;
            }
            ShowAnswerAwards(g, resp->Awards);
            // The countdown and the arrival restart at once, while the old park stays in place
            // until the delayed SetMap one second later.
            screen->ShowEffect(true);
            auto found = std::make_shared<UIChallengeData>();
            found->ChallengeId = resp->ChallengeId;
            found->ChallengeAddress = resp->ChallengeAddress;
            // Kept in a member because the delayed call reads it when it fires, and so shows the
            // latest target found.
            screen->searchPlayer = found;
            // The new park comes in while the arrival animation already plays.
            screen->Invoke(
                [self] {
                    if (UIChallengeController* s = self.Get()) {
                        s->SetMap(s->searchPlayer);
                    }
                },
                NewTargetDelaySeconds);
        },
        [self, g](std::exception_ptr) {
            if (UIChallengeController* screen = self.Get()) {
                screen->isWaitCPMes = false;
            }
            if (g->guiManager) {
                g->guiManager->ShowTips("Txt_Tips_PleaseTryAgain");
            }
        });
}

// Checks run from cheapest to most specific: a request already out, no car chosen, a car that is
// not free, no target. Only when all pass is the start requested; the first three tell the player
// why, the last returns silently.
void UIChallengeController::OnBtnStartClick()
{
    GameApplication* g = game;
    if (!g || !g->guiManager) {
        return;
    }
    if (isWaitStartMes) {
        g->guiManager->ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    std::shared_ptr<GDCar> car = uiChallengeCar ? uiChallengeCar->CurCar : nullptr;
    if (!car) {
        g->guiManager->ShowTips("Error_CAR_NOT_FOUND");
        return;
    }
    if (!car->IsFree()) {
        g->guiManager->ShowTips("Txt_Tips_CarIsBusy");
        return;
    }
    // The race must use the challenge that was requested. SetMap can replace curChallengeInfo
    // while the request is out, so the callback holds its own pointer.
    auto challenge = curChallengeInfo;
    if (!challenge) {
        return;
    }
    isWaitStartMes = true;
    engine::Ref<UIChallengeController> self(this);
    challenge->RequestStartChallenge(car->Id).Then(
        [self, g, challenge, car](const auto&) {
            // If the screen is gone by the time the answer arrives, no race is opened.
            if (UIChallengeController* screen = self.Get()) {
                screen->isWaitStartMes = false;
                // The race drives the car the challenge was started with.
                if (g->gameData && g->gameData->Root) {
                    // The race screen takes its car from this selection first, so it has to be set
                    // before the race panel is pushed.
                    g->gameData->Root->CurSelecrCar(car);
                }
                g->guiManager->ClosePanel(screen);
                auto race = std::make_shared<UIChallengeRaceData>();
                race->info = challenge;
                GUIManager::PushPanelOn(g, "UIChallengeRace", std::move(race));
            }
        },
        [self, g](std::exception_ptr) {
            if (UIChallengeController* screen = self.Get()) {
                screen->isWaitStartMes = false;
            }
            if (g->guiManager) {
                g->guiManager->ShowTips("Txt_Tips_PleaseTryAgain");
            }
        });
}
