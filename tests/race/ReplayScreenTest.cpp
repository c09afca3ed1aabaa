// The hint replay screen against the emulator: one button per slot, slots fetched once,
// one stored frame per rendered frame while the race is held, the race released on close or
// when a hint brings nothing; the whole hint on stage 2 with the sample replay, and the
// recorder's drive that made that sample.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "ui/framework/GUIManager.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/TimerManager.h"
#include "data/config/MapDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "net/MessageLimits.h"
#include "net/OrvanManager.h"
#include "net/Transport.h"
#include "net/messages/ReqGetMapHint.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/RaceCarModel.h"
#include "race/RaceDialogData.h"
#include "race/IUIMapBackPlayController.h"
#include "race/RacePanelBackPlayController.h"
#include "race/RacePanelBackPlayItem.h"
#include "race/RacePanelController.h"
#include "race/RaceResultData.h"
#include "race/StageController.h"
#include "tests/race/RaceGameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* PanelKey = "Assets/ResourcesDynamic/Panels/RacePanel.prefab";
constexpr const char* ReplayKey = "Assets/ResourcesDynamic/Panels/RacePanelBackPlay.prefab";

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A replay of stage/slot whose car moves 1 along x per frame.
std::string Replay(int stage, int slot, int frames)
{
    NewGameBackPlayData r;
    r.mapId = stage;
    r.partIndex = slot;
    for (int i = 0; i < frames; ++i) {
        NewBackPlayData f;
        f.l = {NewBackPlayData::Fixed(static_cast<float>(i + 1), 3), "2.000", "90.0", "15", "0", "20", "-8", "60", "0"};
        r.list.push_back(f);
    }
    return r.ToJson();
}

class ReplayScreenTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        TimerManager::ServerTimeSource = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
        PlayerPrefsManager::GetInstance().OnSaveGameOperationState(true);
    }
    void TearDown() override
    {
        TimerManager::ServerTimeSource = nullptr;
        GuideManager::GetInstance().IsGuidIng = false;
        GameDataManager::GetInstance().IsCanLuZhiGamePlay = false;
        engine::Time::SetTimeScale(1.0f);
    }

    void Load(const std::string& key)
    {
        auto load = game->assetsManager->LoadAsset<engine::Template>(key);
        StepUntil([&] { return load->IsDone(); });
    }
    RacePanelController* Open(int mapId, int carId = 1001)
    {
        // The player has reached the stage, so the server takes the race's end.
        logic->EditPlayer(game->gameData->PlayerAddress,
                          [mapId](emulator::PlayerRecord& p) { p.maxCompletedMapId = std::max(p.maxCompletedMapId, mapId - 1); });
        auto row = MapDataProvider::GetInstance().GetDataById(mapId);
        race = Root().StartMapRace(row, carId);
        Load(row->PrefabUrl());
        Load(race->RaceCar->BaseCar->PrefabUrl());
        panel = gui->PushPanel<RacePanelController>("RacePanel");
        return panel;
    }
    // Stage 2 opens with its tutorial overlay; the countdown starts once it is closed.
    void Countdown()
    {
        if (gui->GetPanel("IUIGuide")) {
            gui->ClosePanel("IUIGuide");
            GuideManager::GetInstance().SendEvent(GuideType::ClosedUIGuide);
        }
        ASSERT_TRUE(StepUntil([&] { return race->RaceCar->isGameStart; }, 10.0));
    }
    RacePanelBackPlayController* ShowReplay(const std::string& json, VoidDelegate func = nullptr)
    {
        auto data = std::make_shared<RacePanelBackPlayData>();
        data->data = NewGameBackPlayData::Parse(json);
        data->func = std::move(func);
        return gui->PushPanel<RacePanelBackPlayController>("RacePanelBackPlay", data);
    }
    std::vector<int> HintIndexes() const
    {
        std::vector<int> out;
        for (const auto& r : logic->RaceRequests()) {
            if (r.operation == "GetMapHint") {
                ReqGetMapHint sent;
                sent.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
                out.push_back(sent.Index);
            }
        }
        return out;
    }
    void Key(engine::KeyCode key, int frames)
    {
        engine::Input::QueueKey(key, true);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
        engine::Input::QueueKey(key, false);
        Frame();
    }

    std::shared_ptr<RaceModel> race;
    RacePanelController* panel = nullptr;
};

