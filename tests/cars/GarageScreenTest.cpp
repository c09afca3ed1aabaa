// The garage screens over the park hub and the car-box shop, as a player uses them against the
// emulator, with the hub's own park view.

#include "tests/cars/CarGameFixture.h"

#include <algorithm>

#include "app/TimerManager.h"
#include "cars/CarTexts.h"
#include "cars/UICarInformationController.h"
#include "cars/UICarLevelUpController.h"
#include "cars/UICarMenuController.h"
#include "cars/UICarSellController.h"
#include "cars/UICarShopController.h"
#include "cars/UICarShopGetNewCarController.h"
#include "cars/UICarShopLevelUpController.h"
#include "cars/UICarShopScene.h"
#include "cars/UISkillItem.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/TransData.h"
#include "data/entities/GDCar.h"
#include "app/GameDataManager.h"
#include "data/entities/IMeParkingMapScene.h"
#include "park/MeParkingMapScene.h"
#include "park/UIMapEditScene.h"
#include "engine/Transform.h"
#include <fstream>
#include <sstream>

#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cars_test {
namespace {

// Walks through the garage panels above an open park hub: paging, level-up, sale, information, and
// the car-box shop with its own level-up. Helpers edit the player's record on the emulator and
// return once the client's entities show the change, so the panels open on settled data. Actions
// mostly go through clicks by path; calling a controller's handler directly reaches the guards
// behind a button. Results are read from labels, recorded tips and events, and in places from the
// server's record. A bought car also has to appear in the park view, which is why the hub is
// opened first.
class GarageScreenTest : public CarGameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started);
        // The park hub, whose park view the car-box shop shows and parks a bought car in.
        game->showUIMain();
        // Both conditions are needed, since the panel may be open before its park view exists. A
        // failure here keeps the test body from running.
        ASSERT_TRUE(StepUntil([&] { return IsOpen("UIMain") && View() != nullptr; })) << "the park hub did not open";
    }

    // Null until the edit scene exists and has its park view. It is looked up on each call instead
    // of being kept, so it follows the current scene.
    MeParkingMapScene* View() const
    {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        return scene ? scene->scriptUIMainScene.Get() : nullptr;
    }
    bool ParkShown() const
    {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        // The park is shown and hidden through the parent of the scene object, so that parent's
        // own active flag is read; no scene or no parent counts as hidden.
        engine::Transform* parent = scene ? scene->GetTransform()->Parent() : nullptr;
        return parent && parent->GetGameObject()->ActiveSelf();
    }

    // The id of the car a new player starts with is the player's id followed by "-1".
    std::string FirstCarId() const { return Player()->Id + "-1"; }
    std::shared_ptr<GDCar> Car(const std::string& id) const { return game->gameData->GetCarById(id); }
    size_t CarCount() const { return Player()->Cars ? Player()->Cars->size() : 0; }
    void SetGold(int64_t gold)
    {
        logic->Shop().SetMoney(Address(), gold, 0);
        ASSERT_TRUE(StepUntil([&] { return Player()->Gold == gold; }));
    }
    // Adds cars of these templates to the collection.
    void AddCars(std::initializer_list<int32_t> templates)
    {
        // One car plus {1002, 1003} must give 3. Templates are keys of the record, so one already
        // owned or listed twice overwrites its entry, and the wait below would run out.
        const size_t want = CarCount() + templates.size();
        logic->EditPlayer(Address(), [&](emulator::PlayerRecord& p) {
            for (int32_t t : templates) {
                p.cars[t] = "";
            }
        });
        // The player's car map and the game data's car list are separate views, and the panels
        // depend on the list, so both must have caught up.
        ASSERT_TRUE(StepUntil([&] { return CarCount() == want && game->gameData->Cars().size() == want; }));
    }
    void SetGrowth(const std::string& carId, emulator::PlayerRecord::CarGrowth growth)
    {
        logic->EditPlayer(Address(), [&](emulator::PlayerRecord& p) { p.carGrowth[carId] = growth; });
        // Waits on level and skill id; the third growth value is not part of the condition.
        ASSERT_TRUE(StepUntil([&] {
            auto car = Car(carId);
            return car && car->Level == growth.level && car->SkillId == growth.skillId;
        }));
    }
    int Count(IEventType kind) const { return static_cast<int>(std::count(eventKinds.begin(), eventKinds.end(), kind)); }
    int Tips(const std::string& key) const { return static_cast<int>(std::count(tips.begin(), tips.end(), key)); }

    UICarMenuController* OpenMenu(const std::string& carId)
    {
        // The menu receives the car entity itself, so the id must already be known to the client.
        return gui->PushPanel<UICarMenuController>("UICarMenu", std::make_shared<UICarMenuData>(Car(carId)));
    }
    UICarShopController* OpenShop() { return gui->PushPanel<UICarShopController>("UICarShop", std::make_shared<UICarShopData>()); }

};

