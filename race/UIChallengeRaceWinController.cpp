/*
 * Shows the outcome of a challenge race and leads from there to a re-spin or home. Awake binds the
 * template and registers the screen as the animation relay's script; OnShow fills in rewards,
 * roulette and buttons and starts the opening clip. The end of that clip comes back as
 * PlayAnim1End, which spins the roulette to isWin and sets off a result clip, and later clip
 * events bring up the guide. A win also counts down and goes home by itself, while a re-spin sends
 * a new answer through the same clip. OnHide removes the countdown and opens the start screen.
 */
#include "race/UIChallengeRaceWinController.h"
#include "race/UIStartController.h"

#include <array>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/BuffDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDPlayer.h"
#include "app/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/RespEndChallenge.h"
#include "net/messages/RespRerollChallengeAward.h"
#include "race/RaceResultData.h"
#include "race/StageAdverts.h"
#include "race/UIZhuanPan.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UIGuideController.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake spells most of these paths again as literals, so a renamed child needs the change in both
// places. An empty second field marks a plain object with no component to look up. The array size
// is written out: an eighteenth entry would not compile, while a removed one would leave a
// value-initialised entry at the end.
constexpr std::array<PanelPath, 17> kPaths = {{
    {"Anchor", "Animation"},
    {"Anchor", "AnimEvents"},
    {"Anchor/btns1", ""},
    {"Anchor/btns1/btnHome", "Button"},
    {"Anchor/btns2", ""},
    {"Anchor/btns2/btnAgain", "Button"},
    {"Anchor/btns2/btnHome2", "Button"},
    {"Anchor/SpinEffect", "SkeletonAnimation"},
    {"Anchor/reward/labReward", "Text"},
    {"Anchor/reward/labAddReward", "Text"},
    {"Anchor/time", "Text"},
    {"Anchor/reward/grid", ""},
    {"Anchor/reward/grid/item", ""},
    {"Anchor/reward/grid/item/icon", "Image"},
    {"Anchor/reward/grid/item/text", "Text"},
    {"Anchor/UIZhuanPan", "UIZhuanPan"},
    {"Anchor/UIZhuanPan/pointer", "UIPointer"},
}};

}  // namespace

std::span<const PanelPath> UIChallengeRaceWinController::Paths() { return kPaths; }

void UIChallengeRaceWinController::Awake()
{
    engine::GameObject* root = GetGameObject();
    animation = PanelChild<engine::Animation>(root, "Anchor");
    btns1 = PanelChildObject(root, "Anchor/btns1");
    btns2 = PanelChildObject(root, "Anchor/btns2");
    btnHome = PanelChild<engine::Button>(root, "Anchor/btns1/btnHome");
    btnAgain = PanelChild<engine::Button>(root, "Anchor/btns2/btnAgain");
    btnHome2 = PanelChild<engine::Button>(root, "Anchor/btns2/btnHome2");
    SpinEffect = PanelChild<engine::SkeletonAnimation>(root, "Anchor/SpinEffect");
    labReward = PanelChild<engine::Text>(root, "Anchor/reward/labReward");
    labAddReward = PanelChild<engine::Text>(root, "Anchor/reward/labAddReward");
    time = PanelChild<engine::Text>(root, "Anchor/time");
    grid = PanelChildObject(root, "Anchor/reward/grid");
    item = PanelChildObject(root, "Anchor/reward/grid/item");
    zhuanPan = PanelChild<UIZhuanPan>(root, "Anchor/UIZhuanPan");
    // Without this link the clip events would not reach PlayAnim1End and its siblings, so the
    // roulette would not spin and no result clip would follow.
    if (auto* relay = PanelChild<AnimEvents>(root, "Anchor")) {
        relay->script = engine::Ref<IAnimEventsScript>(this);
    }
    engine::Ref<UIChallengeRaceWinController> self(this);
    auto home = [self](engine::Button* b) {
        // The closure keeps the object of its own button, so OnHomeClick can place the award
        // there. A missing button gives a null object, for which OnHomeClick uses the origin.
        return [self, from = engine::Ref<engine::GameObject>(b ? b->GetGameObject() : nullptr)] {
            if (auto* screen = self.Get()) screen->OnHomeClick(from.Get());
        };
    };
    UITools::onAddClick(btnHome.Get(), home(btnHome.Get()));
    UITools::onAddClick(btnHome2.Get(), home(btnHome2.Get()));
    UITools::onAddClick(btnAgain.Get(), [self] {
        if (auto* screen = self.Get()) screen->OnAgainClick();
    });
}

