// The stage flow against the emulator: the stage selection (lock, power check, trial offer,
// best time), the result screen (double reward, revive, pacing, retry), the pause, the race
// dialogs, the per-stage ranking and the server's stage routes.

#include <gtest/gtest.h>

#include <chrono>

#include "app/ClientTools.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "app/RootModel.h"
#include "app/TimerManager.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDAdControl.h"
#include "data/entities/GDDynamicConfig.h"
#include "data/entities/GDStageRankItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/SuperScrollView.h"
#include "engine/Time.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Text.h"
#include "net/OrvanDeltaWriter.h"
#include "net/OrvanManager.h"
#include "net/messages/ReqEndRaceAtlasDouble.h"
#include "race/CarspotController.h"
#include "race/IUIMapBackPlayController.h"
#include "race/IUIMapCarTrialDialogs.h"
#include "race/IUIMapController.h"
#include "race/IUIMapFuHuoController.h"
#include "race/IUIMapMyRank.h"
#include "race/IUIMapRewardController.h"
#include "race/IUIRankStageController.h"
#include "race/RaceCarModel.h"
#include "race/RacePanelController.h"
#include "race/StageController.h"
#include "race/StageAdverts.h"
#include "race/StageFlowScreens.h"
#include "race/UIGamePauseController.h"
#include "race/UIResultController.h"
#include "race/UIStartMapScene.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/emulator/game/RankLogic.h"
#include "tools/emulator/game/StageLogic.h"
#include "cars/IUICarBuyPowerController.h"

