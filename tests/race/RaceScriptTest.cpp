// The input commands of the one script format, played on the race screen: waiting for an
// object, keys, a held pad, the pointer on the wheel; a wait that is not met fails the
// script and a bad command is refused when the script is read. The race scripts of
// tools/scenario/scripts drive stage 3 to its result and into the pillar.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameDataManager.h"
#include "app/NewBackPlayData.h"
#include "app/TimerManager.h"
#include "data/config/MapDataProvider.h"
#include "engine/Transform.h"
#include "net/messages/ReqEndRaceAtlas.h"
#include "race/CarController.h"
#include "race/RacePanelController.h"
#include "race/SheeringWheelController.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

// Each test starts from a stage-3 race already open with car 1001. Script text or a script file
// becomes a ScenarioPlayer that is ticked from inside the StepUntil condition, so the game and the
// script advance together frame by frame. Afterwards the tests judge the outcome from the race
// model, the panel and the requests the emulator logged.
class RaceScriptTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        TimerManager::ServerTimeSource = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        // A player who has reached stage 3, so the server takes the race's end.
        ASSERT_TRUE(logic->EditPlayer(game->gameData->PlayerAddress, [](emulator::PlayerRecord& p) { p.maxCompletedMapId = 2; }));
        auto row = MapDataProvider::GetInstance().GetDataById(3);
        race = Root().StartMapRace(row, 1001);
        // The stage and car templates are waited for ahead of the push, so the panel does not open
        // while they are still loading.
        const std::vector<std::string> keys = {row->PrefabUrl(), race->RaceCar->BaseCar->PrefabUrl()};
        for (const auto& key : keys) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            StepUntil([&] { return load->IsDone(); });
        }
        panel = gui->PushPanel<RacePanelController>("RacePanel");
        ASSERT_TRUE(panel);
    }
    // The time source is static and outlives the fixture; without the reset a later test in the
    // same process would still read the steady clock.
    void TearDown() override { TimerManager::ServerTimeSource = nullptr; }

    // Malformed text throws from Read before any frame is stepped. A script that parses gets 20
    // seconds.
    scenario::ScenarioPlayer::State Play(const std::string& text, std::string* failure = nullptr)
    {
        return Play(scenario::ScenarioScript::Read(text), failure, 20.0);
    }
    // Plays one of the scripts in tools/scenario/scripts; everyFrame runs after each frame.
    scenario::ScenarioPlayer::State PlayFile(const std::string& name, std::string* failure,
                                             const std::function<void()>& everyFrame = {})
    {
        return Play(scenario::ScenarioScript::ReadFile(race_test::SourceDir() / "tools" / "scenario" / "scripts" / name), failure,
                    300.0, everyFrame);
    }
    // Running out of seconds is not reported separately: the returned state is then whatever the
    // player was in, which is why callers assert Finished rather than the absence of Failed.
    scenario::ScenarioPlayer::State Play(scenario::ScenarioScript script, std::string* failure, double seconds,
                                         const std::function<void()>& everyFrame = {})
    {
        // A panel counts as present only while it is active in the hierarchy, so one that is
        // pushed but hidden does not satisfy a script's wait.
        scenario::ScenarioPlayer player(std::move(script), [this](const std::string& name) {
            IPanel* p = gui->GetPanel(name);
            return p && p->gameObject()->ActiveInHierarchy();
        });
        StepUntil(
            [&] {
                // The observer runs before the tick, so it sees the frame as the game left it,
                // before the script's next command acts. The test guards against calling an empty
                // std::function, which would throw.
                if (everyFrame) {
                    everyFrame();
                }
                player.Tick();
                return player.Ended() || player.GetState() == scenario::ScenarioPlayer::State::Finished;
            },
            seconds);
        if (failure) {
            *failure = player.Failure();
        }
        return player.GetState();
    }
    int Ops(const std::string& op) const
    {
        int n = 0;
        for (const auto& o : RaceOps()) {
            n += o == op;
        }
        return n;
    }
    // If several end requests were logged the last one wins. With none, the message's default
    // result comes back, so check Ops("EndRaceAtlas") as well.
    EMRaceResult EndResult() const
    {
        ReqEndRaceAtlas end;
        for (const auto& r : logic->RaceRequests()) {
            if (r.operation == "EndRaceAtlas") {
                end.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
            }
        }
        return end.Result;
    }
    std::string CarPose() const
    {
        const auto* t = panel->carScript->GetTransform();
        return fmt::format("car at ({:.2f}, {:.2f}) yaw {:.1f}", t->LocalPosition().x, t->LocalPosition().z,
                           t->LocalEulerAngles().y);
    }

    std::shared_ptr<RaceModel> race;
    RacePanelController* panel = nullptr;
};

