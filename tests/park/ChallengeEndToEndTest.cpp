// A whole challenge played from a script through the screens against the in-process
// emulator with a fixed draw: the hub's open, the search, a round lost on a parked car, the
// next round parked in P, the roulette, home; the records and the gold as the server keeps them.

#include <gtest/gtest.h>

#include <functional>

#include <fmt/format.h>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/GuideManager.h"
#include "app/RootModel.h"
#include "cars/RegisterCarsTypes.h"
#include "data/entities/GDChallenge.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/GDPlayer.h"
#include "net/messages/RespEndChallenge.h"
#include "data/entities/RuleSupport.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "park/ParkPanelData.h"
#include "park/PlayerParkingMapScene.h"
#include "park/RegisterParkTypes.h"
#include "race/CarController.h"
#include "race/CarspotController.h"
#include "race/ParkingTest.h"
#include "race/RaceModel.h"
#include "race/RaceCarModel.h"
#include "race/StageController.h"
#include "park/UIChallengeRaceController.h"
#include "race/UIChallengeRaceWinController.h"
#include "race/UIStartController.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/scenario/ScenarioPlayer.h"
#include "tools/scenario/ScenarioScript.h"

namespace {

class ChallengeEndToEndTest : public race_test::RaceGameFixture {
protected:
    ~ChallengeEndToEndTest() override
    {
        GuideManager::GetInstance().IsGuidIng = false;
        if (gui) {
            gui->CloseAllPanel();
        }
    }
    void SetUp() override
    {
        RaceGameFixture::SetUp();
    }

