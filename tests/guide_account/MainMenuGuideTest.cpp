// The main menu against the emulator: with the stage tutorial done and the car-shop one
// not, showing the menu opens the car-shop step over its own car-shop button, the server
// records the step, and closing the overlay ends the tutorial state.

#include <gtest/gtest.h>

#include <cmath>

#include "app/GuideManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "tests/guide_account/GameFixture.h"
#include "ui/screens/IUIGuideController.h"
#include "ui/screens/IUIMainController.h"
#include "ui/screens/UIGuideCloneNode.h"
#include "ui/screens/UIGuideCloneNodePanel.h"
#include "ui/widgets/UITools.h"

using namespace guide_account_test;

namespace {

class MainMenuGuideTest : public GameFixture {
protected:
    MainMenuGuideTest() { StartGame(); }
};

TEST_F(MainMenuGuideTest, TheMenuOpensTheCarShopStepOnItsButtonAndTheStepIsRecorded)
{
    ASSERT_TRUE(logic->EditPlayer(game->gameData->PlayerAddress, [](auto& p) { p.clientSaves["guide"] = "1"; }));
    ASSERT_TRUE(Until([&] {
        return Player()->IsGuideEd(GuideFuncType::Map) && !Player()->IsGuideEd(GuideFuncType::CarShop);
    }));
    // The player, past the stages' tutorial, launches the game again.
    StartGame();
    ASSERT_TRUE(Player()->IsGuideEd(GuideFuncType::Map) && !Player()->IsGuideEd(GuideFuncType::CarShop));

    auto* menu = dynamic_cast<IUIMainController*>(gui->GetPanel("IUIMain"));
    ASSERT_TRUE(menu);
    // The menu's template names both of its guide targets, on the controls the steps mean.
    auto* targets = menu->GetGameObject()->GetComponent<UIGuideCloneNodePanel>();
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->guideList.size(), 2u);
    engine::Transform* root = menu->GetGameObject()->GetTransform();
    auto* carShop = root->Find("Anchor/btnCarShop")->GetGameObject()->GetComponent<UIGuideCloneNode>();
    auto* start = root->Find("Anchor/btnMap")->GetGameObject()->GetComponent<UIGuideCloneNode>();
    ASSERT_TRUE(carShop && start);
    EXPECT_EQ(carShop->btn, "btn_carshop");
    EXPECT_EQ(start->btn, "btn_start");
    EXPECT_EQ(targets->guideList[0].Get(), carShop);
    EXPECT_EQ(targets->guideList[1].Get(), start);

    auto* overlay = dynamic_cast<IUIGuideController*>(gui->GetPanel("IUIGuide"));
    ASSERT_TRUE(overlay) << "the menu opened no tutorial overlay";
    ASSERT_TRUE(overlay->currentGuideData);
    EXPECT_EQ(overlay->currentGuideData->Id, 1009);
    EXPECT_TRUE(GuideManager::GetInstance().IsGuidIng);

    // Arrow and frame sit on the car-shop button, ten units larger than it.
    const engine::Vector3 at = carShop->GetTransform()->Position();
    ASSERT_TRUE(overlay->imgArrow->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(overlay->imgArrow->GetTransform()->Position().x, at.x, 0.01);
    EXPECT_NEAR(overlay->imgArrow->GetTransform()->Position().y, at.y, 0.01);
    EXPECT_EQ(UITools::getWidth(overlay->imgArrow.Get()), UITools::getWidth(carShop) + 10);
    ASSERT_TRUE(overlay->imgMask->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(overlay->imgMask->GetTransform()->Position().x, at.x, 0.01);
    EXPECT_NEAR(overlay->imgMask->GetTransform()->Position().y, at.y, 0.01);
    EXPECT_EQ(UITools::getHeight(overlay->imgMask.Get()), UITools::getHeight(carShop) + 10);
    // Not on the start button, which is elsewhere on the menu.
    EXPECT_GT(std::abs(start->GetTransform()->Position().x - at.x), 1.0f);

    ASSERT_TRUE(Until([&] { return ServerPlayer().guides.count(1009) == 1; }));
    ASSERT_TRUE(Until([&] { return Player()->Guides && Player()->Guides->Contains(1009); }));

    gui->ClosePanel(overlay);
    Frame();
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
    EXPECT_FALSE(gui->GetPanel("IUIGuide"));
}

}  // namespace