TEST_F(GarageScreenTest, OneCarShowsNoPagingAndPagingWrapsBothWaysWithTheSelectionFollowing)
{
    auto* menu = OpenMenu(FirstCarId());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Shown(menu->rectNullBtns));
    EXPECT_FALSE(Shown(menu->btnLeft));
    EXPECT_FALSE(Shown(menu->btnRight));
    // The menu hides the whole button group and not the sell button, so the check looks at the
    // button's parent.
    EXPECT_FALSE(Shown(menu->btnSell->GetGameObject()->GetTransform()->Parent()->GetGameObject()));
    EXPECT_EQ(menu->labName->text(), Car(FirstCarId())->Config()->GetName());
    EXPECT_FALSE(Shown(menu->labLevel));
    EXPECT_TRUE(Shown(menu->rectReady));
    // Opening the menu also makes its car the selected one, which the rest of the game reads from
    // the root data.
    EXPECT_EQ(game->gameData->Root->CurSelecrCar(), Car(FirstCarId()));
    gui->ClosePanel(menu);

    AddCars({1002, 1003});
    // The menu pages in the order of this list, so front and back are its two ends.
    const auto cars = game->gameData->Cars();
    ASSERT_EQ(cars.size(), 3u);
    menu = OpenMenu(cars.front()->Id);
    EXPECT_FALSE(Shown(menu->rectNullBtns));
    EXPECT_TRUE(Shown(menu->btnLeft));
    EXPECT_TRUE(Shown(menu->btnSell->GetGameObject()->GetTransform()->Parent()->GetGameObject()));
    EXPECT_EQ(menu->curIndex, 0);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarMenu>/Anchor/btnLeft")) << ui.LastError();
    // Left from index 0 wraps to the last of three cars, index 2; right from there wraps back to
    // 0.
    EXPECT_EQ(menu->curIndex, 2);
    EXPECT_EQ(menu->curData, cars.back());
    EXPECT_EQ(game->gameData->Root->curSelecrCar, cars.back());
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarMenu>/Anchor/btnRight")) << ui.LastError();
    EXPECT_EQ(menu->curIndex, 0);
    EXPECT_EQ(menu->curData, cars.front());
    // A step without a wrap: from index 0 to 1, with the labels following.
    menu->OnRight();
    EXPECT_EQ(menu->labName->text(), cars[1]->Config()->GetName());
    gui->ClosePanel(menu);
    // Closing clears the selection, so no car stays marked once the menu is gone.
    EXPECT_EQ(game->gameData->Root->curSelecrCar, nullptr);
}