// Null data is accepted: the result and the callback are then empty, the rewards read 0 and the
// screen takes its losing layout. The flags are reset first since they belong to one showing, and
// game must be set before GetLosePre and TimerKey use it.
void UIChallengeRaceWinController::OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceWinData> data)
{
    isShowGuide = false;
    isOnShow = true;
    isWaitMes = false;
    game = g;
    showData = data;
    respEndChallenge = data ? data->result : nullptr;
    homeFunc = data ? data->homeFunc : VoidDelegate();

    if (engine::SkeletonAnimation* effect = SpinEffect.Get()) {
        effect->GetGameObject()->SetActive(true);
        if (auto entry = effect->AnimationState.SetAnimation(1, "come", false)) {
            engine::Ref<engine::SkeletonAnimation> anim(effect);
            // The handler removes itself, so the change to "stand" happens once, after "come" has
            // played through.
            entry->Complete = [anim](engine::SkeletonTrackEntry& e) {
                // Clearing the handler frees this closure: keep what it needs first.
                const engine::Ref<engine::SkeletonAnimation> keep = anim;
                e.Complete = nullptr;
                if (auto* a = keep.Get()) a->AnimationState.SetAnimation(1, "stand", false);
            };
        }
    }

    UITools::SetCachedItemHide(&items);
    // The two shares given to the roulette add up to 1: with no challenge they are 0.05 for losing
    // and 0.95 for the rest.
    const float losePre = data && data->curChallenge ? data->curChallenge->GetLosePre(game) : 0.05f;
    const int64_t maxAward = respEndChallenge ? respEndChallenge->MaxAwardGold : 0;
    if (UIZhuanPan* pan = zhuanPan.Get()) {
        pan->SetData(losePre, 1.0f - losePre, maxAward);
    }
    SetRewardPanel(respEndChallenge ? respEndChallenge->BaseAward : 0,
                   respEndChallenge ? respEndChallenge->BuffAwards : nullptr);

    // Settled before the clip starts, as PlayAnim1End reads it when the clip reports its end. A
    // missing result counts as a loss.
    isWin = respEndChallenge && respEndChallenge->clientIsWin();
    PlayClip(aniNameOnShow);
    UITools::SetActive(btns2.Get(), !isWin);
    UITools::SetActive(btns1.Get(), isWin);
    // Only a win counts down to closing; after a loss the screen waits for a button.
    if (isWin) {
        UITools::SetActive(time.Get() ? time->GetGameObject() : nullptr, true);
        StartCountdown();
    } else {
        UITools::SetActive(time.Get() ? time->GetGameObject() : nullptr, false);
    }
    PlayClip(aniNameOnShow);
}

void UIChallengeRaceWinController::OnHide()
{
    // The countdown goes first, or it could reach zero for a hidden screen and run OnHomeClick.
    RemoveCountdown();
    auto start = std::make_shared<UIStartData>();
    start->type = UIStartType::Pvp;
    if (game && game->guiManager) {
        game->guiManager->PushPanel<UIStartController>("UIStart", start);
    }
}

void UIChallengeRaceWinController::PlayClip(const char* name)
{
    if (engine::Animation* anim = animation.Get()) {
        // Stop comes before Play so that a clip that is still running starts over instead of
        // carrying on.
        anim->Stop(name);
        anim->Play(name);
    }
}

