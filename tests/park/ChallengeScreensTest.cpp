// The first two screens of the challenge flow against the in-process emulator: the start
// screen's stages and search, and the target search with its countdown, its second search,
// its tutorial, the car choice and the start of the challenge.

#include <gtest/gtest.h>

#include <span>

#include "app/GuideManager.h"
#include "main/GameComposition.h"
#include "app/TimerManager.h"
#include "cars/RegisterCarsTypes.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDUserInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiDriver.h"
#include "park/PlayerParkingMapScene.h"
#include "park/RegisterParkTypes.h"
#include "park/UIChallengeCar.h"
#include "park/UIChallengeController.h"
#include "park/UISelectCarView.h"
#include "park/UIChallengeRaceController.h"
#include "race/UIStartController.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/screens/UITipsController.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/UITabEx.h"

namespace {

using engine::GameObject;

class ChallengeScreensTest : public race_test::RaceGameFixture {
protected:
    ~ChallengeScreensTest() override
    {
        TimerManager::ServerTimeSource = savedTime;
        GuideManager::GetInstance().IsGuidIng = false;
        if (gui) {
            gui->CloseAllPanel();
        }
    }
    void SetUp() override
    {
        race_test::RaceGameFixture::SetUp();
        savedTime = TimerManager::ServerTimeSource;
        // The stage pictures are rendered by the start scene's main camera.
        mainCamera = engine::Camera::main();
        ASSERT_NE(mainCamera, nullptr);
    }

    std::string PlayerId() const { return Player()->Id; }
    // Gold, finished tutorials ("1": the stages, "1|4": the challenge too) and extra cars.
    void Prepare(int64_t gold, const std::string& guides, std::vector<int32_t> extraCars = {})
    {
        ASSERT_TRUE(logic->EditPlayer(PlayerId(), [&](emulator::PlayerRecord& p) {
            p.gold = gold;
            p.clientSaves["guide"] = guides;
            for (int32_t id : extraCars) {
                p.cars[id] = "";
            }
        }));
        const size_t cars = 1 + extraCars.size();
        ASSERT_TRUE(StepUntil([&] {
            return Player()->Gold == gold && game->gameData->Cars().size() == cars &&
                   Player()->IsGuideEd(GuideFuncType::Map) == (guides.find('1') != std::string::npos);
        }));
    }

    UIStartController* Start() const { return dynamic_cast<UIStartController*>(gui->GetPanel("UIStart")); }
    UIChallengeController* Challenge() const { return dynamic_cast<UIChallengeController*>(gui->GetPanel("UIChallenge")); }
    UIStartController* OpenStart(UIStartType type)
    {
        auto data = std::make_shared<UIStartData>();
        data->type = type;
        auto* screen = gui->PushPanel<UIStartController>("UIStart", data);
        Frame();
        return screen;
    }
    // A target found by the server, as the start screen's search gives it.
    std::shared_ptr<UIChallengeData> Search()
    {
        std::shared_ptr<UIChallengeData> found;
        Player()->RequestSearchChallengeTarget().Then([&](const auto& resp) {
            found = std::make_shared<UIChallengeData>();
            found->ChallengeId = resp->ChallengeId;
            found->ChallengeAddress = resp->ChallengeAddress;
        });
        EXPECT_TRUE(StepUntil([&] { return found != nullptr; }));
        return found;
    }
    UIChallengeController* OpenChallenge(std::shared_ptr<UIChallengeData> data)
    {
        auto* screen = gui->PushPanel<UIChallengeController>("UIChallenge", std::move(data));
        Frame();
        return screen;
    }
    // The arrival animation is over and the input blocker gone.
    bool Arrived() const
    {
        auto* screen = Challenge();
        return screen && screen->rectMask && !screen->rectMask->ActiveSelf();
    }
    bool Click(UIChallengeController* screen, const std::string& path)
    {
        return ClickPanel("UIChallenge", path);
    }
    bool ClickPanel(const std::string& panel, const std::string& path)
    {
        const bool hit = ui.Click("PanelContainer/Panel<" + panel + ">/" + path);
        EXPECT_TRUE(hit) << path << ": " << ui.LastError();
        Frame();
        return hit;
    }
    std::vector<std::string> Tips() const
    {
        IPanel* panel = gui->GetPanel("UITips");
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        return tips ? tips->_TipStringList : std::vector<std::string>{};
    }
    static std::string Text(const char* key) { return StringConfDataProvider::GetInstance().GetValue(key); }
    bool LastTipIs(const char* key) const
    {
        const auto tips = Tips();
        return !tips.empty() && tips.back() == Text(key);
    }
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& c)
    {
        return c && c->GetGameObject()->ActiveInHierarchy();
    }
    int64_t ServerGold() const { return logic->PlayerByAddress(PlayerId())->gold; }

