// The main menu's way into the car screens, with the car folder's openers installed as the
// game installs them: the real collection, shop, refill dialog and ranking open.

#include "tests/cars/CarGameFixture.h"

#include "cars/IUICarAtlasController.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUIRankController.h"
#include "cars/CarTexts.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "tools/emulator/game/PlayerRecord.h"
#include "tools/emulator/game/RankLogic.h"
#include "ui/screens/IUIMainController.h"

namespace cars_test {
namespace {

// Clicks the main menu's own buttons and checks that the matching car panel is open in the gui,
// then follows one refill through to the menu's power label. SetUp fetches the menu panel once and
// the tests keep using that pointer. State is seeded through Edit, which returns only after the
// client has the change or the wait has failed, so a click that depends on it comes afterwards.
class CarMenuTest : public CarGameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started);
        menu = dynamic_cast<IUIMainController*>(gui->GetPanel("IUIMain"));
        // PowerLabel dereferences menu without a check, so a missing menu has to stop the test
        // here.
        ASSERT_NE(menu, nullptr);
    }
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit, const std::function<bool()>& arrived)
    {
        ASSERT_TRUE(logic->EditPlayer(Address(), edit));
        ASSERT_TRUE(StepUntil(arrived));
    }
    // Reads the label from the object tree on each call, so it can be polled. A missing child or
    // text gives an empty string, which never equals an expected number, and the wait then fails
    // and prints it.
    std::string PowerLabel() const
    {
        engine::Transform* t = menu->GetGameObject()->GetTransform()->Find("Anchor/IUICarPower/labCurPower");
        auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    IUIMainController* menu = nullptr;
};

TEST_F(CarMenuTest, AWatchedAdvertInTheMenusRefillDialogRaisesTheSelectedCarsPowerAndItsLabel)
{
    Edit([](emulator::PlayerRecord& p) { p.actionPoints[1001] = 0; }, [&] { return Player()->getPowerByCarId(1001) == 0; });
    // With the selected car at zero power, the map button brings up the refill dialog, which is
    // what the next lines rely on.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIMain>/Anchor/btnMap")) << ui.LastError();
    auto* refill = dynamic_cast<IUICarBuyPowerController*>(gui->GetPanel("IUICarBuyPower"));
    ASSERT_NE(refill, nullptr);
    auto row = CarDataProvider::GetInstance().GetDataById(1001);
    EXPECT_EQ(refill->labDesc->text(), car_texts::Fill("Txt_IUICarBuyPower_Desc2", std::to_string(row->AddCount)));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarBuyPower>/Anchor/btnAD")) << ui.LastError();
    // The power starts at 0, so the raised value is AddCount itself, limited to MaxCount.
    const std::string raised = std::to_string(std::min(row->AddCount, row->MaxCount));
    ASSERT_TRUE(StepUntil([&] { return PowerLabel() == raised; })) << PowerLabel();
    EXPECT_EQ(Player()->getPowerByCarId(1001), std::min(row->AddCount, row->MaxCount));
    EXPECT_EQ(gui->GetPanel("IUICarBuyPower"), nullptr);
}

TEST_F(CarMenuTest, TheMenuOpensTheCollectionTheShopAndABoundPlayersRanking)
{
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIMain>/Anchor/btnCarAtlas")) << ui.LastError();
    auto* atlas = dynamic_cast<IUICarAtlasController*>(gui->GetPanel("IUICarAtlas"));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->showData->carShopConf, nullptr) << "the whole collection";
    // Each screen is closed and two frames are run before the next button is clicked, so that the
    // click meets the menu and not the panel opened before.
    gui->ClosePanel(atlas);
    Frames(2);

    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIMain>/Anchor/btnCarShop")) << ui.LastError();
    auto* shop = dynamic_cast<IUICarShopController*>(gui->GetPanel("IUICarShop"));
    ASSERT_NE(shop, nullptr);
    gui->ClosePanel(shop);
    Frames(2);

    // The ranking is tested for a player bound to a platform, so both fields are set, and the
    // client must have seen the platform before btnRank is clicked.
    Edit([](emulator::PlayerRecord& p) {
        p.authorizedPlatform = 1;
        p.authorized = true;
    }, [&] { return static_cast<int>(Player()->AuthorizedPlatform) == 1; });
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIMain>/Anchor/btnRank")) << ui.LastError();
    auto* rank = dynamic_cast<IUIRankController*>(gui->GetPanel("IUIRank"));
    ASSERT_NE(rank, nullptr);
    // The panel must hold as many entries as the emulator's sample ranking supplies.
    EXPECT_EQ(rank->datas.size(), static_cast<size_t>(emulator::RankLogic::SampleCount));
}

}  // namespace
}  // namespace cars_test