namespace {

constexpr const char* RacePanelKey = "Assets/ResourcesDynamic/Panels/RacePanel.prefab";

class StageFlowTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        savedStartCost = ConstValueDataProvider::GetInstance().BaseConfig()->DurabilityStartCost;
        savedShopAfter = ConstValueDataProvider::GetInstance().BaseConfig()->ShowBtnShopInUIFuHuo;
        GameDataManager::GetInstance().mapDic.clear();
        UIResultController::AdPacing() = {};
        ClientTools::ShowTipsSink = [this](const std::string& t) { tips.push_back(t); };
        auto& openers = StageAdverts::Instance();
        openers.playAdVideo = [this](GameApplication*, const std::string& placement) {
            adverts.push_back(placement);
            return Orvan::Promise<AdVideoPlayResult>::Resolve(advertResult);
        };
        openers.playPopupAd = [this](GameApplication*) {
            ++interstitials;
            return Orvan::Promise<AdVideoPlayResult>::Resolve(AdVideoPlayResult::Finished);
        };
        TimerManager::ServerTimeSource = [this] { return now; };
        StepUntil([&] { return Config() != nullptr; }, 5.0);
    }
    void TearDown() override
    {
        auto& openers = StageAdverts::Instance();
        openers.playAdVideo = nullptr;
        openers.playPopupAd = nullptr;
        ClientTools::ShowTipsSink = nullptr;
        TimerManager::ServerTimeSource = nullptr;
        GuideManager::GetInstance().IsGuidIng = false;
        engine::Time::SetTimeScale(1.0f);
        if (auto& base = ConstValueDataProvider::GetInstance().BaseConfig()) {
            base->DurabilityStartCost = savedStartCost;
            base->ShowBtnShopInUIFuHuo = savedShopAfter;
        }
    }

    std::shared_ptr<GDDynamicConfig> Config() const
    {
        auto p = Player();
        return p ? game->orvanManager->GetEntity<GDDynamicConfig>(p->DynamicConfig) : nullptr;
    }
    void SetCostOnStart(bool on)
    {
        server.PushNotify(Player()->DynamicConfig + ".$update$", Orvan::DeltaWriter().Bool(4, on).Bytes());
        ASSERT_TRUE(StepUntil([&] { return Config()->CostActionPointOnStart == on; }));
    }
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit)
    {
        ASSERT_TRUE(logic->EditPlayer(game->gameData->PlayerAddress, edit));
        Settle(0.2);
    }
    void Reach(int maxCompleted)
    {
        Edit([&](emulator::PlayerRecord& p) { p.maxCompletedMapId = maxCompleted; });
    }
    std::shared_ptr<Maps> Stage(int id) const { return MapDataProvider::GetInstance().GetDataById(id); }
    bool Open(const char* name) const { return gui->GetPanel(name) != nullptr; }
    template <typename T>
    T* Panel(const char* name) const
    {
        return dynamic_cast<T*>(gui->GetPanel(name));
    }
    IUIMapController* OpenMap(int id)
    {
        auto data = std::make_shared<IUIMapData>();
        data->mapConf = Stage(id);
        auto* map = gui->PushPanel<IUIMapController>("IUIMap", data);
        // The backdrop loads the stage; a test goes on once it stands there.
        EXPECT_TRUE(StepUntil([&] { return map->scriptUIMapSceneUIStart->dic.count(id) > 0; }));
        return map;
    }
    // A race on the stage with its race screen placed, as the stage selection leaves it.
    RacePanelController* Race(int id, int carId = 1001)
    {
        auto row = Stage(id);
        Root().EndRace();
        race = Root().StartMapRace(row, carId);
        for (const std::string& key : {row->PrefabUrl(), race->RaceCar->BaseCar->PrefabUrl()}) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            StepUntil([&] { return load->IsDone(); });
        }
        return gui->PushPanel<RacePanelController>("RacePanel");
    }
    UIResultController* Result(bool win, int money = 0)
    {
        auto data = std::make_shared<UIResultData>();
        data->reason = static_cast<int32_t>(win ? RaceEndReason::Completed : RaceEndReason::Collided);
        data->money = MoneyNumData(10001, money);
        return gui->PushPanel<UIResultController>("UIResult", data);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    static bool Active(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static bool Active(engine::GameObject* g) { return g && g->ActiveInHierarchy(); }
    std::string Placement() const
    {
        auto* p = Panel<IUICarBuyPowerController>("IUICarBuyPower");
        return p && p->showData ? p->showData->name : std::string();
    }

    std::shared_ptr<RaceModel> race;
    std::vector<std::string> tips;
    std::vector<std::string> adverts;
    AdVideoPlayResult advertResult = AdVideoPlayResult::Finished;
    int interstitials = 0;
    int64_t now = 1'000'000;
    int32_t savedStartCost = 0;
    int32_t savedShopAfter = 0;
};

// Every template holds each child its controller binds, with its component.
TEST_F(StageFlowTest, EveryBoundPathIsThereWithItsComponent)
{
    struct Case {
        const char* panel;
        std::span<const PanelPath> paths;
        const char* under;
    } cases[] = {
        {"IUIMap", IUIMapController::Paths(), ""},
        {"IUIMap", IUIMapMyRank::Paths(), "Anchor/IUIMapMyRank/"},
        {"UIResult", UIResultController::Paths(), ""},
        {"UIGamePause", UIGamePauseController::Paths(), ""},
        {"IUIMapFuHuo", IUIMapFuHuoController::Paths(), ""},
        {"IUIMapReward", IUIMapRewardController::Paths(), ""},
        {"IUIMapBackPlay", IUIMapBackPlayController::Paths(), ""},
        {"IUIMapCarTrialShow", IUIMapCarTrialShowController::Paths(), ""},
        {"IUIMapCarTrialBuy", IUIMapCarTrialBuyController::Paths(), ""},
        {"IUIRankStage", IUIRankStageController::Paths(), ""},
        {"IUIRankStage", IUIRankStageItem::Paths(), "Anchor/SuperScrollView/item/"},
    };
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : cases) {
        auto t = gui->panelTemplates[c.panel];
        ASSERT_TRUE(t) << c.panel;
        engine::GameObject* root = engine::Instantiate(*t);
        for (const PanelPath& p : c.paths) {
            const std::string path = std::string(c.under) + std::string(p.path);
            SCOPED_TRACE(std::string(c.panel) + ": " + path);
            engine::Transform* found = root->GetTransform()->Find(path);
            ASSERT_TRUE(found) << "missing";
            if (p.component.empty()) {
                continue;
            }
            const auto* type = registry.Find(p.component);
            ASSERT_TRUE(type);
            bool has = false;
            for (engine::Component* comp : found->GetGameObject()->GetComponents<engine::Component>()) {
                has = has || type->Matches(*comp);
            }
            EXPECT_TRUE(has) << "no " << p.component;
        }
        engine::Destroy(root);
    }
}