    engine::Camera* mainCamera = nullptr;
    // The game's server clock, which the countdown tests move ahead of.
    std::function<int64_t()> savedTime;
};

// Every child the three controllers bind is in the templates, with its component.
TEST_F(ChallengeScreensTest, TemplatesCarryEveryBoundChild)
{
    struct Case {
        const char* panel;
        std::span<const PanelPath> paths;
        const char* under;
    } cases[] = {
        {"UIStart", UIStartController::Paths(), ""},
        {"UIChallenge", UIChallengeController::Paths(), ""},
        {"UIChallenge", UISelectCarView::Paths(), "Anchor/uiChallengeCar/"},
    };
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : cases) {
        auto t = gui->panelTemplates[c.panel];
        ASSERT_TRUE(t) << c.panel;
        GameObject* root = engine::Instantiate(*t);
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
        // The template's own references reach the car choice's widgets and the scene's parts.
        if (auto* car = root->GetComponentInChildren<UIChallengeCar>(true)) {
            EXPECT_TRUE(car->rawImage && car->labBuffValue);
        }
        if (auto* scene = root->GetComponentInChildren<PlayerParkingMapScene>(true)) {
            EXPECT_TRUE(scene->StageContainer && scene->lightParent && scene->CamParent && scene->Cam);
        }
        engine::DestroyImmediate(root);
    }
}

// A stage past the next playable one shows the lock and a grey button that does nothing;
// each stage shown gets its own picture and only the last one stays alive, until the
// screen goes.
TEST_F(ChallengeScreensTest, StartScreenLocksStagesAheadAndKeepsOnlyTheLastPicture)
{
    // No tutorial finished (the main menu marks the stages' one done once it has shown).
    Prepare(Player()->Gold, "");
    auto* screen = OpenStart(UIStartType::Map);
    ASSERT_TRUE(screen);
    ASSERT_EQ(Player()->CurCanPlayMapId(), 1);
    EXPECT_EQ(screen->curUIType, UIStartType::Map);
    EXPECT_TRUE(Shown(screen->rectMap));
    EXPECT_FALSE(Shown(screen->rectChallenge));
    EXPECT_FALSE(Shown(screen->btn2));  // the stage tutorial is not finished
    ASSERT_TRUE(screen->curMapData);
    EXPECT_EQ(screen->curMapData->Id, 1);
    EXPECT_TRUE(Shown(screen->btnPlayMap));
    EXPECT_FALSE(Shown(screen->imgMapLock));

    std::vector<std::shared_ptr<engine::RenderTexture>> pictures{screen->mapTexture};
    ClickPanel("UIStart", "Anchor/rectMap/btnLeft");  // no stage before the first
    EXPECT_EQ(screen->curMapData->Id, 1);
    EXPECT_EQ(screen->mapTexture, pictures.back());
    for (int id : {2, 3}) {
        ClickPanel("UIStart", "Anchor/rectMap/btnRight");
        ASSERT_EQ(screen->curMapData->Id, id);
        pictures.push_back(screen->mapTexture);
        EXPECT_TRUE(Shown(screen->imgMapLock));
        EXPECT_TRUE(Shown(screen->btnPlayMapGray));
        EXPECT_FALSE(Shown(screen->btnPlayMap));
    }
    ASSERT_EQ(pictures.size(), 3u);
    int alive = 0;
    for (const auto& p : pictures) {
        ASSERT_TRUE(p);
        alive += p->IsCreated();
    }
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(pictures.back()->IsCreated());
    EXPECT_EQ(pictures.back()->Width(), 986);
    EXPECT_EQ(pictures.back()->Height(), 620);
    EXPECT_EQ(pictures.back()->Depth(), 160);
    EXPECT_EQ(mainCamera->targetTexture, pictures.back());
    EXPECT_EQ(screen->rawimageMap->texture, pictures.back());

    // The grey button of the locked stage starts nothing.
    ClickPanel("UIStart", "Anchor/rectMap/btnPlayMapGray");
    Settle(0.2);
    EXPECT_TRUE(Start());
    EXPECT_FALSE(gui->GetPanel("RacePanel"));
    EXPECT_FALSE(Root().currentRace);

    gui->ClosePanel("UIStart");
    EXPECT_FALSE(pictures.back()->IsCreated());
    EXPECT_EQ(mainCamera->targetTexture, nullptr);
}