TEST_F(ReplayScreenTest, OneButtonPerSlotAndTheMarkerOnlyForSeveralSlots)
{
    struct Case {
        int stage;
        std::vector<std::string> labels;
        bool marker;
    } cases[] = {{2, {"1"}, false}, {5, {"1", "2", "3"}, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Open(c.stage));
        auto* replay = ShowReplay(Replay(c.stage, 0, 3));
        ASSERT_TRUE(replay);
        std::vector<std::string> labels;
        for (auto* b : replay->ShownItems()) {
            labels.push_back(b->lab->text());
            EXPECT_EQ(b->select->ActiveSelf(), b->targetIndex == 0);
        }
        EXPECT_EQ(labels, c.labels) << c.stage;
        EXPECT_EQ(replay->grid->Find("changed(Clone)") != nullptr, c.marker) << c.stage;
        // The replay car is row 20113 whatever car is driven.
        EXPECT_EQ(replay->carData->Id, RacePanelBackPlayController::ReplayCarId);
        EXPECT_FALSE(replay->carScript->Enabled());
        replay->OnBtnClosedClick();
        gui->ClosePanel("RacePanel");
        Root().EndRace();
        Frame();
    }
}

TEST_F(ReplayScreenTest, ASlotIsFetchedOnceThenPlayedFromTheCache)
{
    ASSERT_TRUE(Open(5));
    auto* replay = ShowReplay(Replay(5, 0, 2));
    ASSERT_TRUE(replay);
    logic->Race().SetMapHint(5, 2, Replay(5, 1, 4));
    replay->OnBtnClick(1);
    ASSERT_TRUE(StepUntil([&] { return replay->dic.contains(1); }));
    EXPECT_EQ(HintIndexes(), std::vector<int>{2});
    EXPECT_EQ(replay->stageController->targets[1]->State, CarspotState::Target);
    EXPECT_EQ(replay->stageController->targets[0]->State, CarspotState::Disabled);
    replay->OnBtnClick(0);
    replay->OnBtnClick(1);
    Settle(0.2);
    EXPECT_EQ(HintIndexes(), std::vector<int>{2});
    // A replay of another stage for that slot would be refused: nothing is stored.
    logic->Race().SetMapHint(5, 3, Replay(4, 2, 4));
    replay->OnBtnClick(2);
    Settle(0.3);
    EXPECT_FALSE(replay->dic.contains(2));
}