TEST_F(GarageScreenTest, ACoolingCarCountsDownToReadyAndPagingAwayDropsItsCountdown)
{
    AddCars({1002});
    auto car = Car(FirstCarId());
    // Three seconds of its cooldown are left.
    const int64_t now = TimerManager::CurrentServerTime();
    // Works back from the end of the cooldown. With now at 1000 s and a delay of 60 s, the use
    // lies at 943 s, stored as 943000 ms, and the car is free at 1003 s. The 64-bit factor keeps
    // the product from overflowing.
    car->LastUseTime = (now - car->GetDelyTime() + 3) * int64_t{1000};
    ASSERT_FALSE(car->IsFree());
    auto* menu = OpenMenu(car->Id);
    EXPECT_FALSE(Shown(menu->rectReady));
    EXPECT_TRUE(Shown(menu->rectBusy));
    // The timer is registered under this key, which holds the car's id twice, so cars have
    // separate countdowns.
    const std::string key = UICarMenuController::TimerKey(car->Id);
    EXPECT_EQ(key, "car_" + car->Id + "_" + car->Id);
    EXPECT_NE(TimerManager::GetInstance()->GetTimerCounter(key), nullptr);
    // The label is filled by the running countdown, so the test steps until it has text before
    // waiting for the end.
    ASSERT_TRUE(StepUntil([&] { return !menu->labBusyCd->text().empty(); }));
    ASSERT_TRUE(StepUntil([&] { return Shown(menu->rectReady); }));
    EXPECT_FALSE(Shown(menu->rectBusy));

    // Paged to another car and back, only the car shown keeps a countdown.
    car->LastUseTime = (int64_t{TimerManager::CurrentServerTime()} - car->GetDelyTime() + 100) * 1000;
    // The entity was changed directly, with no update from the server, so the menu has to be told
    // to read it again.
    menu->SetData();
    ASSERT_NE(TimerManager::GetInstance()->GetTimerCounter(key), nullptr);
    menu->OnRight();
    ASSERT_NE(menu->curData, car) << menu->curIndex;
    EXPECT_EQ(TimerManager::GetInstance()->GetTimerCounter(key), nullptr);
    // The other car has no cooldown, so the ready mark belongs to it and not to the cooling car.
    EXPECT_TRUE(Shown(menu->rectReady));
}

TEST_F(GarageScreenTest, ATopLevelCarIsStoppedByTheMenuAndItsDialogShowsNoIncreaseNorCost)
{
    const std::string id = FirstCarId();
    SetGrowth(id, {4, 0, 0});
    auto car = Car(id);
    // The two predicates disagree for this car: at level 4 the first holds and the second does
    // not. A stop based on the second would let the car through.
    ASSERT_TRUE(car->IsLevelMax());
    ASSERT_FALSE(car->IsMaxLevel());
    // With a single car the menu hides its button group, and the level-up button is in it.
    AddCars({1002});
    OpenMenu(id);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarMenu>/Anchor/btns/btnLvUp")) << ui.LastError();
    EXPECT_EQ(Tips("Txt_Tips_CarIsMaxLv"), 1);
    EXPECT_EQ(gui->GetPanel("UICarLevelUp"), nullptr);

    // Pushed directly, past the stop in the menu, to reach the dialog's own handling of a car at
    // its top level.
    auto* dialog = gui->PushPanel<UICarLevelUpController>("UICarLevelUp", std::make_shared<UICarLevelUpData>(car));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labDelayAddTime->text(), "+0" + Str("Txt_Miao"));
    EXPECT_EQ(dialog->labRewardAddNum->text(), "+0");
    EXPECT_EQ(dialog->labCost->text(), "");
    EXPECT_FALSE(Shown(dialog->iconCost));
    // Without a rolled buff the second buff line stays empty.
    EXPECT_EQ(dialog->labRandomBuff->text(), "");
    dialog->OnLevelUp();
    // The count is a running total: one tip from the menu and one from the dialog.
    EXPECT_EQ(Tips("Txt_Tips_CarIsMaxLv"), 2);
}