// The search: a second tap while one is pending only tells the player to wait, too little
// gold asks whether to go to the shop, and neither sends a request; the answer opens the
// target search on the target found.
TEST_F(ChallengeScreensTest, StartScreenSearchSendsOnceAndOnlyWithEnoughGold)
{
    Prepare(50, "1");
    auto* screen = OpenStart(UIStartType::Pvp);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->curUIType, UIStartType::Pvp);
    EXPECT_TRUE(Shown(screen->rectChallenge));
    EXPECT_FALSE(Shown(screen->rectMap));
    const int32_t cost = screen->costSearchPlayer.num;
    ASSERT_GT(cost, 50);
    EXPECT_EQ(screen->labCostTiaoZhan->text(), std::to_string(cost));

    ClickPanel("UIStart", "Anchor/rectChallenge/btnSearchPlayer");
    Settle(0.3);
    EXPECT_TRUE(gui->GetPanel("UIConfirm"));  // the shop question
    EXPECT_FALSE(screen->isWaitMes);
    EXPECT_EQ(ServerGold(), 50);
    gui->ClosePanel("UIConfirm");

    Prepare(1000, "1");
    screen->btnSearchPlayer->onClick.Invoke();
    screen->btnSearchPlayer->onClick.Invoke();  // pending: nothing sent
    EXPECT_TRUE(LastTipIs("Txt_Tips_WaitServerMes"));
    ASSERT_TRUE(StepUntil([&] { return Challenge() != nullptr; }));
    EXPECT_FALSE(Start());
    EXPECT_EQ(ServerGold(), 1000 - cost);
    ASSERT_TRUE(Challenge()->curChallengeInfo);
    EXPECT_EQ(Challenge()->curChallengeInfo->ChallengerId, PlayerId());
}

// Opened as the park hub opens it, without a target, the screen gives way on its first
// frame to the start screen on its challenge tab; so does the end of its countdown.
TEST_F(ChallengeScreensTest, ChallengeScreenGivesWayToTheStartScreenWithoutTargetAndAtTheCountdownsEnd)
{
    Prepare(1000, "1|4");
    OpenChallenge(std::make_shared<UIChallengeData>());
    ASSERT_TRUE(StepUntil([&] { return Start() != nullptr; }));
    EXPECT_FALSE(Challenge());
    EXPECT_EQ(Start()->curUIType, UIStartType::Pvp);
    EXPECT_TRUE(Shown(Start()->rectChallenge));
    gui->ClosePanel("UIStart");

    auto target = Search();
    ASSERT_TRUE(target);
    auto* screen = OpenChallenge(target);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    // Whole seconds of the server clock: a second may have passed since the offer came.
    bool counting = false;
    for (int left = 25; left <= 30; ++left) {
        counting = counting || screen->labTime->text() == TextFormat::Format(Text("Txt_UIChallenge_CD"), left);
    }
    EXPECT_TRUE(counting) << screen->labTime->text();
    EXPECT_FALSE(Start());
    // The sample park's owner has no profile here: no name and the default avatar.
    EXPECT_EQ(screen->playerName->text(), "");
    EXPECT_EQ(screen->playerIcon->addrIcon, "");
    auto* avatar = screen->playerIcon->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(avatar && avatar->sprite);
    EXPECT_EQ(avatar->sprite->Name().rfind(PlayerIcon::DefaultSprite, 0), 0u) << avatar->sprite->Name();

    // Once the owner's profile is there: its name as the main menu shows names (never as
    // markup) and its avatar.
    auto owner = game->gameData->GetGDUserInfoById("GDUserInfo#sample1@GameSpace#1");
    ASSERT_TRUE(owner);
    screen->curChallengeInfo->OwnerUserInfo = "GDUserInfo#sample1@GameSpace#1";
    screen->SetMap(target);
    EXPECT_FALSE(screen->playerName->supportRichText);
    EXPECT_EQ(screen->playerName->text(), StringConfDataProvider::GetInstance().GetValue(owner->Name));
    EXPECT_FALSE(screen->playerName->text().empty());
    EXPECT_EQ(screen->playerIcon->addrIcon, owner->Img);

    auto now = savedTime;
    TimerManager::ServerTimeSource = [now] { return (now ? now() : 0) + 31000; };
    ASSERT_TRUE(StepUntil([&] { return Start() != nullptr; }));
    EXPECT_FALSE(Challenge());
    EXPECT_EQ(Start()->curUIType, UIStartType::Pvp);
}