TEST_F(RaceScriptTest, KeysPadsAndTheWheelFromAScript)
{
    const std::string root = "PanelContainer/Panel<RacePanel>/Anchor/Operation";
    // The pointer goes a quarter turn round (354,321): its offsets are (100,0), (86,39), (46,79)
    // and (0,100), from right of that point to above it, which is counter-clockwise with y
    // upwards.
    const auto state = Play("panel RacePanel 5\n"
                            "active " + root + "/right/top 10\n"
                            "key 2\n"
                            "hold " + root + "/right/btn_acclerate 0.3\n"
                            "key 1\n"
                            "pointer-down @454,321\n"
                            "pointer-move @440,360\n"
                            "pointer-move @400,400\n"
                            "pointer-move @354,421\n"
                            "pointer-up @354,421\n"
                            "frames 2\n");
    ASSERT_EQ(state, scenario::ScenarioPlayer::State::Finished);
    EXPECT_TRUE(race->RaceCar->isGameStart);
    // One hold of 0.3 s spans many frames yet gives 1: presses are counted, not frames.
    EXPECT_EQ(race->RaceCar->youmenTime, 1);
    EXPECT_FALSE(race->RaceCar->acclerateEnabled);
    EXPECT_EQ(race->RaceCar->GearValue, 0);  // key 1: P with the brake
    EXPECT_GE(race->RaceCar->shacheTime, 1);
    auto* wheel = panel->GetTransform()->Find("Anchor/Operation/btn_steeringwheel")->GetGameObject()->GetComponent<SheeringWheelController>();
    // The lever is in P by the time the pointer lifts, and there the wheel keeps its angle. In D
    // it would turn back 4 degrees per fixed step.
    EXPECT_GT(wheel->angle, 0.0f);  // counter-clockwise
    EXPECT_GT(race->RaceCar->SheeringWheelAngle, 0.0f);
}

TEST_F(RaceScriptTest, UnmetWaitsFailAndBadCommandsAreRefused)
{
    std::string failure;
    EXPECT_EQ(Play("active PanelContainer/Nowhere 0.1\n", &failure), scenario::ScenarioPlayer::State::Failed);
    EXPECT_NE(failure.find("Nowhere"), std::string::npos);
    // These cover an unknown key, a missing argument, a zero last number, half a point, a word in
    // place of a number, and nan, which ordinary number parsing accepts.
    for (const char* bad : {"key F13\n", "key-down\n", "drag @1,2 3 4 0\n", "pointer-up @1\n", "hold @1,2 x\n",
                            "drag @1,2 nan 4 5\n"}) {
        EXPECT_THROW(scenario::ScenarioScript::Read(bad), scenario::ScenarioError) << bad;
    }
}

TEST_F(RaceScriptTest, StageThreeScriptParksBothSlotsAndReachesTheResult)
{
    std::string failure;
    const auto state = PlayFile("race-stage-3.txt", &failure);
    ASSERT_EQ(state, scenario::ScenarioPlayer::State::Finished) << failure << "; " << CarPose();
    EXPECT_EQ(race->State, RaceState::Succeed);
    ASSERT_TRUE(StepUntil([&] { return Ops("EndRaceAtlas") == 1; }));
    // The list is copied only after the wait, so that it includes the end request.
    const auto ops = RaceOps();
    EXPECT_EQ(ops.front(), "StartRace");
    EXPECT_EQ(Ops("Parking"), 2);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[ops.size() - 2], "Parking");
    EXPECT_EQ(EndResult(), EMRaceResult::Completed);
    EXPECT_TRUE(gui->GetPanel("UIResult"));
    EXPECT_EQ(panel->targetIndex, 2);
}