    UIChallengeRaceController* Race() const { return dynamic_cast<UIChallengeRaceController*>(gui->GetPanel("UIChallengeRace")); }
    std::string Pose() const
    {
        UIChallengeRaceController* race = Race();
        if (!race || !race->curCarScript) {
            return "no race";
        }
        const auto* t = race->curCarScript->GetTransform();
        std::string out = fmt::format("gear {} ", race->raceCarModel ? race->raceCarModel->GearValue : -9);
        out += fmt::format("car at ({:.2f}, {:.2f}, {:.2f}) yaw {:.1f}", t->Position().x, t->Position().y,
                                      t->Position().z, t->EulerAngles().y);
        if (race->sceneScript) {
            for (const auto& parked : race->sceneScript->carItems) {
                const auto p = parked->GetTransform()->Position();
                out += fmt::format("; parked ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
            }
        }
        if (race->mapScript) {
            for (const auto& slot : race->mapScript->targets) {
                const auto* s = slot->GetTransform();
                out += fmt::format("; slot ({:.2f}, {:.2f}, {:.2f}) yaw {:.1f}", s->Position().x, s->Position().y,
                                   s->Position().z, s->EulerAngles().y);
                if (auto* box = slot->SlotBox()) {
                    out += fmt::format(" inside {}", ParkingTest::AllInside(*box, race->curCarScript->WorldBoundPoints()));
                    for (const auto& p : race->curCarScript->WorldBoundPoints()) {
                        out += fmt::format(" ({:.2f},{:.2f})", p.x, p.z);
                    }
                }
            }
        }
        return out;
    }

    scenario::ScenarioPlayer::State PlayFile(const std::string& name, std::string* failure,
                                             const std::function<void()>& everyFrame)
    {
        scenario::ScenarioPlayer player(
            scenario::ScenarioScript::ReadFile(race_test::SourceDir() / "tools" / "scenario" / "scripts" / name),
            [this](const std::string& panel) {
                IPanel* p = gui->GetPanel(panel);
                return p && p->gameObject()->ActiveInHierarchy();
            });
        // As the park hub opens the challenge: without a target.
        player.openPanel = [this](const std::string& panel) {
            return panel == "UIChallenge" &&
                   GUIManager::PushPanelOn(game, "UIChallenge", std::make_shared<UIChallengeData>());
        };
        StepUntil(
            [&] {
                player.Tick();
                if (everyFrame) {
                    everyFrame();
                }
                return player.Ended() || player.GetState() == scenario::ScenarioPlayer::State::Finished;
            },
            300.0);
        *failure = player.Failure();
        return player.GetState();
    }
};

// The scripted round first drives straight into the parked car between the start and the
// slot, then weaves round it and parks in P; the draw of seed 7 with one failed round is won.
TEST_F(ChallengeEndToEndTest, ScriptedChallengeAgreesWithTheServer)
{
    constexpr int64_t gold = 5000;
    ASSERT_TRUE(logic->EditPlayer(Player()->Id, [](emulator::PlayerRecord& p) {
        p.gold = gold;
        p.maxCompletedMapId = 3;
        // Past the stage and challenge tutorials, so no tutorial overlay opens on the way.
        p.clientSaves["guide"] = "1|4";
        p.authorizedPlatform = 1;  // signed in: a finished challenge tutorial asks for it before a search
    }));
    ASSERT_TRUE(StepUntil([&] {
        return Player()->Gold == gold && Player()->IsGuideEd(GuideFuncType::ChallengeSucc) &&
               Player()->AuthorizedPlatform != EMPlatform::None;
    }));
    ASSERT_TRUE(Player()->ParkingMap);
    const int64_t searchCost = Player()->ParkingMap->costSearchPlayer().num;
    ASSERT_GT(searchCost, 0);
    logic->Challenges().SetSeed(7);

    // What the result screen showed, and which race screens there were.
    std::shared_ptr<RespEndChallenge> drawn;
    std::shared_ptr<GDChallenge> challenge;
    bool wonButtons = false, lostButtons = false, sawLoss = false;
    std::string failure;
    const auto state = PlayFile("challenge.txt", &failure, [&] {
        if (UIChallengeRaceController* race = Race(); race && race->showData && race->showData->info) {
            challenge = race->showData->info;
        }
        sawLoss = sawLoss || gui->GetPanel("UIChallengeRaceLose") != nullptr;
        auto* win = dynamic_cast<UIChallengeRaceWinController*>(gui->GetPanel("UIChallengeRaceWin"));
        if (win && win->respEndChallenge) {
            drawn = win->respEndChallenge;
            wonButtons = win->btns1 && win->btns1->ActiveSelf();
            lostButtons = win->btns2 && win->btns2->ActiveSelf();
        }
    });
    ASSERT_EQ(state, scenario::ScenarioPlayer::State::Finished) << failure << "; " << Pose();

    // The challenge's two rounds: lost on the parked car, then won in the slot.
    ASSERT_TRUE(challenge);
    EXPECT_TRUE(sawLoss);
    std::vector<EMChallengeRecordStatus> rounds;
    for (const auto& [index, address] : *challenge->Records) {
        const auto round = RuleSupport::FindEntity<GDChallengeRecord>(address);
        rounds.push_back(round ? round->Status : EMChallengeRecordStatus{});
    }
    EXPECT_EQ(rounds, (std::vector{EMChallengeRecordStatus::Failed, EMChallengeRecordStatus::Successed}));

    // The draw on screen is the server's, and the gold is what it granted.
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Index, 1);
    EXPECT_EQ(wonButtons, drawn->Index == 1);
    EXPECT_EQ(lostButtons, drawn->Index != 1);
    const int64_t won = drawn->Index == 1 ? drawn->MaxAwardGold : 0;
    EXPECT_GT(won, 0);
    EXPECT_EQ(challenge->Status, EMChallengeStatus::Win);
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == gold - searchCost + won; })) << Player()->Gold;
    int64_t serverGold = -1;
    ASSERT_TRUE(logic->EditPlayer(Player()->Id, [&](emulator::PlayerRecord& p) { serverGold = p.gold; }));
    EXPECT_EQ(serverGold, gold - searchCost + won);

    // Home: the race and its result are gone, the start screen is on its challenge tab.
    EXPECT_FALSE(Race());
    EXPECT_FALSE(gui->GetPanel("UIChallengeRaceWin"));
    auto* start = dynamic_cast<UIStartController*>(gui->GetPanel("UIStart"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->curUIType, UIStartType::Pvp);
}

}  // namespace