// The log opened from the challenge screen's top bar stays above when the countdown ends
// under it; the offer ends once the player comes back to it.
TEST_F(ChallengeScreensTest, TheCountdownEndingUnderTheLogLeavesTheLogOnTop)
{
    Prepare(1000, "1|4");
    gui->panelTemplates["UILog"] = Cached<engine::Template>("Assets/ResourcesDynamic/Panels/UILog.prefab");
    auto* screen = OpenChallenge(Search());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    ASSERT_TRUE(ClickPanel("UIChallenge", "Anchor/UITopBar/top_right/btn_log"));
    ASSERT_TRUE(gui->GetPanel("UILog"));

    auto now = savedTime;
    TimerManager::ServerTimeSource = [now] { return (now ? now() : 0) + 31000; };
    Settle(2.5);
    EXPECT_EQ(gui->TopPanel(), gui->GetPanel("UILog"));
    EXPECT_TRUE(Challenge());
    EXPECT_FALSE(Start());

    gui->ClosePanel("UILog");
    ASSERT_TRUE(StepUntil([&] { return Start() != nullptr; }));
    EXPECT_FALSE(Challenge());
    EXPECT_EQ(Start()->curUIType, UIStartType::Pvp);
}

// A second search on the screen: a tap while it is pending only tells the player to wait;
// the answer replays the arrival at once and the new park replaces the old one a second
// later.
TEST_F(ChallengeScreensTest, ANewTargetReplacesTheParkOneSecondAfterItsAnswer)
{
    Prepare(1000, "1|4");
    auto first = Search();
    auto* screen = OpenChallenge(first);
    ASSERT_TRUE(screen);
    // The arrival plays from the cached skeleton, behind the input blocker.
    auto* come = screen->effectCome ? screen->effectCome->GetComponent<engine::SkeletonAnimation>() : nullptr;
    ASSERT_TRUE(come && come->skeletonData);
    EXPECT_TRUE(Shown(screen->rectMask));
    EXPECT_TRUE(Shown(screen->effectCome));
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    auto shown = screen->curChallengeInfo;
    ASSERT_TRUE(shown);
    EXPECT_EQ(screen->sceneScript->challengeData, shown);
    const int64_t gold = ServerGold();

    screen->btnSerachPlayer->onClick.Invoke();
    screen->btnSerachPlayer->onClick.Invoke();  // pending: nothing sent
    EXPECT_TRUE(LastTipIs("Txt_Tips_WaitServerMes"));
    ASSERT_TRUE(StepUntil([&] { return !screen->isWaitCPMes; }));
    ASSERT_TRUE(screen->searchPlayer);
    EXPECT_NE(screen->searchPlayer->ChallengeAddress, first->ChallengeAddress);
    EXPECT_TRUE(Shown(screen->rectMask));  // the arrival plays again
    EXPECT_EQ(ServerGold(), gold - screen->costChangedPlayer.num);
    // Game time: 0.9 s later the old park is still shown, 1.1 s later the new one.
    for (int i = 0; i < 45; ++i) {
        Frame();
    }
    EXPECT_EQ(screen->curChallengeInfo, shown);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    ASSERT_TRUE(screen->curChallengeInfo);
    EXPECT_NE(screen->curChallengeInfo, shown);
    EXPECT_EQ(screen->sceneScript->challengeData, screen->curChallengeInfo);
}

// The challenge tutorial opens when the arrival ends, once per showing of the screen, and
// no more once it is finished.
TEST_F(ChallengeScreensTest, TheTutorialOpensOncePerShowingUntilFinished)
{
    Prepare(5000, "1");
    auto* screen = OpenChallenge(Search());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIGuide") != nullptr; }));
    EXPECT_TRUE(screen->isShowGuide);
    gui->ClosePanel("UIGuide");

    // Another search on the same screen plays the arrival again, without the tutorial.
    screen->btnSerachPlayer->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return screen->searchPlayer != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    Settle(0.2);
    EXPECT_FALSE(gui->GetPanel("UIGuide"));

    // Shown again: once more.
    gui->ClosePanel("UIChallenge");
    gui->ClosePanel("UIStart");
    OpenChallenge(Search());
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIGuide") != nullptr; }));
    gui->CloseAllPanel();

    // Finished: never.
    Prepare(5000, "1|4");
    OpenChallenge(Search());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    Settle(0.2);
    EXPECT_FALSE(gui->GetPanel("UIGuide"));
}

