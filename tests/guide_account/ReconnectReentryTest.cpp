// The re-entry after a reconnect in the game as shipped: a player still inside the stage
// tutorial goes straight back into the tutorial stage.

#include <gtest/gtest.h>

#include "app/RootModel.h"
#include "data/config/GuideDataProvider.h"
#include "race/RaceModel.h"
#include "engine/ScopedLogCapture.h"
#include "tests/guide_account/GameFixture.h"

using namespace guide_account_test;

namespace {

class ReconnectReentryTest : public GameFixture {
protected:
    ReconnectReentryTest() { StartGame(); }
};

TEST_F(ReconnectReentryTest, ATutorialPlayerIsPutBackIntoTheTutorialStage)
{
    ASSERT_TRUE(IsOpen("IUIMain"));
    IPanel* before = gui->GetPanel("IUIMain");
    auto player = Player();
    // A player still inside the stage tutorial: no tutorial finished (the main menu marks the
    // stages' one done once it has shown).
    ASSERT_TRUE(logic->EditPlayer(game->gameData->PlayerAddress, [](auto& p) { p.clientSaves["guide"] = ""; }));
    ASSERT_TRUE(Until([&] { return !player->IsGuideEd(GuideFuncType::Map); }));
    const auto types = player->GetNewGuideFuncType();
    ASSERT_NE(std::find(types.begin(), types.end(), 1), types.end()) << "a new player is in the stage tutorial";
    ASSERT_LT(player->MaxCompletedMapId, GuideDataProvider::GetInstance().GetEndGuideByFuncTyps(1)->Id);

    engine::ScopedLogCapture log;
    gui->OnReconnect();
    EXPECT_NE(gui->GetPanel("IUIMain"), before) << "a fresh main menu";
    // The stage and its car load first, as a start from the stage selection loads them.
    ASSERT_TRUE(Until([&] { return gui->GetPanel("RacePanel") != nullptr; }));
    ASSERT_TRUE(game->gameData->Root->currentRace);
    ASSERT_TRUE(game->gameData->Root->currentRace->mapData);
    EXPECT_EQ(game->gameData->Root->currentRace->mapData->Id, player->CurCanPlayMapId());
    Settle(1.0);
    EXPECT_FALSE(log.Contains("is not loaded")) << "the race screen found its stage and car";
    EXPECT_FALSE(log.Contains("no start point")) << "the car is placed on the stage";
}

}  // namespace