// The server's stage side: the new player's atlas and entities, the start cost, the locked
// stage, the best record and board, the doubled reward and the trial purchase.
TEST_F(StageFlowTest, ServerStageRoutes)
{
    auto p = Player();
    ASSERT_TRUE(p->CarAtlas && p->CarAtlas->UnlockedCars);
    const auto& index = ConstValueDataProvider::GetInstance().BaseConfig()->CarIndex;
    EXPECT_EQ(p->CarAtlas->UnlockedCars->size(), index.size());
    EXPECT_TRUE(*p->CarAtlas->UnlockedCars->Find(index.front()));
    EXPECT_FALSE(*p->CarAtlas->UnlockedCars->Find(index.back()));
    ASSERT_TRUE(Config());
    EXPECT_TRUE(Config()->CostActionPointOnStart);
    EXPECT_EQ(Config()->EditorUrl.rfind("https://", 0), 0u);
    auto ads = game->orvanManager->GetEntity<GDAdControl>(p->AdControl);
    ASSERT_TRUE(ads && ads->Levels);
    EXPECT_EQ(ads->Levels->size(), MapDataProvider::GetInstance().GetDatas().size());

    // One point per start from an owned car, none from a trial car.
    const int full = p->getPowerByCarId(1001);
    bool answered = false;
    p->RequestStartRace(1, 1001).Then([&](auto) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(p->getPowerByCarId(1001), full - 1);
    answered = false;
    p->RequestStartRace(3, 1004).Then([&](auto) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(logic->PlayerByAddress(game->gameData->PlayerAddress)->actionPoints.count(1004), 0u);

    // Stage 2 is locked before stage 1 is done.
    int code = 0;
    auto end = [&](int map, int time, EMRaceResult result = EMRaceResult::Completed) {
        code = -1;
        p->RequestEndRaceAtlas(map, 1.0f, result, 1001, 1.0f, time)
            .Then([&](auto) { code = 0; }, [&](std::exception_ptr e) { code = 1; });
        EXPECT_TRUE(StepUntil([&] { return code != -1; }));
        Settle(0.1);
    };
    end(2, 9000);
    EXPECT_EQ(code, 1);
    end(1, 9000);
    EXPECT_EQ(code, 0);
    end(1, 12000);
    end(1, 7000);
    ASSERT_TRUE(p->BestRecords && p->BestRecords->Find(1));
    EXPECT_EQ((*p->BestRecords->Find(1))->Time, 7000);
    EXPECT_EQ((*p->BestRecords->Find(1))->CarId, 1001);

    // Doubled once per completion of the stage; three completions so far.
    Reach(2);
    end(3, 15000);
    auto rows = game->gameData->GetMapRank(3);
    ASSERT_TRUE(rows);
    bool onBoard = false;
    for (const auto& r : *rows) {
        if (r->UserInfo == p->UserInfo) {
            onBoard = true;
            EXPECT_EQ(r->Index, 0);  // faster than every sample rival
            EXPECT_EQ(r->Time, 15000);
        }
    }
    EXPECT_TRUE(onBoard);
    auto doubled = [&](int map) {
        code = -1;
        p->RequestEndRaceAtlasDouble(map, EMRaceResult::Completed, 1001, EMAdBonusType::AdVideo)
            .Then([&](auto) { code = 0; }, [&](std::exception_ptr) { code = 1; });
        EXPECT_TRUE(StepUntil([&] { return code != -1; }));
    };
    const int64_t gold = p->Gold;
    doubled(3);
    EXPECT_EQ(code, 0);
    Settle(0.1);
    EXPECT_EQ(p->Gold, gold + Stage(3)->FirstReward * ConstValueDataProvider::GetInstance().BaseConfig()->MapDoubleRewatdBeiShu);
    doubled(3);
    EXPECT_EQ(code, 1);

    // The trial car of stage 3 only.
    auto buy = [&](int car, int map) {
        code = -1;
        p->RequestAtlasBuyTrial(car, map, EMAdBonusType::AdVideo).Then([&](auto) { code = 0; }, [&](std::exception_ptr) { code = 1; });
        EXPECT_TRUE(StepUntil([&] { return code != -1; }));
        Settle(0.1);
    };
    buy(1005, 3);
    EXPECT_EQ(code, 1);
    buy(1004, 3);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(*p->CarAtlas->UnlockedCars->Find(1004));
    EXPECT_EQ(p->getPowerByCarId(1004), CarDataProvider::GetInstance().GetDataById(1004)->MaxCount);
}

TEST_F(StageFlowTest, StageSelectionLockPowerAndTrial)
{
    auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    // CurCanPlayMapId is 1: stage 2 shows the lock and the inert grey button.
    auto* map = OpenMap(2);
    ASSERT_TRUE(map);
    EXPECT_TRUE(Active(map->objMapLock.Get()));
    EXPECT_TRUE(Active(map->btnPlayMapGray.Get()));
    EXPECT_FALSE(Active(map->btnPlayMap.Get()));
    EXPECT_EQ(TextOf(map->myRank->labMyRank), "00:00.000");
    map->BtnPrevOnClick();
    EXPECT_EQ(map->curMapData->Id, 1);
    EXPECT_FALSE(Active(map->objMapLock.Get()));
    EXPECT_TRUE(Active(map->btnPlayMap.Get()));
    map->BtnPrevOnClick();  // stage 1 has no previous stage
    EXPECT_EQ(map->curMapData->Id, 1);
    EXPECT_TRUE(Active(map->objSubPower.Get()));
    EXPECT_EQ(TextOf(map->labSubPower), "-1");
    gui->ClosePanel("IUIMap");

    struct Case {
        bool costOn;
        int startCost;
        int power;
        bool starts;
    } cases[] = {
        {false, 1, 1, true},
        {false, 1, 0, false},  // no power at all opens the refill even without a cost
        {true, 5, 4, false},
        {true, 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.costOn << " " << c.startCost << " " << c.power);
        SetCostOnStart(c.costOn);
        base->DurabilityStartCost = c.startCost;
        Edit([&](emulator::PlayerRecord& p) { p.actionPoints[1001] = c.power; });
        Root().EndRace();
        map = OpenMap(1);
        map->BtnPlayOnClick();
        ASSERT_TRUE(StepUntil([&] { return Open("RacePanel") || Open("IUICarBuyPower"); }));
        EXPECT_EQ(Open("RacePanel"), c.starts);
        EXPECT_EQ(Open("IUIMap"), !c.starts);
        if (!c.starts) {
            EXPECT_EQ(Placement(), IUIMapController::StartPowerPlacement);
            gui->ClosePanel("IUICarBuyPower");
            gui->ClosePanel("IUIMap");
        } else {
            ASSERT_TRUE(Root().currentRace);
            EXPECT_EQ(Root().currentRace->mapData->Id, 1);
            gui->ClosePanel("IUIGuide");
            gui->ClosePanel("RacePanel");
        }
    }

    // Stage 3's trial car (listed, not owned): offered on the first press only; declining
    // runs the power check at once.
    SetCostOnStart(true);
    base->DurabilityStartCost = 1;
    Edit([&](emulator::PlayerRecord& p) {
        p.maxCompletedMapId = 2;
        p.actionPoints[1001] = 0;
    });
    map = OpenMap(3);
    map->BtnPlayOnClick();
    auto* offer = Panel<IUIMapCarTrialShowController>("IUIMapCarTrialShow");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->data->carConf->Id, 1004);
    offer->OnCancel();
    EXPECT_FALSE(Open("IUIMapCarTrialShow"));
    EXPECT_TRUE(Open("IUICarBuyPower"));
    gui->ClosePanel("IUICarBuyPower");
    map->BtnPlayOnClick();
    EXPECT_FALSE(Open("IUIMapCarTrialShow"));
    EXPECT_TRUE(Open("IUICarBuyPower"));
    gui->ClosePanel("IUICarBuyPower");
    // Taking the offer on another run's first press races the trial car.
    GameDataManager::GetInstance().mapDic.clear();
    map->BtnPlayOnClick();
    Panel<IUIMapCarTrialShowController>("IUIMapCarTrialShow")->OnConfirm();
    ASSERT_TRUE(StepUntil([&] { return Open("RacePanel"); }));
    EXPECT_EQ(Root().currentRace->RaceCar->BaseCar->Id, 1004);
}

TEST_F(StageFlowTest, ResultOffersTable)
{
    Reach(7);
    // Double reward after every third stage.
    struct RewardCase {
        int stage;
        bool offered;
    } rewards[] = {{3, true}, {6, true}, {4, false}, {0, false}};
    for (const auto& c : rewards) {
        SCOPED_TRACE(c.stage);
        Root().EndRace();
        auto row = c.stage == 0 ? std::make_shared<Maps>(*Stage(1)) : Stage(c.stage);
        if (c.stage == 0) {
            row->Id = 0;
        }
        Root().StartMapRace(row, 1001);
        auto* result = Result(true, 300);
        ASSERT_TRUE(result);
        EXPECT_EQ(Open("IUIMapReward"), c.offered);
        EXPECT_EQ(TextOf(result->labReward), " +300");
        gui->ClosePanel("IUIMapReward");
        gui->ClosePanel("UIResult");
    }

    // The revive: a loss on a three-slot stage with a slot done offers it with that slot; a
    // one-slot stage, or a loss before any slot, offers none and paces as a loss.
    struct ReviveCase {
        int stage;
        int done;
        bool offered;
    } revives[] = {{5, 1, true}, {5, 0, false}, {1, 0, false}};
    for (const auto& c : revives) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.done);
        UIResultController::AdPacing() = {};
        auto* panel = Race(c.stage);
        ASSERT_TRUE(panel && panel->stageController);
        gui->ClosePanel("IUIGuide");
        for (int i = 0; i < c.done; ++i) {
            panel->stageController->targets[i]->State = CarspotState::Completed;
        }
        auto* result = Result(false);
        EXPECT_EQ(Open("IUIMapFuHuo"), c.offered);
        EXPECT_EQ(Active(result->btnAdFuHuo.Get()), c.offered);
        EXPECT_FALSE(Active(result->rectReward.Get()));
        EXPECT_TRUE(Active(result->btnTryPlay.Get()));
        if (c.offered) {
            EXPECT_EQ(result->lasrCarspotController.Get(), panel->stageController->targets[0].Get());
        }
        EXPECT_EQ(UIResultController::AdPacing().showTimes, c.offered ? 0 : emulator::StageLogic::AdLoss);
        gui->ClosePanel("IUIMapFuHuo");
        gui->ClosePanel("UIResult");
        gui->ClosePanel("RacePanel");
    }
}