// The car choice pages through the cars, wrapping at both ends; the start sends the chosen
// car, which the race then drives; a car resting after a challenge cannot start another.
TEST_F(ChallengeScreensTest, CarPagingWrapsTheChosenCarStartsAndABusyCarIsRefused)
{
    Prepare(5000, "1|4", {1002, 1003});
    auto cars = game->gameData->Cars();
    ASSERT_EQ(cars.size(), 3u);
    Root().CurSelecrCar(cars[0]);
    auto* screen = OpenChallenge(Search());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    UIChallengeCar* choice = screen->uiChallengeCar.Get();
    ASSERT_TRUE(choice && choice->View);
    EXPECT_EQ(choice->CurCar, cars[0]);
    EXPECT_EQ(choice->View->car_name->text(), cars[0]->Config()->GetName());
    EXPECT_EQ(screen->rewardCount->text(),
              std::to_string(GDChallenge::GetCanGetGoldCountInThisMap(cars[0], screen->curChallengeInfo->GoldPrizePool)));

    struct Step {
        const char* button;
        size_t expected;
    };
    for (const Step& s : {Step{"btn_left", 2}, Step{"btn_left", 1}, Step{"btn_right", 2}, Step{"btn_right", 0},
                          Step{"btn_right", 1}}) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(Click(screen, std::string("Anchor/uiChallengeCar/") + s.button));
        EXPECT_EQ(choice->CurCar, cars[s.expected]);
        EXPECT_EQ(choice->curIndex, static_cast<int>(s.expected));
    }
    EXPECT_FALSE(choice->FinishedCost.has_value());

    // The second car starts at once; the race screen gets the challenge and drives that car.
    auto challenge = screen->curChallengeInfo;
    ASSERT_TRUE(Click(screen, "Anchor/btnStart"));
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UIChallengeRace") != nullptr; }));
    EXPECT_FALSE(Challenge());
    EXPECT_TRUE(Start());  // every way out of the screen leads to the start screen
    auto* race = dynamic_cast<UIChallengeRaceController*>(gui->GetPanel("UIChallengeRace"));
    ASSERT_TRUE(race);
    EXPECT_EQ(race->curChallenge, challenge);
    EXPECT_EQ(Root().CurSelecrCar(), cars[1]);
    ASSERT_TRUE(StepUntil([&] { return challenge->CarTemplateId == 1002; }));
    ASSERT_TRUE(StepUntil([&] { return !cars[1]->IsFree(); }));
    gui->CloseAllPanel();

    // The same car, now resting: refused before anything is sent.
    auto* again = OpenChallenge(Search());
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    ASSERT_EQ(again->uiChallengeCar->CurCar, cars[1]);
    EXPECT_TRUE(again->uiChallengeCar->FinishedCost.has_value());
    EXPECT_TRUE(Shown(again->uiChallengeCar->View->btn_finish));
    ASSERT_TRUE(Click(again, "Anchor/btnStart"));
    EXPECT_TRUE(LastTipIs("Txt_Tips_CarIsBusy"));
    EXPECT_FALSE(again->isWaitStartMes);
    Settle(0.2);
    EXPECT_TRUE(Challenge());
    EXPECT_TRUE(again->curChallengeInfo->Records == nullptr || again->curChallengeInfo->Records->size() == 0);
}

// With no car at all the start refuses with a tip and sends nothing.
TEST_F(ChallengeScreensTest, WithoutACarTheStartIsRefused)
{
    Prepare(1000, "1|4");
    auto* screen = OpenChallenge(Search());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }));
    screen->uiChallengeCar->CurCar = nullptr;  // as for a player who owns none
    ASSERT_TRUE(Click(screen, "Anchor/btnStart"));
    EXPECT_TRUE(LastTipIs("Error_CAR_NOT_FOUND"));
    EXPECT_FALSE(screen->isWaitStartMes);
    Settle(0.2);
    EXPECT_TRUE(Challenge());
}

}  // namespace