// Called by OnShow and again with a re-spin's answer, so the rows of the earlier call are hidden
// before new ones are taken from the cache. The second label gets the sum of the buff rows without
// the base: a base of 100 with buffs of 30 and 20 shows "100", the rows "+30" and "+20", and "50".
// With no buff awards, grid or row template the sum is "0".
void UIChallengeRaceWinController::SetRewardPanel(int64_t baseAward,
                                                  const std::shared_ptr<Orvan::OrderedMap<int32_t, int64_t>>& buffAwards)
{
    UITools::setLabelText(labReward.Get(), std::to_string(baseAward));
    UITools::SetActive(item.Get(), false);
    UITools::SetCachedItemHide(&items);
    int64_t sum = 0;
    if (buffAwards && grid.Get() && item.Get()) {
        for (const auto& [buffId, amount] : *buffAwards) {
            engine::GameObject* row = UITools::GetOneCached(&items, grid.Get(), item.Get());
            if (!row) {
                continue;
            }
            // An unknown buff id still gets its row and amount; only the icon is left alone.
            auto buff = BuffDataProvider::GetInstance().GetDataById(buffId);
            if (auto* icon = PanelChild<engine::Image>(row, "icon"); icon && buff) {
                AtlasManager::GetInstance().AttachImage(icon, buff->Icon, false);
            }
            UITools::setLabelText(PanelChild<engine::Text>(row, "text"), TextFormat::Format("+{0}", amount));
            sum += amount;
        }
    }
    UITools::setLabelText(labAddReward.Get(), std::to_string(sum));
}

// Reached when the opening clip ends, both on showing and after a re-spin. The result clip waits
// ResultClipDelay, one second, so the roulette gets a head start.
void UIChallengeRaceWinController::PlayAnim1End()
{
    UIZhuanPan* pan = zhuanPan.Get();
    if (!pan) {
        return;
    }
    const char* next = aniNameWin;
    // The first run picks the clip by isWin and uses up isOnShow. A run after a re-spin finds it
    // false and plays the win clip, while the roulette itself still follows isWin.
    if (isOnShow) {
        isOnShow = false;
        next = isWin ? aniNameWin : aniNameLose;
    }
    pan->PlayAnim(isWin);
    Invoke([this, next] { PlayClip(next); }, ResultClipDelay);
}

// Two clip events lead here, so isShowGuide limits it to one attempt per showing. A missing game
// or GUI manager returns before the flag is set and leaves that attempt open.
void UIChallengeRaceWinController::ShowGuide()
{
    if (isShowGuide || !game || !game->guiManager) {
        return;
    }
    isShowGuide = true;
    auto player = game->gameData ? game->gameData->Player() : nullptr;
    if (!player || player->IsGuideEd(GuideFuncType::ChallengeSucc)) {
        return;
    }
    const auto* steps = GuideDataProvider::GetInstance().GetGuidesByFuncType(static_cast<int32_t>(GuideFuncType::ChallengeSucc));
    // Only the last step of the list is pushed.
    if (steps && !steps->empty()) {
        game->guiManager->PushPanel<UIGuideController>("UIGuide", steps->back());
    }
}

// StartCountdown and RemoveCountdown must use the same key, or a timer could not be found again,
// so both get it here. With no player the key is the bare prefix.
std::string UIChallengeRaceWinController::TimerKey() const
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    return std::string(TimerKeyPrefix) + (player ? player->Id : std::string());
}

void UIChallengeRaceWinController::StartCountdown()
{
    // A countdown left under the same key is dropped before the new one is added.
    RemoveCountdown();
    const auto& config = ConstValueDataProvider::GetInstance().BaseConfig();
    // Without the base config the wait is 0, so the end time is the current server time.
    const int32_t wait = config ? config->ChallengeWaitClosedWinPanelTime : 0;
    engine::Ref<UIChallengeRaceWinController> self(this);
    TimerManager::GetInstance()->AddTimerCounter(
        TimerKey(), TimerManager::CurrentServerTime() + wait, IntAndStringDelegate([self](int seconds, const std::string&) {
            if (auto* screen = self.Get()) screen->OnCountdown(seconds);
        }),
        CommonEnum::TimerType::Second, engine::Ref<engine::GameObject>(GetGameObject()));
}

