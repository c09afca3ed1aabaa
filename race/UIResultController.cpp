/*
 * Fills the result screen after a race, offers what fits the outcome, and routes each way out.
 * OnShow stores the game and the result data, splits on Won, and may open the revive, reward,
 * guide or trial-car screens over this one; their callbacks come back through an engine::Ref that
 * is checked first. The stage, next stage and raced car are read live from the root model's
 * current race, so handlers take what they need before Leave and EndRace. Advert pacing sits in
 * one static record shared by all instances.
 */
#include "race/UIResultController.h"

#include <array>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/NewGuideDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDAdControlItem.h"
#include "data/entities/GDDynamicConfig.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/OrvanManager.h"
#include "race/CarspotController.h"
#include "race/IUIMapMyRank.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/RacePanelController.h"
#include "race/StageController.h"
#include "race/StageFlowData.h"
#include "race/StageAdverts.h"
#include "race/StageFlowScreens.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/IUICarPower.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake looks up these paths again as literals, so a renamed child has to change in both places.
// The last two entries, below IUIMapMyRank, have no lookup in Awake.
constexpr std::array<PanelPath, 20> kPaths = {{
    {"Anchor/labResultTitle", "Text"},
    {"Anchor/labMapName", "Text"},
    {"Anchor/rectReward", ""},
    {"Anchor/rectReward/iconReward", "Image"},
    {"Anchor/rectReward/labReward", "Text"},
    {"Anchor/effect", "SkeletonAnimation"},
    {"Anchor/btnNext", "Button"},
    {"Anchor/btnTryPlay", "Button"},
    {"Anchor/btnReturn", "Button"},
    {"Anchor/btnShop", "Button"},
    {"Anchor/btnShop/btnShopRed", ""},
    {"Anchor/btnAdFuHuo", "Button"},
    {"Anchor/btnAddPower", "Button"},
    {"Anchor/IUICarPower", "IUICarPower"},
    {"Anchor/objSubPower", ""},
    {"Anchor/objSubPower/labSubPower", "Text"},
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/IUIMapMyRank", "IUIMapMyRank"},
    {"Anchor/IUIMapMyRank/btnRank", "Button"},
    {"Anchor/IUIMapMyRank/labMyRank", "Text"},
}};

std::shared_ptr<RaceModel> CurrentRace(GameApplication* game)
{
    return game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
}

std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game) { return game && game->gameData ? game->gameData->Player() : nullptr; }

void PlaySound(const std::string& name)
{
    if (auto* music = MusicManager::GetInstance(); music && !name.empty()) {
        music->PlaySoundEffect(name, 0.0f, false, 0.5f);
    }
}

}  // namespace

std::span<const PanelPath> UIResultController::Paths() { return kPaths; }

UIResultController::Pacing& UIResultController::AdPacing()
{
    // The local static is built on the first call and lives until the program ends, so points and
    // shown stages carry over between result screens but not between runs.
    static Pacing pacing;
    return pacing;
}