TEST_F(GarageScreenTest, ALevelUpPaysTheNextLevelAndRefillsTheDialog)
{
    const std::string id = FirstCarId();
    AddCars({1002});
    auto car = Car(id);
    const int64_t gold = Player()->Gold;
    // Read before the upgrade, because afterwards LevelUpCost gives the price of the following
    // level.
    const auto cost = car->LevelUpCost();
    ASSERT_TRUE(cost && cost->id == 10001 && cost->num <= gold);
    OpenMenu(id);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarMenu>/Anchor/btns/btnLvUp")) << ui.LastError();
    auto* dialog = dynamic_cast<UICarLevelUpController*>(gui->GetPanel("UICarLevelUp"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labCost->text(), std::to_string(cost->num));
    // The dialog shows the gain and not the new value: the interval of the next level minus the
    // present one, with the unit appended.
    EXPECT_EQ(dialog->labDelayAddTime->text(),
              "+" + std::to_string(car->NextLevelChallengeIntervalSecond() - car->ChallengeIntervalSecond()) + Str("Txt_Miao"));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarLevelUp>/Anchor/btn")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Tips("Txt_Tips_CarLevelUpSucc") == 1; }));
    EXPECT_EQ(car->Level, 2);
    EXPECT_EQ(Player()->Gold, gold - cost->num);
    // The same dialog object is still open, so it was refilled in place and now shows the price of
    // the step from level 2.
    ASSERT_EQ(gui->GetPanel("UICarLevelUp"), dialog);
    EXPECT_EQ(dialog->labCost->text(), std::to_string(car->LevelUpCost()->num));

    // Short of the price: the money check answers, no request leaves.
    SetGold(0);
    dialog->OnLevelUp();
    // Gives a request time to be answered if one had been sent; the level would then have risen
    // above 2.
    Frames(30);
    EXPECT_EQ(car->Level, 2);
    EXPECT_FALSE(dialog->isWaitMes);
}

TEST_F(GarageScreenTest, TwoTapsOnSellSendOneRequestAndARefusedSaleMayBeTriedAgain)
{
    AddCars({1002});
    const std::string id = FirstCarId();
    int requests = 0;
    server.Routes([&](emulator::RouteTable& r) {
        // The replaced route counts the requests that reach the server and refuses each one, so
        // the car stays and the sale can be tried again.
        r.SetOperation("SellCar", [&](emulator::RequestContext&) {
            ++requests;
            return emulator::RouteReply::Error(1, "refused");
        });
    });
    auto* dialog = gui->PushPanel<UICarSellController>("UICarSell", std::make_shared<UICarSellData>(Car(id)));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarSell>/Anchor/btnOK")) << ui.LastError();
    // No frame is stepped explicitly between the two clicks, so the second is meant to meet the
    // pending flag of the first.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarSell>/Anchor/btnOK")) << ui.LastError();
    // Waits for the refusal to come back as well, since that is what clears isClick and lets the
    // dialog send again.
    ASSERT_TRUE(StepUntil([&] { return requests == 1 && !dialog->isClick; }, 5)) << requests << " " << dialog->isClick;
    // A second request would show up during these frames; without them the count of 1 could simply
    // be early.
    Frames(10);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(gui->GetPanel("UICarSell"), dialog);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarSell>/Anchor/btnOK")) << ui.LastError();
    // The third click gets through because the refusal cleared the flag, which raises the count to
    // 2.
    EXPECT_TRUE(StepUntil([&] { return requests == 2; }));
}

TEST_F(GarageScreenTest, ASalePaysTheCarsWorthClosesTheMenuAndTellsThePark)
{
    // The sell button is in the group that the menu hides for an only car, so a second car is
    // needed.
    AddCars({1002});
    const std::string id = FirstCarId();
    SetGrowth(id, {3, 0, 0});
    auto car = Car(id);
    // The worth is what was paid so far: 0 for the car, 200 for level 2 and 400 for level 3,
    // together 600.
    const int32_t price = car->SellPrice();
    EXPECT_EQ(price, 0 + 200 + 400);  // the free first car with its two level-ups
    const int64_t gold = Player()->Gold;
    OpenMenu(id);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarMenu>/Anchor/btns/btnSell")) << ui.LastError();
    auto* dialog = dynamic_cast<UICarSellController*>(gui->GetPanel("UICarSell"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labReard->text(), std::to_string(price));
    EXPECT_FALSE(Shown(dialog->labLv));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarSell>/Anchor/btnOK")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Count(IEventType::CarDelSucc) == 1; }));
    // Kinds and payloads are recorded side by side, so the position of the first CarDelSucc also
    // finds its payload. The wait above guarantees a match, and the cast throws if the payload is
    // not a string.
    EXPECT_EQ(std::any_cast<std::string>(eventPayloads[std::find(eventKinds.begin(), eventKinds.end(), IEventType::CarDelSucc) -
                                                        eventKinds.begin()]),
              id);
    EXPECT_EQ(gui->GetPanel("UICarSell"), nullptr);
    // The sale closes the menu along with the dialog, as the menu would otherwise go on showing a
    // car that is gone.
    EXPECT_EQ(gui->GetPanel("UICarMenu"), nullptr);
    EXPECT_EQ(Player()->Gold, gold + price);
    EXPECT_EQ(Player()->Cars->Find(id), nullptr);
    // The client's map was checked first; this looks at the server's park record, where the car
    // must have lost its place too.
    EXPECT_EQ(logic->PlayerByAddress(Address())->park.cars.count(id), 0u);
}

TEST_F(GarageScreenTest, TheInformationShowsTheCarAndItsRolledSkillOpaque)
{
    const std::string id = FirstCarId();
    // Level 2 with skill 2 rolled; the skill decides which icon is opaque further down.
    SetGrowth(id, {2, 2, 1});
    auto car = Car(id);
    auto* info = gui->PushPanel<UICarInformationController>("UICarInformation", std::make_shared<UICarInformationData>(car));
    ASSERT_NE(info, nullptr);
    UICarInformationView* view = info->_view.Get();
    ASSERT_NE(view, nullptr);
    const auto row = car->Config();
    EXPECT_EQ(view->cheName->text(), row->GetName());
    EXPECT_EQ(view->cheLv->text(), "[LV.2]");
    // The cast drops the fraction of DelayWin, so the label shows whole units.
    EXPECT_EQ(view->timeNum->text(), std::to_string(static_cast<int32_t>(row->DelayWin)) + " " + Str("Txt_Miao"));
    for (int i = 1; i <= 5; ++i) {
        auto* star = view->box_xing->GetGameObject()->GetTransform()->Find("xing_" + std::to_string(i) + "/Yes");
        ASSERT_NE(star, nullptr);
        // Star i is lit up to the car's rating: with Star at 3, stars 1 to 3 are on and 4 and 5
        // are off.
        EXPECT_EQ(star->GetGameObject()->ActiveSelf(), row->Star >= i) << i;
    }
    const auto skills = car->GetSkillList();
    std::vector<UISkillItem*> items;
    for (const auto& r : info->_items) {
        // The item list may hold empty or inactive entries, which are left out so that the rest
        // lines up with the car's skills by position.
        if (r && r->ActiveSelf()) {
            items.push_back(r->GetComponent<UISkillItem>());
        }
    }
    ASSERT_EQ(items.size(), skills.size());
    // The grid is as wide as the number of skills, which keeps them in a single row.
    EXPECT_EQ(view->ContentGrid->constraintCount, static_cast<int>(skills.size()));
    EXPECT_FALSE(view->ScrollView->horizontal);
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i], nullptr);
        const float alpha = items[i]->_view->skillIcon->color.a;
        // The rolled skill is drawn at full alpha, the others at 127 / 255, about half.
        EXPECT_FLOAT_EQ(alpha, skills[i] == 2 ? 1.0f : 127.0f / 255.0f) << "skill " << skills[i];
    }
    // The view's own skill item stays inactive; the visible ones are those collected above.
    EXPECT_FALSE(Shown(view->UIISkilltem.Get()));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarInformation>/Anchor/btn_closed")) << ui.LastError();
    EXPECT_EQ(gui->GetPanel("UICarInformation"), nullptr);
}