// The player moves on to another slot before the first one's replay has come: the last
// choice is fetched once the pending answer is in, and it is the one played.
TEST_F(ReplayScreenTest, ASlotChosenWhileAnotherIsPendingIsServedAfterIt)
{
    ASSERT_TRUE(Open(5));
    auto* replay = ShowReplay(Replay(5, 0, 2));
    ASSERT_TRUE(replay);
    logic->Race().SetMapHint(5, 2, Replay(5, 1, 3));
    logic->Race().SetMapHint(5, 3, Replay(5, 2, 5));
    replay->OnBtnClick(1);
    replay->OnBtnClick(2);  // slot 2's request is still pending
    ASSERT_TRUE(StepUntil([&] { return replay->dic.contains(2); }));
    EXPECT_EQ(HintIndexes(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(replay->dic.contains(1));
    EXPECT_EQ(replay->curIndex, 2);
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(replay->carScript->GetTransform()->LocalPosition().x, 5.0f) << "slot 3's last frame";
    // Back to the first choice while nothing is pending: from the cache, no request.
    replay->OnBtnClick(1);
    Settle(0.2);
    EXPECT_EQ(HintIndexes(), (std::vector<int>{2, 3}));
}

TEST_F(ReplayScreenTest, OneStoredFramePerRenderedFrameWhileTheRaceIsHeld)
{
    ASSERT_TRUE(Open(2));
    Countdown();
    bool ran = false;
    auto* replay = ShowReplay(Replay(2, 0, 4), [&] { ran = true; });
    ASSERT_TRUE(replay);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(race->isGamePause);
    EXPECT_FALSE(race->RaceCar->isCDTimeIng);
    engine::Transform* car = replay->carScript->GetTransform();
    // The first frame shows with the screen, then one per rendered frame.
    std::vector<float> xs{car->LocalPosition().x};
    for (int i = 0; i < 5; ++i) {
        Frame();
        xs.push_back(car->LocalPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 4, 4}));
    EXPECT_NEAR(car->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(replay->CameraPH->GetTransform()->LocalPosition(), engine::Vector3(0, 20, -8));

    replay->OnBtnClosedClick();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(race->isGamePause);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(race->RaceCar->isCDTimeIng);
    Frame();
    EXPECT_FALSE(gui->GetPanel("RacePanelBackPlay"));
}

TEST_F(ReplayScreenTest, AHintThatBringsNoReplayReleasesAHeldRace)
{
    // A replay past the bound both sides keep to: the server neither stores nor serves it
    // (saying so), and the client gets a refused hint on a session that stays up.
    carspot_test::TempFolder replays("carspot-replays");
    std::ofstream(replays.path() / "2-1.txt") << std::string(Orvan::MaxHintReplayBytes + 1, ' ');
    std::mutex logMutex;
    std::vector<std::string> serverLog;
    logic->Race().SetLog([&](const std::string& line) {
        std::lock_guard lock(logMutex);
        serverLog.push_back(line);
    });
    struct Case {
        const char* what;
        std::function<void()> serve;
    } cases[] = {
        {"too long",
         [&] {
             EXPECT_FALSE(logic->Race().SetMapHint(2, 1, std::string(Orvan::MaxHintReplayBytes + 1, ' ')));
             logic->Race().SetReplayFolder(replays.path());
         }},
        {"empty", [&] { logic->Race().SetMapHint(2, 1, ""); }},
        {"refused", [&] { logic->Race().SetMapHint(2, 1, Replay(3, 0, 2)); }},
        {"rejected", [&] {
             server.Routes([](emulator::RouteTable& r) {
                 r.SetOperation("GetMapHint", [](emulator::RequestContext&) { return emulator::RouteReply::Error(20001, "no"); });
             });
         }},
    };
    ASSERT_TRUE(Open(2));
    Countdown();
    Player()->SaveMapHuiFangAD(2);
    ASSERT_TRUE(StepUntil([&] { return Player()->IsMapHuiFangAD(2); }));
    for (const auto& c : cases) {
        c.serve();
        // As the hint's advert dialog holds it.
        race->isGamePause = true;
        engine::Time::SetTimeScale(0.0f);
        race->RaceCar->onGameEnd();
        panel->isCanClick = true;
        panel->OnBackPlay();
        EXPECT_TRUE(race->isGamePause) << c.what;  // held until the answer
        ASSERT_TRUE(StepUntil([&] { return !race->isGamePause; }, 5.0)) << c.what;
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << c.what;
        EXPECT_TRUE(race->RaceCar->isCDTimeIng) << c.what;
        EXPECT_FALSE(gui->GetPanel("RacePanelBackPlay")) << c.what;
        EXPECT_TRUE(game->orvanManager->CurrentTransport() && game->orvanManager->CurrentTransport()->Connected())
            << c.what;
    }
    std::lock_guard lock(logMutex);
    ASSERT_EQ(serverLog.size(), 2u);
    EXPECT_NE(serverLog[0].find("not stored"), std::string::npos) << serverLog[0];
    EXPECT_NE(serverLog[1].find("2-1.txt not served"), std::string::npos) << serverLog[1];
}

// Stage 2 with the sample replay the emulator serves from the content pack: the advert first,
// then the replay; a later race asks at once.
TEST_F(ReplayScreenTest, StageTwoHintWithTheSampleReplay)
{
    ASSERT_TRUE(Open(2));
    Countdown();
    panel->OnBackPlay();
    auto* dialog = dynamic_cast<IUIMapBackPlayController*>(gui->GetPanel("IUIMapBackPlay"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(HintIndexes().empty());
    dialog->OnAD();  // the advert is watched; the dialog closes and the race stays held
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("RacePanelBackPlay") != nullptr; }));
    EXPECT_EQ(HintIndexes(), std::vector<int>{1});
    EXPECT_TRUE(Player()->IsMapHuiFangAD(2));
    auto* replay = dynamic_cast<RacePanelBackPlayController*>(gui->GetPanel("RacePanelBackPlay"));
    ASSERT_TRUE(replay);
    const auto sample = NewGameBackPlayData::Parse(ReadFile(race_test::SourceDir() / "assets" / "Replays" / "2-1.txt"));
    ASSERT_FALSE(sample.list.empty());
    for (std::size_t i = 0; i <= sample.list.size(); ++i) {
        Frame();
    }
    const auto last = sample.list.back().Values();
    EXPECT_NEAR(replay->carScript->GetTransform()->LocalPosition().z, last[1], 1e-3f);
    replay->OnBtnClosedClick();
    EXPECT_TRUE(panel->isCanClick);

    // The race runs on: park it.
    Frame();
    auto* t = panel->carScript->GetTransform();
    t->SetLocalPosition({0, 0, -10});
    t->SetLocalEulerAngles({0, 0, 0});
    engine::Input::QueueKey(engine::KeyCode::Alpha1, true);
    ASSERT_TRUE(StepUntil([&] { return race->State == RaceState::Succeed; }));
    engine::Input::QueueKey(engine::KeyCode::Alpha1, false);
    gui->ClosePanel("RacePanel");
    Root().EndRace();
    Frame();

    // Unlocked now, also as the server echoed it: the next race asks at once.
    ASSERT_TRUE(Open(2));
    Countdown();
    panel->OnBackPlay();
    EXPECT_FALSE(gui->GetPanel("IUIMapBackPlay"));
    ASSERT_TRUE(StepUntil([&] { return HintIndexes().size() == 2; }));
}

// The developer recorder's drive into stage 2's slot, which made the sample the emulator
// serves. With CARSPOT_WRITE_SAMPLE_REPLAYS set to a folder the recording is written there.
TEST_F(ReplayScreenTest, TheRecordedDriveMatchesTheSample)
{
    const auto folder = data.path() / "recordings";
    ::setenv("CARSPOT_RECORDING_DIR", folder.c_str(), 1);
    GameDataManager::GetInstance().IsCanLuZhiGamePlay = true;
    ASSERT_TRUE(Open(2));
    ASSERT_TRUE(panel->testObj->ActiveSelf());
    Countdown();
    panel->OnTestStart();
    Key(engine::KeyCode::W, 289);
    Key(engine::KeyCode::Q, 60);
    panel->OnTestEnd();
    ::unsetenv("CARSPOT_RECORDING_DIR");
    const std::string recorded = ReadFile(folder / "2-1.txt");
    ASSERT_FALSE(recorded.empty());
    if (const char* out = std::getenv("CARSPOT_WRITE_SAMPLE_REPLAYS"); out && *out) {
        std::filesystem::create_directories(out);
        std::ofstream(std::filesystem::path(out) / "2-1.txt", std::ios::binary) << recorded;
    }
    const auto mine = NewGameBackPlayData::Parse(recorded);
    const auto sample = NewGameBackPlayData::Parse(ReadFile(race_test::SourceDir() / "assets" / "Replays" / "2-1.txt"));
    mine.CheckFor(2, 1);
    ASSERT_EQ(mine.list.size(), sample.list.size());
    for (std::size_t i = 0; i < mine.list.size(); ++i) {
        const auto a = mine.list[i].Values(), b = sample.list[i].Values();
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_NEAR(a[k], b[k], 0.01f) << "frame " << i << " value " << k;
        }
    }
    // The drive ends in the slot.
    const auto end = mine.list.back().Values();
    EXPECT_NEAR(end[0], 0.0f, 0.6f);
    EXPECT_NEAR(end[1], -10.0f, 1.0f);
}

}  // namespace