void UIResultController::PlayInterstitial(GameApplication* game)
{
    auto ad = StageAdverts::Instance().PlayPopupAd(game);
    if (game && game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
}

// Adds the outcome's points, then applies two gates: the interval and the points needed. With Win
// 2 and Request 3, the first win brings showTimes to 2 and shows nothing; the second brings it to
// 4, starts an interstitial and resets the count to 0, dropping the surplus.
void UIResultController::ShowAD(GameApplication* game, bool isWin)
{
    auto race = CurrentRace(game);
    auto player = PlayerOf(game);
    if (!race || !race->mapData || !player) {
        return;
    }
    const int32_t mapId = race->mapData->Id;
    std::shared_ptr<GDAdControlItem> row;
    // A throwing lookup is treated like an absent row, so a pacing problem can't stop OnShow from
    // filling the rest of the screen.
    try {
        row = player->GetMapADControl(mapId);
    } catch (const std::exception&) {
        row = nullptr;
    }
    if (!row) {
        return;  // a stage the server gives no pacing row neither gathers points nor shows adverts
    }
    const auto config = StageFlowScreens::DynamicConfig(game);
    const int64_t interval = config ? config->InterstitialAdInterfal : 0;
    Pacing& p = AdPacing();
    // Points are added before the interval test, so races finished during the wait still count
    // towards the next advert.
    p.showTimes += isWin ? row->Win : row->Loss;
    const int64_t now = TimerManager::CurrentServerTimeMS();
    // The interval binds only on stages in levelAdShown. A stage that has had no advert in this
    // run skips the wait and needs only the points.
    if (p.levelAdShown.count(mapId) && p.lastShowADTime != 0 && now - p.lastShowADTime < interval) {
        return;
    }
    if (p.showTimes < row->Request) {
        return;
    }
    p.lastShowADTime = now;
    p.showTimes = 0;
    p.levelAdShown.insert(mapId);
    PlayInterstitial(game);
}

void UIResultController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labResultTitle = PanelChild<engine::Text>(root, "Anchor/labResultTitle");
    labMapName = PanelChild<engine::Text>(root, "Anchor/labMapName");
    rectReward = PanelChildObject(root, "Anchor/rectReward");
    iconReward = PanelChild<engine::Image>(root, "Anchor/rectReward/iconReward");
    labReward = PanelChild<engine::Text>(root, "Anchor/rectReward/labReward");
    effect = PanelChild<engine::SkeletonAnimation>(root, "Anchor/effect");
    btnNext = PanelChild<engine::Button>(root, "Anchor/btnNext");
    btnTryPlay = PanelChild<engine::Button>(root, "Anchor/btnTryPlay");
    btnReturn = PanelChild<engine::Button>(root, "Anchor/btnReturn");
    btnShop = PanelChild<engine::Button>(root, "Anchor/btnShop");
    btnShopRed = PanelChildObject(root, "Anchor/btnShop/btnShopRed");
    btnAdFuHuo = PanelChild<engine::Button>(root, "Anchor/btnAdFuHuo");
    btnAddPower = PanelChild<engine::Button>(root, "Anchor/btnAddPower");
    carPower = PanelChild<IUICarPower>(root, "Anchor/IUICarPower");
    objSubPower = PanelChildObject(root, "Anchor/objSubPower");
    labSubPower = PanelChild<engine::Text>(root, "Anchor/objSubPower/labSubPower");
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    myRank = PanelChild<IUIMapMyRank>(root, "Anchor/IUIMapMyRank");

    UITools::onAddClick(btnNext.Get(), [this] { OnNextMapClick(); });
    UITools::onAddClick(btnTryPlay.Get(), [this] { OnPlayAgainClick(); });
    UITools::onAddClick(btnReturn.Get(), [this] { OnBtnReturnClick(); });
    UITools::onAddClick(btnShop.Get(), [this] { OnBtnShopClick(); });
    UITools::onAddClick(btnAdFuHuo.Get(), [this] { OnBtnFuHuoClick(); });
    UITools::onAddClick(btnAddPower.Get(), [this] { OnBtnAddPowerClick(); });
}

std::shared_ptr<Maps> UIResultController::Stage() const
{
    auto race = CurrentRace(game);
    return race ? race->mapData : nullptr;
}

// Null without a current stage or a row for NextId. OnShow and OnPlayAgainClick also take a row
// with Id 0 as the end of the stages.
std::shared_ptr<Maps> UIResultController::Next() const
{
    auto stage = Stage();
    return stage ? MapDataProvider::GetInstance().GetDataById(stage->NextId) : nullptr;
}

// The car actually driven, which after a trial race can differ from the selected one; 0 when a
// link to it is absent.
int32_t UIResultController::RacedCarId() const
{
    auto race = CurrentRace(game);
    return race && race->RaceCar && race->RaceCar->BaseCar ? race->RaceCar->BaseCar->Id : 0;
}

bool UIResultController::Won() const { return data && data->reason == static_cast<int32_t>(RaceEndReason::Completed); }

