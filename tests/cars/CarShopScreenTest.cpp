// The car shop as a player uses it against the emulator: prices, the top-up row, the
// purchase with its box opening and reveal, the drag pad, and the small car dialogs.

#include "tests/cars/CarGameFixture.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "data/config/ConfigEnums.h"
#include "ui/widgets/UITabEx.h"
#include "cars/IUICarAtlasController.h"
#include "cars/IUICarAtlasItem.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarInfoController.h"
#include "cars/IUICarShopController.h"
#include "cars/IUICarShopMoneyItem.h"
#include "cars/IUICarShopScene.h"
#include "cars/IUIShowCarController.h"
#include "cars/UICameraTouchController.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCarAtlas.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace cars_test {
namespace {

// Plays purchases in the car shop panel against the emulator and compares panel state, recorded
// tips and recorded events after each step. Gold is set on the server side and must reach the
// client before the panel is redrawn or a purchase is tried. A purchase sets a pending flag, which
// the answer clears; success then runs the box opening and the reveal, while a refusal leaves the
// buttons in place. Timed parts are stepped by a fixed number of frames, answers by waiting on a
// condition.
class CarShopScreenTest : public CarGameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    // Type 0 names no shop of its own: the panel turns it into shop 1, as the first test checks.
    IUICarShopController* OpenShop(int type = 0)
    {
        auto data = std::make_shared<IUICarShopData>();
        data->curType = type;
        return gui->PushPanel<IUICarShopController>("IUICarShop", data);
    }
    // Returns once the client sees the amount. The assertion leaves just this helper, so after a
    // timeout the calling test carries on with the old gold.
    void SetGold(int64_t gold)
    {
        logic->Shop().SetMoney(Address(), gold, 0);
        ASSERT_TRUE(StepUntil([&] { return Player()->Gold == gold; }));
    }
    // Counts since recording began, so a test that repeats an action compares with an earlier
    // count or expects the running total.
    int Count(IEventType kind) const { return static_cast<int>(std::count(eventKinds.begin(), eventKinds.end(), kind)); }
};

TEST_F(CarShopScreenTest, TheAdvertShopShowsOnlyItsAdvertButtonAndThePricedShopIsFreeFirst)
{
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->curType, 1);
    EXPECT_TRUE(Shown(shop->objAdBuy));
    EXPECT_FALSE(Shown(shop->objMoneyBuy));
    EXPECT_FALSE(Shown(shop->objBuyFullEd));
    // The box of shop 1 stands in the scene.
    ASSERT_NE(shop->scriptUICarShopScene->_KaiXiangDongHuaAnimObj.Get(), nullptr);
    EXPECT_EQ(shop->scriptUICarShopScene->_KaiXiangDongHuaAnimObj->Name(), "CarBox_01(Clone)");

    // Switching the toggle is enough to change shops; the panel stays open and swaps its buttons.
    shop->btn2->Set(true);
    EXPECT_EQ(shop->curType, 2);
    EXPECT_TRUE(Shown(shop->objMoneyBuy));
    EXPECT_FALSE(Shown(shop->objAdBuy));
    // The first purchase costs 0, so even a player without gold can pay it and the top-up row
    // stays hidden.
    EXPECT_EQ(shop->costData->num, 0);
    EXPECT_EQ(shop->labCost->text(), "0");
    EXPECT_FALSE(Shown(shop->moneyItem));
    EXPECT_TRUE(Shown(shop->btn2Red));
}