// A loss with a trial car after the first of stage 5's slots: the revive offer lies under the
// trial offer. Whichever way the player leaves the result, the revive offer goes with it.
TEST_F(StageFlowTest, EveryWayOutOfTheResultClosesItsReviveOffer)
{
    Reach(5);
    struct Case {
        const char* way;
        std::function<void(UIResultController&)> leave;
        const char* next;  // the screen the way leads to, when this fixture builds it
    } cases[] = {
        {"declining the trial offer", [&](UIResultController&) { Panel<IUIMapCarTrialBuyController>("IUIMapCarTrialBuy")->OnCancel(); }, "IUIMap"},
        {"back", [](UIResultController& r) { r.OnMainClick(); }, "IUIMap"},
        {"next stage", [](UIResultController& r) { r.OnNextMapClick(); }, "IUIMap"},
        {"car shop", [](UIResultController& r) { r.OnBtnShopClick(); }, nullptr},  // not built in this fixture
        {"restart", [](UIResultController& r) { r.OnChongWan(); }, "RacePanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        auto* panel = Race(5, 1004);
        ASSERT_TRUE(panel && panel->stageController);
        gui->ClosePanel("IUIGuide");
        panel->stageController->targets[0]->State = CarspotState::Completed;
        auto* result = Result(false);
        ASSERT_TRUE(result);
        ASSERT_TRUE(Open("IUIMapFuHuo"));
        ASSERT_TRUE(Open("IUIMapCarTrialBuy"));
        c.leave(*result);
        ASSERT_TRUE(StepUntil([&] { return !Open("UIResult") && (!c.next || Open(c.next)); }));
        EXPECT_FALSE(Open("IUIMapFuHuo"));
        Settle(0.5);  // what the way opened loads its stage before it is closed
        if (c.next) {
            // Closing what the way opened leaves no revive for a race that is over.
            gui->ClosePanel(c.next);
            EXPECT_FALSE(Open("IUIMapFuHuo"));
        }
        gui->ClosePanel("IUIMapCarTrialBuy");
        gui->ClosePanel("IUIGuide");
        gui->ClosePanel("RacePanel");
        Root().EndRace();
    }
}

// A stage whose template is not in the content: from the selection's start button and from
// the result's restart alike, the selection shows that stage again with the tip to try again
// and no race is left behind.
TEST_F(StageFlowTest, AStageThatDoesNotLoadGivesTheSelectionBackWithTheTip)
{
    auto broken = std::make_shared<Maps>(*Stage(1));
    broken->Prefab = "Stage_NotInTheContent";
    struct Case {
        const char* from;
        std::function<void()> start;
    } cases[] = {
        {"the start button",
         [&] {
             auto* map = OpenMap(1);
             ASSERT_TRUE(map);
             map->SetMap(broken);
             map->BtnPlayOnClick();
         }},
        {"the result's restart",
         [&] {
             Root().EndRace();
             Root().StartMapRace(broken, 1001);
             auto* result = Result(false);
             ASSERT_TRUE(result);
             result->OnChongWan();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        tips.clear();
        c.start();
        ASSERT_TRUE(StepUntil([&] { return !tips.empty(); }));
        EXPECT_EQ(tips, std::vector<std::string>{"Txt_Tips_PleaseTryAgain"});
        auto* map = Panel<IUIMapController>("IUIMap");
        ASSERT_TRUE(map);
        EXPECT_EQ(map->curMapData->Prefab, broken->Prefab);
        EXPECT_EQ(gui->GetAllPanel<IUIMapController>().size(), 1u);
        EXPECT_FALSE(Open("RacePanel"));
        EXPECT_FALSE(Open("UIResult"));
        EXPECT_FALSE(Root().currentRace);
        // The selection's own view tries the stage again; its load settles before the next.
        Settle(0.5);
        gui->ClosePanel("IUIMap");
    }
}

// Settings the server never sent: a start still costs power, and a stage without pacing
// gathers no points and starts no interstitial.
TEST_F(StageFlowTest, MissingSettingsKeepTheCostAndPaceNothing)
{
    const std::string address = game->gameData->PlayerAddress;
    server.PushNotify(address + ".$update$", Orvan::DeltaWriter()
                                                 .String(23, "GDDynamicConfig#none@GameSpace#1")
                                                 .String(25, "GDAdControl#none@GameSpace#1")
                                                 .Bytes());
    ASSERT_TRUE(StepUntil([&] { return Player()->DynamicConfig == "GDDynamicConfig#none@GameSpace#1"; }));
    EXPECT_TRUE(StageFlowScreens::IsStartReducePower(game));
    auto* map = OpenMap(1);
    EXPECT_TRUE(Active(map->objSubPower.Get()));
    Root().StartMapRace(Stage(1), 1001);
    for (int i = 0; i < 5; ++i) {
        UIResultController::ShowAD(game, false);
    }
    EXPECT_EQ(UIResultController::AdPacing().showTimes, 0);
    EXPECT_EQ(interstitials, 0);
}

// Request 3, Win 1, Loss 2 and an interval of a minute for every stage.
TEST_F(StageFlowTest, InterstitialPacing)
{
    Reach(7);
    Root().StartMapRace(Stage(4), 1001);
    UIResultController::ShowAD(game, true);
    EXPECT_EQ(UIResultController::AdPacing().showTimes, 1);
    EXPECT_EQ(interstitials, 0);
    UIResultController::ShowAD(game, false);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(UIResultController::AdPacing().showTimes, 0);
    // Enough points again, but within the interval after this stage's interstitial.
    now += emulator::StageLogic::InterstitialIntervalMs - 1;
    UIResultController::ShowAD(game, false);
    UIResultController::ShowAD(game, false);
    EXPECT_EQ(interstitials, 1);
    now += 1;
    UIResultController::ShowAD(game, true);
    EXPECT_EQ(interstitials, 2);

    // Three closes of the revive dialog on stages from 3 on start one on the third; stage 2's
    // close adds nothing.
    UIResultController::AdPacing() = {};
    interstitials = 0;
    auto close = [&](int mapId) {
        auto data = std::make_shared<IUIMapFuHuoData>();
        data->mapId = mapId;
        gui->PushPanel<IUIMapFuHuoController>("IUIMapFuHuo", data)->OnClosed();
    };
    close(2);
    EXPECT_EQ(UIResultController::AdPacing().showTimes, 0);
    close(3);
    close(4);
    EXPECT_EQ(interstitials, 0);
    close(5);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(UIResultController::AdPacing().levelAdShown.count(5));
}

TEST_F(StageFlowTest, ReviveLayoutsRetryAndPause)
{
    ConstValueDataProvider::GetInstance().BaseConfig()->ShowBtnShopInUIFuHuo = 2;
    Reach(4);
    Root().StartMapRace(Stage(5), 1001);
    for (int revives = 0; revives < 3; ++revives) {
        SCOPED_TRACE(revives);
        Root().currentRace->FuHuoTime = revives;
        auto data = std::make_shared<IUIMapFuHuoData>();
        data->mapId = 5;
        auto* dialog = gui->PushPanel<IUIMapFuHuoController>("IUIMapFuHuo", data);
        EXPECT_EQ(Active(dialog->oneBtns.Get()), revives < 2);
        EXPECT_EQ(Active(dialog->twoBtns.Get()), revives >= 2);
        gui->ClosePanel("IUIMapFuHuo");
    }

    // A retry after a lost race with the trial car races the selected car.
    Race(3, 1004);
    gui->PushPanel<UIResultController>("UIResult", [] {
        auto d = std::make_shared<UIResultData>();
        d->reason = static_cast<int32_t>(RaceEndReason::Collided);
        return d;
    }());
    EXPECT_TRUE(Open("IUIMapCarTrialBuy"));
    gui->ClosePanel("IUIMapCarTrialBuy");
    Panel<UIResultController>("UIResult")->OnPlayAgainClick();
    ASSERT_TRUE(StepUntil([&] { return Open("RacePanel") && Root().currentRace; }));
    EXPECT_EQ(Root().currentRace->RaceCar->BaseCar->Id, 1001);
    EXPECT_FALSE(Open("UIResult"));

    // The pause holds the race; leaving a custom stage's race opens no stage selection.
    auto pauseData = std::make_shared<UIGamePauseData>();
    pauseData->str = "custom";
    pauseData->isEditMap = true;
    auto* pause = gui->PushPanel<UIGamePauseController>("UIGamePause", pauseData);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Root().currentRace->isGamePause);
    EXPECT_EQ(TextOf(pause->labTitle), "custom");
    pause->OnMainClick();
    EXPECT_FALSE(Open("UIGamePause"));
    EXPECT_FALSE(Open("IUIMap"));
    EXPECT_FALSE(Root().currentRace);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // A normal stage's pause leads back to its stage selection.
    Race(3);
    gui->PushPanel<UIGamePauseController>("UIGamePause", std::make_shared<UIGamePauseData>())->OnMainClick();
    EXPECT_FALSE(Open("RacePanel"));
    auto* map = Panel<IUIMapController>("IUIMap");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->curMapData->Id, 3);
}

TEST_F(StageFlowTest, DoubleRewardAndHintAdvert)
{
    Reach(6);
    auto data = std::make_shared<IUIMapRewardData>();
    data->map = Stage(6);
    int after = 0;
    data->func = [&] { ++after; };
    auto* dialog = gui->PushPanel<IUIMapRewardController>("IUIMapReward", data);
    const int factor = ConstValueDataProvider::GetInstance().BaseConfig()->MapDoubleRewatdBeiShu;
    EXPECT_EQ(TextOf(dialog->labCost), std::to_string(Stage(6)->FirstReward * factor));

    // A cancelled and a failed advert keep the dialog with their tips.
    for (auto [result, tip] : {std::pair{AdVideoPlayResult::Cancalled, "Txt_Tips_ad_1"}, std::pair{AdVideoPlayResult::Failed, "Txt_Tips_ad_2"}}) {
        advertResult = result;
        tips.clear();
        dialog->OnReward();
        Settle(0.1);
        EXPECT_TRUE(Open("IUIMapReward"));
        EXPECT_EQ(tips, std::vector<std::string>{tip});
    }
    // Watched, but no drive of stage 6 was completed: the server refuses and the dialog stays.
    advertResult = AdVideoPlayResult::Finished;
    dialog->OnReward();
    Settle(0.3);
    EXPECT_TRUE(Open("IUIMapReward"));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(adverts.back(), "gold_double");

    // After a completed drive: MapId 6, Result 0, closed once answered.
    bool ended = false;
    Player()->RequestEndRaceAtlas(6, 1.0f, EMRaceResult::Completed, 1001, 1.0f, 30000).Then([&](auto) { ended = true; });
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    dialog->OnReward();
    EXPECT_TRUE(Open("IUIMapReward"));  // the answer is not in yet
    ASSERT_TRUE(StepUntil([&] { return !Open("IUIMapReward"); }));
    EXPECT_EQ(after, 1);
    ReqEndRaceAtlasDouble sent;
    for (const auto& trace : logic->RaceRequests()) {
        if (trace.operation == "EndRaceAtlasDouble") {
            sent.Unmarshal(trace.body, 0, static_cast<int32_t>(trace.body.size()));
        }
    }
    EXPECT_EQ(sent.MapId, 6);
    EXPECT_EQ(sent.Result, EMRaceResult::Completed);

    // The hint advert holds the race until its close, also after a cancelled advert.
    Race(3);
    gui->ClosePanel("IUIGuide");
    auto hint = std::make_shared<IUIMapBackPlayData>();
    hint->adName = "adVideo_huifang";
    auto* backPlay = gui->PushPanel<IUIMapBackPlayController>("IUIMapBackPlay", hint);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Root().currentRace->isGamePause);
    advertResult = AdVideoPlayResult::Cancalled;
    backPlay->OnAD();
    Settle(0.1);
    EXPECT_TRUE(Open("IUIMapBackPlay"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    backPlay->OnClosed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Root().currentRace->isGamePause);
}

TEST_F(StageFlowTest, StageRanking)
{
    // Stage 3's board arrives with the sample rivals at places 3, 1, 2; a fourth row names a
    // profile the client never saw, a fifth the rival whose name carries markup.
    logic->Ranks().PutOnStage(3, "GDUserInfo#nobody@GameSpace#1", 10, 3);
    logic->Ranks().PutOnStage(3, "GDUserInfo#sample4@GameSpace#1", 5, 4);
    Settle(0.3);
    gui->PushPanel<IUIRankStageController>("IUIRankStage", [] {
        auto d = std::make_shared<IUIRankStageData>();
        d->mapId = 3;
        return d;
    }());
    auto* board = Panel<IUIRankStageController>("IUIRankStage");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->datas.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board->datas[i]->Index, i);
    }
    EXPECT_EQ(TextOf(board->labMyRank), StringConfDataProvider::GetInstance().GetValue("Txt_NoInRank"));
    std::vector<IUIRankStageItem*> rows;
    for (const auto& row : board->scrollView->itemList) {
        rows.push_back(row->GetComponent<IUIRankStageItem>());
    }
    ASSERT_GE(rows.size(), 5u);
    EXPECT_TRUE(Active(rows[0]->imgRank.Get()));
    EXPECT_FALSE(Active(rows[0]->labRank.Get()));
    EXPECT_EQ(TextOf(rows[0]->labPlayer), emulator::RankLogic::SampleNames()[0]);
    EXPECT_FALSE(Active(rows[3]->imgRank.Get()));
    EXPECT_EQ(TextOf(rows[3]->labRank), "4");
    EXPECT_EQ(TextOf(rows[3]->labPlayer), "");
    EXPECT_EQ(TextOf(rows[4]->labPlayer), "{0}<b>Dash</b>");
    EXPECT_FALSE(rows[4]->labPlayer->supportRichText);
    gui->ClosePanel("IUIRankStage");

    // A stage without a board.
    gui->PushPanel<IUIRankStageController>("IUIRankStage", std::make_shared<IUIRankStageData>());
    board = Panel<IUIRankStageController>("IUIRankStage");
    EXPECT_TRUE(board->datas.empty());
    EXPECT_EQ(TextOf(board->labMyRank), "--");
}

}  // namespace