void UIResultController::OnShow(GameApplication* g, std::shared_ptr<UIResultData> shown)
{
    game = g;
    // A null argument becomes a default object, which lets the rest of OnShow read data without
    // testing it.
    data = shown ? std::move(shown) : std::make_shared<UIResultData>();
    auto player = PlayerOf(game);
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    if (scriptUITopBar) {
        scriptUITopBar->OnShow(game, this);
        scriptUITopBar->ShowPlayerInfo();
    }
    UITools::SetActive(btnShopRed.Get(), player && player->IsShowShopRed());
    // Kept in a member because OnPlayAgainClick later uses the same answer to decide what a retry
    // costs.
    IsMapStartReducePower = StageFlowScreens::IsStartReducePower(game);
    UITools::SetActive(objSubPower.Get(), IsMapStartReducePower);
    if (IsMapStartReducePower) {
        UITools::setLabelText(labSubPower.Get(), "-" + std::to_string(base ? base->DurabilityStartCost : 0));
    }
    const int32_t carId = RacedCarId();
    if (carPower && CarDataProvider::GetInstance().GetDataById(carId)) {
        carPower->SetPower(carId);
    }
    auto stage = Stage();
    UITools::setLabelText(labMapName.Get(), stage ? stage->GetName() : std::string());
    if (myRank) {
        myRank->SetData(game, stage);
    }
    auto next = Next();

    if (Won()) {
        ShowAD(game, true);
    } else {
        UITools::SetActive(rectReward.Get(), false);
        PlaySound(base ? base->Sound_game_lose : std::string());
        UITools::SetActive(effect.Get(), false);
        UITools::SetActive(btnNext.Get(), false);
        UITools::SetActive(btnTryPlay.Get(), true);
        UITools::setLabelText(labResultTitle.Get(), UITools::GetColorStr(StringConfDataProvider::GetInstance().GetValue("Txt_GameLose"), "9E9E9E"));
        // The revive restarts from the last slot reached; it is offered on a stage of two or
        // more slots once one is done.
        auto* racePanel = game && game->guiManager ? dynamic_cast<RacePanelController*>(game->guiManager->GetPanel("RacePanel")) : nullptr;
        StageController* stageController = racePanel ? racePanel->stageController.Get() : nullptr;
        // The scan runs in the order of targets, so last is the completed slot furthest along that
        // list, not the one finished most recently. With slots completed, completed, open, the
        // count is 2 and last is the second slot.
        int completed = 0;
        CarspotController* last = nullptr;
        if (stageController) {
            for (const auto& slot : stageController->targets) {
                if (slot && slot->State == CarspotState::Completed) {
                    ++completed;
                    last = slot.Get();
                }
            }
        }
        if (stageController && stageController->targets.size() >= 2 && completed >= 1 && stage) {
            lasrCarspotController = last;
            auto offer = std::make_shared<IUIMapFuHuoData>();
            offer->mapId = stage->Id;
            // The dialog may call back after this screen is gone, so the callback holds a Ref and
            // tests it instead of capturing this.
            engine::Ref<UIResultController> self(this);
            offer->func = [self] {
                if (auto* screen = self.Get()) {
                    screen->onFuHuo();
                }
            };
            StageFlowScreens::OpenFuHuo(game, offer);
            UITools::SetActive(btnAdFuHuo.Get(), true);
        } else {
            // Only a loss without a revive offer adds its pacing points here; when the offer
            // opens, OnShow adds none.
            ShowAD(game, false);
            UITools::SetActive(btnAdFuHuo.Get(), false);
        }
    }

    if (Won()) {
        const int32_t mapId = stage ? stage->Id : 0;
        // Winning a stage at or beyond MapGuideEndId saves the Map guide type if it isn't done
        // yet. UIStartController tests the same guide type before it shows its second tab.
        if (player && base && mapId >= base->MapGuideEndId && !player->IsGuideEd(GuideFuncType::Map) && game->gameData) {
            game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::Map));
        }
        isShowMapResultGuide = player && base && mapId == base->StartCarShopGuideMapId &&
                               !player->IsGuideEd(GuideFuncType::MapUIResult);
        engine::Ref<UIResultController> self(this);
        // Runs at once, or is handed to the reward screen as its func. By then the screen or
        // player may be gone or the guide done, so the conditions are tested again.
        auto guide = [self] {
            auto* screen = self.Get();
            auto p = screen ? PlayerOf(screen->game) : nullptr;
            if (!screen || !screen->isShowMapResultGuide || !p || p->IsGuideEd(GuideFuncType::MapUIResult)) {
                return;
            }
            auto first = NewGuideDataProvider::GetInstance().GetFristGuideByFuncTyps(static_cast<int32_t>(GuideFuncType::MapUIResult));
            if (first && screen->game->guiManager) {
                screen->game->guiManager->PushPanel<IUIGuideController>("IUIGuide", first);
            }
        };
        // Stages 3, 6, 9 and so on go through the reward screen first; stage 4 leaves 4 % 3 = 1
        // and goes straight to the guide.
        if (stage && mapId >= 1 && mapId % 3 == 0) {
            auto reward = std::make_shared<IUIMapRewardData>();
            reward->map = stage;
            reward->func = guide;
            StageFlowScreens::OpenReward(game, reward);
        } else {
            guide();
        }
        PlaySound(base ? base->Sound_game_win : std::string());
        if (engine::SkeletonAnimation* spine = effect.Get()) {
            spine->GetGameObject()->SetActive(true);
            if (auto entry = spine->AnimationState.SetAnimation(1, "come", false)) {
                engine::Ref<engine::SkeletonAnimation> anim(spine);
                entry->Complete = [anim](engine::SkeletonTrackEntry& e) {
                    // Clearing the handler destroys this closure: keep what it needs first.
                    const engine::Ref<engine::SkeletonAnimation> spine = anim;
                    e.Complete = nullptr;
                    if (auto* a = spine.Get()) {
                        a->AnimationState.SetAnimation(1, "stand", false);
                    }
                };
            }
        }
        // The amount before the reward is worked out backwards, taking player->Gold to include it
        // already: Gold 1200 with money.num 200 passes 1000 as the old value and 1200 as the new
        // one.
        if (scriptUITopBar && player) {
            scriptUITopBar->SetResultData(game, static_cast<int32_t>(player->Diamond), player->Gold - data->money.num,
                                          player->Gold, rectReward.Get());
        }
        UITools::SetActive(btnAdFuHuo.Get(), false);
        // After the last stage there is nothing to go on to, so the retry button takes the place
        // of the next button; OnPlayAgainClick then leads to the stage selection.
        const bool hasNext = next && next->Id != 0;
        UITools::SetActive(btnNext.Get(), hasNext);
        UITools::SetActive(btnTryPlay.Get(), !hasNext);
        UITools::setLabelText(labResultTitle.Get(), UITools::GetColorStr(StringConfDataProvider::GetInstance().GetValue("Txt_GameWin"), "FFA439"));
        UITools::SetActive(rectReward.Get(), true);
        UITools::setRewardObj(&data->money, iconReward.Get(), labReward.Get(), " +");
    }

    // A race driven with a trial car ends with the offer to keep it.
    const bool* listed = player && player->CarAtlas && player->CarAtlas->UnlockedCars
                             ? player->CarAtlas->UnlockedCars->Find(carId)
                             : nullptr;
    // Find gives three cases: null for a car not in the list, true for an unlocked car, false for
    // one listed but not unlocked. Only the last brings the offer.
    if (listed && !*listed) {
        auto offer = std::make_shared<IUIMapCarTrialBuyData>();
        offer->carConf = CurrentRace(game)->RaceCar->BaseCar;
        engine::Ref<UIResultController> self(this);
        offer->confrmFunc = [self] {
            if (auto* screen = self.Get()) {
                screen->BuyTrialCar();
            }
        };
        offer->closedFunc = [self] {
            if (auto* screen = self.Get()) {
                screen->ClosedTryCar();
            }
        };
        StageFlowScreens::OpenCarTrialBuy(game, offer);
    }

    if (!data->moneyDic.empty() && game->awardManager) {
        AwardManager::Awards awards;
        for (const auto& [id, award] : data->moneyDic) {
            awards.push_back(award);
        }
        const engine::Vector3 from = iconReward ? iconReward->GetTransform()->Position() : engine::Vector3(0.0f);
        game->awardManager->ShowRewardNoPromise(awards, from);
    }
}