// The developer recorder on the stage-three script, one recording per slot (the second from
// where the first parked), which made the hint replays the emulator serves for both slots.
// With CARSPOT_WRITE_SAMPLE_REPLAYS set to a folder the recordings are written there.
TEST_F(RaceScriptTest, TheRecordedDrivesOfBothStageThreeSlotsMatchTheSamples)
{
    const auto folder = data.path() / "recordings";
    ::setenv("CARSPOT_RECORDING_DIR", folder.c_str(), 1);
    GameDataManager::GetInstance().IsCanLuZhiGamePlay = true;
    int recording = -1;  // the slot being recorded, from 0
    std::string failure;
    const auto state = PlayFile("race-stage-3.txt", &failure, [&] {
        auto& model = panel->raceCarModel;
        if (!model) {
            return;
        }
        // When slot 0 is parked, targetIndex goes from 0 to 1 while recording is still 0:
        // recording 0 is closed and the block below opens recording 1 in the same frame, leaving
        // no gap between the drives.
        if (recording >= 0 && panel->targetIndex != recording) {
            // The slot is parked: its drive is done, the next one starts from here.
            model->OnTestEnd(recording);
            recording = -1;
        }
        // Recording waits for the race clock to run, which keeps the countdown out of the first
        // drive. After the second parking targetIndex is 2, so no third recording starts.
        if (recording < 0 && model->isCDTimeIng && panel->targetIndex < 2) {
            panel->OnTestStart();
            recording = panel->targetIndex;
        }
    });
    ::unsetenv("CARSPOT_RECORDING_DIR");
    // The flag lives in a singleton, so it is cleared before the assertion below, which would
    // leave the test early on failure.
    GameDataManager::GetInstance().IsCanLuZhiGamePlay = false;
    ASSERT_EQ(state, scenario::ScenarioPlayer::State::Finished) << failure << "; " << CarPose();
    // A file that cannot be opened reads as an empty string, which the check on the recorded text
    // catches.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    for (int slot = 1; slot <= 2; ++slot) {
        // File names count slots from 1 while partIndex counts from 0: 3-1.txt holds partIndex 0.
        const std::string name = "3-" + std::to_string(slot) + ".txt";
        const std::string recorded = read(folder / name);
        ASSERT_FALSE(recorded.empty()) << name;
        // An unset or empty variable writes nothing. Writing comes before the comparison, so fresh
        // recordings are saved even when they differ from the samples.
        if (const char* out = std::getenv("CARSPOT_WRITE_SAMPLE_REPLAYS"); out && *out) {
            std::filesystem::create_directories(out);
            std::ofstream(std::filesystem::path(out) / name, std::ios::binary) << recorded;
        }
        const auto mine = NewGameBackPlayData::Parse(recorded);
        mine.CheckFor(3, 2);
        EXPECT_EQ(mine.partIndex, slot - 1);
        const auto sample = NewGameBackPlayData::Parse(read(race_test::SourceDir() / "assets" / "Replays" / name));
        // Equal lengths are required first because the loop indexes both lists with the same i.
        ASSERT_EQ(mine.list.size(), sample.list.size()) << name;
        for (std::size_t i = 0; i < mine.list.size(); ++i) {
            const auto a = mine.list[i].Values(), b = sample.list[i].Values();
            for (std::size_t k = 0; k < 4; ++k) {
                ASSERT_NEAR(a[k], b[k], 0.01f) << name << " frame " << i << " value " << k;
            }
        }
    }
}

TEST_F(RaceScriptTest, PillarScriptCrashesAndEndsCollidedLater)
{
    // Frame times (in game seconds) at which the race failed and the end was reported.
    float now = 0.0f;
    float failedAt = -1.0f;
    float endAt = -1.0f;
    bool labelShown = false;
    int crashesAtEnd = -1;
    std::string failure;
    const auto state = PlayFile("race-stage-3-pillar.txt", &failure, [&] {
        // One frame is 0.02 s. Only the difference between two of these times is used, so the
        // starting offset cancels out.
        now += 0.02f;
        if (failedAt < 0.0f && race->State == RaceState::Failed) {
            failedAt = now;
        }
        if (failedAt >= 0.0f) {
            // The label may be hidden again before the script ends, so a single sighting is
            // remembered.
            labelShown = labelShown || panel->objLosePower->ActiveSelf();
        }
        if (endAt < 0.0f && Ops("EndRaceAtlas") == 1) {
            endAt = now;
            // The crash count is taken in the frame the end request first appears; read after the
            // script, it would say nothing about their order.
            crashesAtEnd = Ops("Crash");
        }
    });
    ASSERT_EQ(state, scenario::ScenarioPlayer::State::Finished) << failure << "; " << CarPose();
    ASSERT_GE(failedAt, 0.0f);
    EXPECT_TRUE(labelShown);
    EXPECT_EQ(crashesAtEnd, 1);  // the crash went first
    // The gap must be at least 0.6 s, or 30 frames; the 0.001 absorbs rounding from the repeated
    // float additions. If no end was reported, endAt stays -1 and the difference is negative, so
    // this fails too.
    EXPECT_GE(endAt - failedAt, 0.6f - 0.001f);
    EXPECT_EQ(EndResult(), EMRaceResult::Collided);
    EXPECT_EQ(Ops("Parking"), 0);
    EXPECT_TRUE(gui->GetPanel("UIResult"));
}

}  // namespace
