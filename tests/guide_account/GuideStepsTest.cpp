// The live overlay's reports against the emulator: every shown step is recorded in the
// player's Guides, a saving row marks its tutorial type.

#include <gtest/gtest.h>

#include "app/GuideManager.h"
#include "data/config/NewGuideDataProvider.h"
#include "tests/guide_account/GameFixture.h"
#include "tests/panels/PanelFixture.h"
#include "ui/screens/IUIGuideController.h"

using namespace guide_account_test;

namespace {

class GuideStepsTest : public GameFixture {
protected:
    GuideStepsTest() { StartGame(); }
};

TEST_F(GuideStepsTest, ShownStepsAreRecordedAndASavingRowMarksItsType)
{
    Settle();  // what the menu itself records on its first show
    const auto saves = [&] {
        const auto all = ServerPlayer().clientSaves;
        const auto it = all.find("guide");
        return it == all.end() ? std::string() : it->second;
    };
    const std::string before = saves();
    auto first = NewGuideDataProvider::GetInstance().GetGuideData(1009);
    ASSERT_TRUE(first);
    auto* overlay = gui->PushPanel<IUIGuideController>("IUIGuide", first);
    ASSERT_TRUE(Until([&] { return ServerPlayer().guides.count(1009) == 1; }));
    Settle();
    EXPECT_EQ(saves(), before);  // 1009 saves nothing

    // The car shop opening is the event of step 1009; step 1010 saves the car-shop type.
    gui->PushPanel("IUICarShop");
    ASSERT_EQ(overlay->currentGuideData->Id, 1010);
    ASSERT_TRUE(Until([&] { return ServerPlayer().guides.count(1010) == 1; }));
    ASSERT_TRUE(Until([&] { return Player()->IsGuideEd(GuideFuncType::CarShop); }));
    EXPECT_EQ(ServerPlayer().clientSaves.at("guide"), "1|3");
    ASSERT_TRUE(Player()->Guides);
    ASSERT_TRUE(Player()->Guides->Contains(1009));
    EXPECT_TRUE((*Player()->Guides->Find(1009))->IsFinish);

    // A stage-tutorial row (type 1) that saves marks nothing.
    auto row = std::make_shared<NewGuide>(*NewGuideDataProvider::GetInstance().GetGuideData(1001));
    row->SaveFunType = "保存";
    gui->ClosePanel(overlay);
    Frame();
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
    gui->PushPanel<IUIGuideController>("IUIGuide", row);
    ASSERT_TRUE(Until([&] { return ServerPlayer().guides.count(1001) == 1; }));
    Settle();
    EXPECT_EQ(ServerPlayer().clientSaves.at("guide"), "1|3");

    // Closing the overlay clears the tutorial flag.
    EXPECT_TRUE(GuideManager::GetInstance().IsGuidIng);
    gui->CloseAllPanel();
    EXPECT_FALSE(GuideManager::GetInstance().IsGuidIng);
}

}  // namespace