void UIResultController::OnHide()
{
    if (scriptUITopBar) {
        scriptUITopBar->OnHide();
    }
    if (data && data->closedFun) {
        // The callback is copied out first: if it replaces data or destroys this screen, the
        // function object being run stays alive.
        auto closed = data->closedFun;
        closed();
    }
}

bool UIResultController::GetPosition(int itemId, engine::Vector3& position)
{
    if (!scriptUITopBar) {
        position = engine::Vector3(0.0f);
        return false;
    }
    return scriptUITopBar->GetPosition(itemId, position);
}

void UIResultController::ApplyAward(const GDAward& award)
{
    if (scriptUITopBar) {
        scriptUITopBar->ApplyAward(award);
    }
}

// Closes the screens but does not end the race; callers that don't restart call EndRace
// themselves. ClosePanel(this) may destroy this object, so the application pointer is held in a
// local and no member is read after it.
void UIResultController::Leave()
{
    GameApplication* g = game;
    if (!g || !g->guiManager) {
        return;
    }
    // The revive offer belongs to this result: it must not outlive the race it would revive,
    // also when the trial-car offer above it is what the player leaves by.
    g->guiManager->ClosePanel("IUIMapFuHuo");
    g->guiManager->ClosePanel(this);
    g->guiManager->ClosePanel("RacePanel");
}