TEST_F(CarShopScreenTest, AGoldPurchaseOpensTheBoxThenTheRevealAndThePriceBecomesTheConstant)
{
    // 1004 is the first car shop 2 draws. Its prefab is cached beforehand so that loading it does
    // not disturb the frame counts below.
    ASSERT_TRUE(Cache(CarDataProvider::GetInstance().GetDataById(1004)->PrefabUrl()));
    auto* shop = OpenShop(2);
    ASSERT_EQ(shop->curType, 2);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarShop>/Anchor/btns/objMoneyBuy/btnMoneyBuy")) << ui.LastError();
    EXPECT_TRUE(shop->isSendingMessage);
    // A second tap while the answer is pending sends nothing.
    shop->OnBuy();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "Txt_Tips_WaitServerMes"), 1);
    ASSERT_TRUE(StepUntil([&] { return !shop->isSendingMessage; }));
    EXPECT_EQ(Count(IEventType::New_BuyCarSucc), 1);
    // The buttons and the close button are gone while the box opens, so the player cannot buy
    // again or close the shop before the reveal.
    EXPECT_FALSE(Shown(shop->btns));
    EXPECT_FALSE(Shown(shop->btnClosed));
    // The drawn car stands on the stand while the box opens; the reveal follows 2.3 s later.
    ASSERT_NE(shop->scriptUICarShopScene->_carShown.Get(), nullptr);
    // The two steps straddle the delay: at 60 frames a second, 130 frames are about 2.17 s and 140
    // frames about 2.33 s.
    Frames(130);
    EXPECT_EQ(gui->GetPanel("IUIShowCar"), nullptr);
    Frames(10);
    auto* reveal = dynamic_cast<IUIShowCarController*>(gui->GetPanel("IUIShowCar"));
    ASSERT_NE(reveal, nullptr);
    // The reveal shows the full MaxCount, since a drawn car starts with all its power.
    EXPECT_EQ(reveal->labPower->text(), "+" + std::to_string(CarDataProvider::GetInstance().GetDataById(1004)->MaxCount));
    EXPECT_TRUE(Shown(shop->btns));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIShowCar>/btnMask")) << ui.LastError();
    EXPECT_EQ(gui->GetPanel("IUIShowCar"), nullptr);
    EXPECT_EQ(shop->costData->num, 300);
    EXPECT_FALSE(Shown(shop->btn2Red));

    // Short of gold: the red price and the top-up row with the advert gold item.
    SetGold(100);
    // Changed gold alone is not relied on to redraw the open shop, so the labels are refreshed by
    // hand.
    shop->SetUI();
    EXPECT_EQ(shop->labCost->color, shop->colorRed);
    ASSERT_TRUE(Shown(shop->moneyItem));
    ASSERT_NE(shop->moneyItem->config, nullptr);
    EXPECT_EQ(shop->moneyItem->config->Id, 5);
    EXPECT_TRUE(Shown(shop->moneyItem->btnADBuy.Get()));
    shop->OnBuy();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "Txt_Tips_GoldNoEnough"), 1);

    // A watched advert tops up 300 gold; the row goes into its cooldown and the shop refreshes.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarShop>/Anchor/btns/objMoneyBuy/IUICarShopMoneyItem/btnADBuy")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Count(IEventType::ShopADBuySucc) == 1; }));
    // 100 plus the 300 from the advert. That covers the price of 300 again, which is why the
    // top-up row disappears in the next check.
    EXPECT_EQ(Player()->Gold, 400);
    EXPECT_FALSE(Shown(shop->moneyItem));
    EXPECT_TRUE(Shown(shop->moneyItem->btnCD.Get()));
    const std::string left = shop->moneyItem->labBtnCD->text();
    // Two readings are accepted because a second of the 600 may pass between the reward and the
    // look at the label.
    EXPECT_TRUE(left == ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(600 * 1000)) ||
                left == ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(599 * 1000)))
        << left;
    // The purchase marked the car-shop tutorial done.
    EXPECT_TRUE(StepUntil([&] { return Player()->IsGuideEd(GuideFuncType::CarShop); }));

    // Closing tells the power labels elsewhere.
    const int before = Count(IEventType::New_ChangCarPower);
    gui->ClosePanel(shop);
    EXPECT_EQ(Count(IEventType::New_ChangCarPower), before + 1);
}

TEST_F(CarShopScreenTest, ARejectedPurchaseTipsAndTheShopStaysUsable)
{
    auto* shop = OpenShop(2);
    // The route is replaced after the shop has opened, so the panel itself was filled from regular
    // answers and just the purchase is refused.
    server.Routes([](emulator::RouteTable& r) {
        r.SetOperation("AtlasBuy", [](emulator::RequestContext&) { return emulator::RouteReply::Error(1, "refused"); });
    });
    shop->OnBuy();
    ASSERT_TRUE(StepUntil([&] { return !shop->isSendingMessage; }));
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "Txt_Tips_PleaseTryAgain"), 1);
    EXPECT_TRUE(Shown(shop->btns));
    EXPECT_EQ(gui->GetPanel("IUIShowCar"), nullptr);
}

TEST_F(CarShopScreenTest, DraggingClampsTheYawWhileTheIdleSwingReachesTwentyAndTwoFingersDoNothing)
{
    auto* shop = OpenShop();
    auto* scene = shop->scriptUICarShopScene;
    // The idle swing runs while no drag is in progress, so the flag is cleared before stepping.
    scene->IsDragCamera = false;
    Frames(200);  // a 3 s swing toward 20
    // 200 frames at 60 a second are about 3.3 s. A yaw above 15 shows that the swing goes past the
    // limit a drag is held to.
    EXPECT_GT(scene->Yaw(), 15.0f);
    auto* pad = shop->GetGameObject()->GetTransform()->Find("pad")->GetGameObject()->GetComponent<UICameraTouchController>();
    ASSERT_NE(pad, nullptr);
    engine::PointerEventData e;
    e.pointerId = 0;
    pad->OnPointerDown(e);
    e.delta = {800.0f, 0.0f};  // 90 degrees on a 1600-wide pad
    pad->OnDrag(e);
    // The idle swing had passed 15, and the drag pulls the yaw back to its own upper limit.
    EXPECT_FLOAT_EQ(scene->Yaw(), 15.0f);
    // A full width to the left is 180 degrees, far below the lower limit, so the yaw stops at 0.
    e.delta = {-1600.0f, 0.0f};
    pad->OnDrag(e);
    EXPECT_FLOAT_EQ(scene->Yaw(), 0.0f);
    engine::PointerEventData second;
    second.pointerId = 1;
    pad->OnPointerDown(second);
    // Alone this drag would turn the car by 100 * 180 / 1600 = 11.25 degrees, well inside the
    // limits, so an unchanged yaw proves that it was ignored.
    e.delta = {100.0f, 0.0f};
    pad->OnDrag(e);
    EXPECT_FLOAT_EQ(scene->Yaw(), 0.0f);
    pad->OnPointerUp(second);
    pad->OnPointerUp(e);
    // The drag ends when both fingers are up, which gives the car back to the idle swing.
    EXPECT_FALSE(scene->IsDragCamera);
}

}  // namespace
}  // namespace cars_test