TEST_F(GarageScreenTest, WithoutCarsOnlyTheFreeButtonWhosePurchaseParksTheCarOpensTheBoxThenTheDialog)
{
    logic->EditPlayer(Address(), [](emulator::PlayerRecord& p) { p.cars.clear(); });
    ASSERT_TRUE(StepUntil([&] { return CarCount() == 0; }));
    // With no gold at all, the purchase below can succeed only if it is really free.
    SetGold(0);
    // 1001 comes from the free purchase and 1002 from the re-roll, so both prefabs are made ready
    // before a box opens.
    for (int32_t id : {1001, 1002}) {
        ASSERT_TRUE(Cache(CarDataProvider::GetInstance().GetDataById(id)->PrefabUrl()));
    }
    // Asked before the purchase, because afterwards the new car stands on this place.
    const auto place = View()->GetAddNewCarPosAndRot();
    ASSERT_TRUE(place) << "the park has a free place for a new car";
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(ParkShown());
    EXPECT_TRUE(Shown(shop->btnBuyFree));
    EXPECT_FALSE(Shown(shop->btnBuy));
    // The price is filled in although the paid button is hidden behind the free one.
    EXPECT_EQ(shop->labCost->text(), "500");
    ASSERT_NE(shop->scriptUICarShopScene->_KaiXiangDongHuaAnimObj.Get(), nullptr);
    EXPECT_EQ(shop->scriptUICarShopScene->_KaiXiangDongHuaAnimObj->Name(), "CarBox_Lv1(Clone)");

    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShop>/Anchor/btns/btnBuyFree")) << ui.LastError();
    EXPECT_TRUE(shop->isWaitMes);
    // Called directly to meet the pending flag: it gives the waiting tip, and the car count
    // further down stays at 1.
    shop->OnBuy(false);
    EXPECT_EQ(Tips("Txt_Tips_WaitServerMes"), 1);
    ASSERT_TRUE(StepUntil([&] { return !shop->isWaitMes; }));
    ASSERT_EQ(CarCount(), 1u);
    const std::string carId = game->gameData->Cars().front()->Id;
    EXPECT_EQ(View()->carGuidObjs.count(carId), 1u) << "the park view placed the bought car";
    EXPECT_EQ(Count(IEventType::CarBuySucc), 1);
    ASSERT_NE(Car(carId), nullptr);
    EXPECT_EQ(Car(carId)->TemplateId, 1001);
    EXPECT_EQ(Player()->Gold, 0);
    const auto stored = logic->PlayerByAddress(Address())->park.cars.at(carId);
    // Bought on the park's free place; the view settles the car there and stores where it stands.
    for (int i = 0; i < 3; ++i) {
        // A small tolerance, since settling may move the car slightly from the place that was
        // asked for.
        EXPECT_NEAR(stored.position[i], place->pos[i], 0.1f) << i;
        EXPECT_NEAR(stored.rotation[i], place->rot[i], 0.1f) << i;
    }
    engine::Transform* parked = View()->carGuidObjs.at(carId)->GetTransform();
    ASSERT_TRUE(StepUntil([&] {
        // The record is read again on each try, because the view sends the settled pose later. The
        // comparison is exact: the server must hold the very floats of the parked object.
        const auto now = logic->PlayerByAddress(Address())->park.cars.at(carId).position;
        const auto at = parked->LocalPosition();
        return now == std::array<float, 3>{at.x, at.y, at.z};
    })) << "the server keeps the pose the park view settled the car on";
    // The client's own parking map lists the car through a further update, so it is awaited
    // separately.
    ASSERT_TRUE(StepUntil([&] { return Player()->ParkingMap && Player()->ParkingMap->Cars && Player()->ParkingMap->Cars->Find(carId); }));
    // The mask holds taps while the box opens with the car on its stand; the dialog follows.
    EXPECT_TRUE(Shown(shop->maskPanel));
    ASSERT_NE(shop->scriptUICarShopScene->_carShown.Get(), nullptr);
    EXPECT_EQ(gui->GetPanel("UICarShopGetNewCar"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UICarShopGetNewCar") != nullptr; }));
    auto* dialog = dynamic_cast<UICarShopGetNewCarController*>(gui->GetPanel("UICarShopGetNewCar"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(shop->maskPanel));
    EXPECT_TRUE(Shown(dialog->btns));
    EXPECT_FALSE(Shown(dialog->btnOk2));
    EXPECT_EQ(dialog->labReward->text(), Car(carId)->Config()->GetRewardPro());
    EXPECT_EQ(dialog->labRandomSkillLv->text(), "Lv.1");

    // The re-roll: a watched advert swaps the car, the box opens again and the dialog comes
    // back without the re-roll; its second button keeps the shop.
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShopGetNewCar>/Anchor/btns/btnAgain")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Count(IEventType::CarChangedSucc) == 1; }));
    // The car keeps its id and changes its template, so whatever refers to the id stays valid.
    EXPECT_EQ(Car(carId)->TemplateId, 1002);
    EXPECT_EQ(gui->GetPanel("UICarShopGetNewCar"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("UICarShopGetNewCar") != nullptr; }));
    // The first dialog was closed by the re-roll, so its pointer is no longer good and the new one
    // is looked up.
    dialog = dynamic_cast<UICarShopGetNewCarController*>(gui->GetPanel("UICarShopGetNewCar"));
    EXPECT_FALSE(Shown(dialog->btns));
    EXPECT_TRUE(Shown(dialog->btnOk2));
    EXPECT_EQ(dialog->gDCar->TemplateId, 1002);
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShopGetNewCar>/Anchor/btnOk2")) << ui.LastError();
    EXPECT_EQ(gui->GetPanel("UICarShopGetNewCar"), nullptr);
    EXPECT_EQ(gui->GetPanel("UICarShop"), shop);
    // The player owns a car now, so the paid button has taken the place of the free one.
    EXPECT_TRUE(Shown(shop->btnBuy));

    gui->ClosePanel(shop);
    EXPECT_TRUE(ParkShown()) << "the hub below keeps its park";
}

TEST_F(GarageScreenTest, AFullParkAsksToConfirmAndSendsNothing)
{
    AddCars({1002, 1003});  // the first park holds three
    SetGold(5000);
    auto* shop = OpenShop();
    ASSERT_TRUE(Shown(shop->btnBuy));
    // Baseline for the park view, which must not show a car that was not bought.
    const size_t placed = View()->carGuidObjs.size();
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShop>/Anchor/btns/btnBuy")) << ui.LastError();
    // Read right after the click: the full park is noticed on the client, before the pending flag
    // is set.
    EXPECT_FALSE(shop->isWaitMes);
    ASSERT_NE(gui->GetPanel("UIConfirm"), nullptr);
    // Time for an unwanted purchase to be answered; cars, gold and park view are compared
    // afterwards.
    Frames(30);
    EXPECT_EQ(CarCount(), 3u);
    EXPECT_EQ(Player()->Gold, 5000);
    EXPECT_EQ(View()->carGuidObjs.size(), placed) << "no car was added to the park view";
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UIConfirm>/Anchor/btn_confirm")) << ui.LastError();
    // Confirming closes the shop, so the player is back at the park.
    EXPECT_EQ(gui->GetPanel("UICarShop"), nullptr);
}

TEST_F(GarageScreenTest, TheShopLevelUpShowsTheConditionStepsUpAndStopsAtTheLastLevel)
{
    // Enough for one step at 2000, which leaves the 3000 checked below.
    SetGold(5000);
    auto* shop = OpenShop();
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShop>/Anchor/btns/btnLvUp")) << ui.LastError();
    auto* dialog = dynamic_cast<UICarShopLevelUpController*>(gui->GetPanel("UICarShopLevelUp"));
    ASSERT_NE(dialog, nullptr);
    // Level 1 needs park level 1, which the new player's park has.
    EXPECT_TRUE(Shown(dialog->btn));
    // The condition is hidden as a block through the label's parent, and the button and the
    // condition take turns.
    EXPECT_FALSE(Shown(dialog->labAccess->GetGameObject()->GetTransform()->Parent()->GetGameObject()));
    EXPECT_EQ(dialog->labCost->text(), "2000");
    EXPECT_EQ(dialog->labReward->text(), "1000");  // the next level's purchase price
    EXPECT_EQ(dialog->labDelayTime->text(), "2");
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShopLevelUp>/Anchor/btn")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return Tips("Txt_Tips_CarShopLevelUpSucc") == 1; }));
    EXPECT_EQ(Player()->CarShopLevel, 2);
    EXPECT_EQ(Player()->Gold, 3000);
    // The shop follows the level: the next box and price.
    EXPECT_EQ(shop->scriptUICarShopScene->_KaiXiangDongHuaAnimObj->Name(), "CarBox_Lv2(Clone)");
    // The 1000 announced in the dialog as the next purchase price is now the price of the shop.
    EXPECT_EQ(shop->labCost->text(), "1000");
    // Level 2 asks for park level 2: the dialog now shows that condition instead of its button.
    ASSERT_EQ(gui->GetPanel("UICarShopLevelUp"), dialog);
    EXPECT_FALSE(Shown(dialog->btn));
    EXPECT_TRUE(Shown(dialog->labAccess->GetGameObject()->GetTransform()->Parent()->GetGameObject()));
    EXPECT_EQ(dialog->labAccess->text(), car_texts::Fill("Txt_UICarShopLevelUp_Condition", "2"));
    // Closed by hand so that the null check at the end speaks about the next click and not about
    // this dialog.
    gui->ClosePanel(dialog);

    // Sets the last level on the server directly, which avoids meeting the park conditions of the
    // steps between.
    logic->EditPlayer(Address(), [](emulator::PlayerRecord& p) { p.carShopLevel = 4; });
    ASSERT_TRUE(StepUntil([&] { return Player()->CarShopLevel == 4; }));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<UICarShop>/Anchor/btns/btnLvUp")) << ui.LastError();
    EXPECT_EQ(Tips("Txt_Tips_CarShopIsMaxLevel"), 1);
    EXPECT_EQ(gui->GetPanel("UICarShopLevelUp"), nullptr);
}

// Runs without emulator or login: the panels are built from their JSON templates and compared with
// the paths that the controllers bind. A renamed or moved object in a template fails here by name
// and path.
TEST(GarageContent, EveryBoundPathIsInItsTemplate)
{
    engine::TestDriver driver;
    // The game's component types are registered before a template is instantiated, since the
    // checks look for those components on the objects.
    GameComposition::Register();
    // Generic in paths, so it takes whatever list type a controller's Paths returns, as long as
    // the entries have path and has.
    const auto check = [](const std::string& name, const auto& paths) {
        std::ifstream in(SourceDir() / "assets" / "Panels" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        auto t = engine::Template::Read(name, text.str(), name);
        engine::GameObject* root = engine::Instantiate(*t);
        for (const auto& p : paths) {
            engine::Transform* at = root->GetTransform()->Find(p.path);
            // A missing path ends the check of this panel, as the object could not be examined.
            // The assertion leaves just the lambda, so the panels after it are still checked.
            ASSERT_NE(at, nullptr) << name << ": " << p.path;
            // A missing component does not stop the loop, so one run lists the remaining paths of
            // the panel as well.
            EXPECT_TRUE(p.has(*at->GetGameObject())) << name << ": " << p.path << " lacks its component";
        }
    };
    // The name is both the file under assets/Panels and the template's name. A panel missing from
    // these calls is not covered.
    check("UICarMenu", UICarMenuController::Paths());
    check("UICarInformation", UICarInformationController::Paths());
    check("UICarLevelUp", UICarLevelUpController::Paths());
    check("UICarSell", UICarSellController::Paths());
    check("UICarShop", UICarShopController::Paths());
    check("UICarShopGetNewCar", UICarShopGetNewCarController::Paths());
    check("UICarShopLevelUp", UICarShopLevelUpController::Paths());
}

}  // namespace
}  // namespace cars_test