void UIChallengeRaceWinController::RemoveCountdown()
{
    if (auto* timers = TimerManager::GetInstance()) {
        timers->RemoveTimer(TimerKey());
    }
}

// Gets the seconds left. Above zero it rewrites the label, turning seconds into milliseconds in 64
// bits so that the product cannot overflow: 5 becomes 5000. At zero or below it removes the timer
// and goes home as if btnHome2 had been clicked.
void UIChallengeRaceWinController::OnCountdown(int seconds)
{
    if (seconds > 0) {
        UITools::setLabelText(time.Get(), TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UIChallengeWin_ClosedDesc"),
                                                             ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000))));
        return;
    }
    RemoveCountdown();
    OnHomeClick(btnHome2.Get() ? btnHome2->GetGameObject() : nullptr);
}

// Serves both home buttons and the expired countdown. The panels close last, after the award has
// read the position of the clicked button, which belongs to this panel.
void UIChallengeRaceWinController::OnHomeClick(engine::GameObject* from)
{
    if (homeFunc) {
        // The copy keeps the callable alive should the callback replace or clear homeFunc while it
        // runs.
        auto run = homeFunc;
        run();
    }
    GameApplication* g = game;
    if (g && g->awardManager) {
        auto award = std::make_shared<GDAward>();
        award->ItemId = HomeAwardItem;
        award->ItemCount = HomeAwardCount;
        const engine::Vector3 source = from ? from->GetTransform()->Position() : engine::Vector3(0, 0, 0);
        g->awardManager->ShowAwards({award}, source);
    }
    if (g && g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
        if (g->guiManager->GetPanel("UIChallengeRace")) {
            g->guiManager->ClosePanel("UIChallengeRace");
        }
    }
}

void UIChallengeRaceWinController::OnAgainClick()
{
    if (isWaitMes) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    // A countdown must not send the player home while the advert runs, so it goes before the
    // advert is requested.
    RemoveCountdown();
    UITools::SetActive(time.Get() ? time->GetGameObject() : nullptr, false);
    engine::Ref<UIChallengeRaceWinController> self(this);
    StageAdverts::WatchAdvert(game, AdPlacement, [self] {
        if (auto* screen = self.Get()) screen->SendReroll();
    });
}

void UIChallengeRaceWinController::SendReroll()
{
    auto challenge = showData ? showData->curChallenge : nullptr;
    if (!challenge) {
        return;
    }
    // Makes OnAgainClick answer with a tip while the request is open. A failure clears it so the
    // player can try again; a successful re-spin leaves it set until the next OnShow, which allows
    // one per showing.
    isWaitMes = true;
    engine::Ref<UIChallengeRaceWinController> self(this);
    challenge->RequestRerollAward(EMAdBonusType::AdVideo)
        .Then(
            [self](const std::shared_ptr<RespRerollChallengeAward>& answer) {
                auto* screen = self.Get();
                if (!screen || !answer) {
                    return;
                }
                screen->PlayClip(aniNameOnShow);
                screen->SetRewardPanel(answer->BaseAward, answer->BuffAwards);
                // The replayed clip ends later and then calls PlayAnim1End, which spins to the
                // value set here. An Index of 1 is a win, any other value a loss.
                screen->isWin = answer->Index == 1;
                // The re-spin button goes away with btns2, whatever the new outcome.
                UITools::SetActive(screen->btns2.Get(), false);
                UITools::SetActive(screen->btns1.Get(), true);
            },
            [self](std::exception_ptr) {
                if (auto* screen = self.Get()) {
                    screen->isWaitMes = false;
                    ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
                }
            });
}