void UIResultController::OnNextMapClick()
{
    GameApplication* g = game;
    // The target is fixed before Leave and EndRace, since Next and Stage read both the game member
    // and the current race. Without a next row the selection opens on the stage just raced.
    auto next = Next();
    auto target = next ? next : Stage();
    Leave();
    StageFlowScreens::OpenStageSelection(g, target);
    if (g && g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
}

void UIResultController::OnMainClick()
{
    GameApplication* g = game;
    auto next = Next();
    // A loss returns to the same stage. A win moves on if a next row exists: on stage 4 with
    // NextId 5, a win opens at 5 and a loss at 4.
    auto target = Won() && next ? next : Stage();
    Leave();
    StageFlowScreens::OpenStageSelection(g, target);
    if (g && g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
}

void UIResultController::OnPlayAgainClick()
{
    auto next = Next();
    // This button also stands in for the next button after the last stage, where it leaves instead
    // of restarting.
    if (Won() && (!next || next->Id == 0)) {
        OnMainClick();
        return;
    }
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    const int32_t cost = IsMapStartReducePower && base ? base->DurabilityStartCost : 0;
    const int32_t carId = RacedCarId();
    const int32_t power = player->getPowerByCarId(carId);
    // Zero power never restarts, even when the start costs nothing. With a cost of 5, power 4
    // opens the refill offer and power 5 restarts.
    if (power != 0 && power >= cost) {
        OnChongWan();
        return;
    }
    engine::Ref<UIResultController> self(this);
    StageFlowScreens::OpenCarBuyPower(game, carId, [self] {
        if (auto* screen = self.Get()) {
            screen->Refill();
        }
    }, RetryPowerPlacement);
}

void UIResultController::OnChongWan()
{
    // The game, stage and car are gathered before Leave closes this panel. EndRace isn't called
    // here: StartStageRace follows directly.
    GameApplication* g = game;
    auto stage = Stage();
    auto player = PlayerOf(g);
    if (!g || !stage || !player) {
        return;
    }
    // The restart races the player's selected car, also after a race with a trial car.
    const int32_t carId = player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
    Leave();
    StageFlowScreens::StartStageRace(g, stage, carId);
}

void UIResultController::OnBtnShopClick()
{
    GameApplication* g = game;
    Leave();
    if (g && g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
    StageFlowScreens::OpenCarShop(g);
}

void UIResultController::OnBtnAddPowerClick()
{
    engine::Ref<UIResultController> self(this);
    StageFlowScreens::OpenCarBuyPower(game, RacedCarId(), [self] {
        if (auto* screen = self.Get()) {
            screen->Refill();
        }
    }, PowerPlacement);
}

void UIResultController::Refill() { StageFlowScreens::RefillPower(game, RacedCarId(), carPower.Get()); }

// The button asks for confirmation before the advert, while the revive dialog's onFuHuo goes
// straight to it. The slot is read on confirmation, not on the click.
void UIResultController::OnBtnFuHuoClick()
{
    if (!game || !game->guiManager) {
        return;
    }
    engine::Ref<UIResultController> self(this);
    game->guiManager->PushConfirmPanel(
        "Txt_Race_FuHuoDesc",
        [self] {
            if (auto* screen = self.Get()) {
                CarspotController* slot = screen->lasrCarspotController.Get();
                screen->OnGuangGaoFuHuo(slot ? slot->GetGameObject() : nullptr);
            }
        },
        "Txt_Race_FuHuoBtn2", "Txt_Race_FuHuoBtn1", [] {}, false, true);
}

void UIResultController::onFuHuo()
{
    CarspotController* slot = lasrCarspotController.Get();
    OnGuangGaoFuHuo(slot ? slot->GetGameObject() : nullptr);
}

// The slot may be null, from either caller, when no completed slot was recorded or it is gone. The
// count and the advert still go ahead, but the revive at the end is skipped.
void UIResultController::OnGuangGaoFuHuo(engine::GameObject* slot)
{
    auto race = CurrentRace(game);
    if (!race) {
        return;
    }
    // A revive counts whatever the advert's outcome; each counted one adds its time penalty.
    race->FuHuoTime += 1;
    // The advert takes time, in which the race screen or the slot can disappear. The slot is
    // therefore held by Ref and the race panel looked up afresh when the advert completes.
    engine::Ref<engine::GameObject> point(slot);
    GameApplication* g = game;
    StageAdverts::WatchAdvert(game, "revive", [g, point] {
        engine::LogError("复活");
        auto* racePanel = g && g->guiManager ? dynamic_cast<RacePanelController*>(g->guiManager->GetPanel("RacePanel")) : nullptr;
        if (racePanel && point.Get()) {
            racePanel->OnFuHuoSucc(point.Get());
        }
    });
}

// Runs as a chain: advert, server request, show-car screen, then ClosedTryCar to leave. A failed
// request shows only a tip, so the result screen stays open.
void UIResultController::BuyTrialCar()
{
    auto stage = Stage();
    const int32_t carId = RacedCarId();
    GameApplication* g = game;
    engine::Ref<UIResultController> self(this);
    StageAdverts::WatchAdvert(game, "car_trial", [g, self, carId, stage] {
        auto player = PlayerOf(g);
        if (!player || !stage) {
            return;
        }
        player->RequestAtlasBuyTrial(carId, stage->Id, EMAdBonusType::AdVideo)
            .Then(
                [g, self, carId](const std::shared_ptr<RespAtlasBuyTrial>&) {
                    StageFlowScreens::OpenShowCar(g, carId, [self] {
                        if (auto* screen = self.Get()) {
                            screen->ClosedTryCar();
                        }
                    });
                },
                [](std::exception_ptr) { ClientTools::ShowTips("Txt_Tips_PleaseTryAgain"); });
    });
}

// Reached by closing the trial offer or after the bought car is shown. It returns to the stage
// just raced even after a win, unlike OnMainClick.
void UIResultController::ClosedTryCar()
{
    GameApplication* g = game;
    auto stage = Stage();
    Leave();
    StageFlowScreens::OpenStageSelection(g, stage);
    if (g && g->gameData && g->gameData->Root) {
        g->gameData->Root->EndRace();
    }
}
