// The input commands of the one script format, played on the race screen: waiting for an
// object, keys, a held pad, the pointer on the wheel; a wait that is not met fails the
// script and a bad command is refused when the script is read.

#include <gtest/gtest.h>

#include "app/TimerManager.h"
#include "data/config/MapDataProvider.h"
#include "race/RacePanelController.h"
#include "race/SheeringWheelController.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/scenario/ScenarioError.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

class RaceScriptTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        gui->panelTemplates["RacePanel"] = Cached<engine::Template>("Assets/ResourcesDynamic/Panels/RacePanel.prefab");
        TimerManager::ServerTimeSource = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        auto row = MapDataProvider::GetInstance().GetDataById(3);
        race = Root().StartMapRace(row, 1001);
        const std::vector<std::string> keys = {row->PrefabUrl(), race->RaceCar->BaseCar->PrefabUrl()};
        for (const auto& key : keys) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            StepUntil([&] { return load->IsDone(); });
        }
        panel = gui->PushPanel<RacePanelController>("RacePanel");
        ASSERT_TRUE(panel);
    }
    void TearDown() override { TimerManager::ServerTimeSource = nullptr; }

    scenario::ScenarioPlayer::State Play(const std::string& text, std::string* failure = nullptr)
    {
        scenario::ScenarioPlayer player(scenario::ScenarioScript::Read(text), [this](const std::string& name) {
            IPanel* p = gui->GetPanel(name);
            return p && p->gameObject()->ActiveInHierarchy();
        });
        StepUntil(
            [&] {
                player.Tick();
                return player.Ended() || player.GetState() == scenario::ScenarioPlayer::State::Finished;
            },
            20.0);
        if (failure) {
            *failure = player.Failure();
        }
        return player.GetState();
    }

    std::shared_ptr<RaceModel> race;
    RacePanelController* panel = nullptr;
};

TEST_F(RaceScriptTest, KeysPadsAndTheWheelFromAScript)
{
    const std::string root = "PanelContainer/Panel<RacePanel>/Anchor/Operation";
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
    EXPECT_EQ(race->RaceCar->youmenTime, 1);
    EXPECT_FALSE(race->RaceCar->acclerateEnabled);
    EXPECT_EQ(race->RaceCar->GearValue, 0);  // key 1: P with the brake
    EXPECT_GE(race->RaceCar->shacheTime, 1);
    auto* wheel = panel->GetTransform()->Find("Anchor/Operation/btn_steeringwheel")->GetGameObject()->GetComponent<SheeringWheelController>();
    EXPECT_GT(wheel->angle, 0.0f);  // counter-clockwise
    EXPECT_GT(race->RaceCar->SheeringWheelAngle, 0.0f);
}

TEST_F(RaceScriptTest, UnmetWaitsFailAndBadCommandsAreRefused)
{
    std::string failure;
    EXPECT_EQ(Play("active PanelContainer/Nowhere 0.1\n", &failure), scenario::ScenarioPlayer::State::Failed);
    EXPECT_NE(failure.find("Nowhere"), std::string::npos);
    for (const char* bad : {"key F13\n", "key-down\n", "drag @1,2 3 4 0\n", "pointer-up @1\n", "hold @1,2 x\n",
                            "drag @1,2 nan 4 5\n"}) {
        EXPECT_THROW(scenario::ScenarioScript::Read(bad), scenario::ScenarioError) << bad;
    }
}

}  // namespace
