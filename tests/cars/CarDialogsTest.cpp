// The car atlas and the small car dialogs (information, power refill, reveal) as a player
// uses them against the emulator.

#include "tests/cars/CarGameFixture.h"

#include "cars/CarTexts.h"
#include "cars/IUICarAtlasController.h"
#include "cars/IUICarAtlasItem.h"
#include "cars/IUICarBuyPowerController.h"
#include "cars/IUICarInfoController.h"
#include "cars/IUIShowCarController.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCarAtlas.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/emulator/game/PlayerRecord.h"

namespace cars_test {
namespace {

// Seeds a player's state in the emulator, waits until the client has received it, then opens
// dialogs and checks what their widgets show. Edit does the seeding, and the panels are either
// pushed directly through the gui or reached by taps and clicks. Rows, RowOf and Tap work on the
// atlas's live row objects, so a test names a car by its id and not by its place in the list.
// Expected powers are computed from the configuration row, so they follow changes to the car data.
class CarDialogsTest : public CarGameFixture {
protected:
    // The fixture's constructor sets started once the main menu is reached. A fatal failure in
    // SetUp makes the test body be skipped, so no test runs against a game that did not start.
    void SetUp() override { ASSERT_TRUE(started); }

    // The edit is made on the emulator's record, and the client's copy follows only as frames run.
    // The arrived predicate must therefore look at the client's Player(), and a panel opened
    // before it holds could still show the old values.
    void Edit(const std::function<void(emulator::PlayerRecord&)>& edit, const std::function<bool()>& arrived)
    {
        ASSERT_TRUE(logic->EditPlayer(Address(), edit));
        ASSERT_TRUE(StepUntil(arrived));
    }
    IUICarAtlasController* OpenAtlas(std::shared_ptr<IUICarAtlasData> data)
    {
        return gui->PushPanel<IUICarAtlasController>("IUICarAtlas", std::move(data));
    }
    // The atlas's active rows, in the order shown.
    static std::vector<IUICarAtlasItem*> Rows(IUICarAtlasController* atlas)
    {
        std::vector<IUICarAtlasItem*> rows;
        // Null and inactive entries of _items are passed over, so the size of the result is the
        // number of rows on display.
        for (auto& go : atlas->_items) {
            if (go && go->ActiveSelf()) {
                rows.push_back(go->GetComponent<IUICarAtlasItem>());
            }
        }
        return rows;
    }
    // Gives null when no active row shows the car. Tap accepts that null and returns false, so a
    // missing row fails the caller's assertion.
    static IUICarAtlasItem* RowOf(IUICarAtlasController* atlas, int32_t car)
    {
        for (auto* row : Rows(atlas)) {
            if (row->carConf && row->carConf->Id == car) {
                return row;
            }
        }
        return nullptr;
    }
    // A tap where the row's button is on the screen.
    bool Tap(IUICarAtlasItem* row)
    {
        engine::Vector2 at;
        if (!row || !ui.ScreenPositionOf(*row->btn->GetGameObject(), at)) {
            return false;
        }
        // The hit test comes before the click: if something outside this row lies at that point,
        // Tap returns false and clicks nothing, so another widget cannot receive the tap in its
        // place.
        engine::GameObject* hit = ui.HitAt(at);
        if (!hit || !hit->GetTransform()->IsChildOf(*row->GetGameObject()->GetTransform())) {
            return false;
        }
        ui.ClickAt(at);
        return true;
    }
    IUICarInfoController* OpenInfo(int32_t car, bool showSelect, bool have)
    {
        return gui->PushPanel<IUICarInfoController>(
            "IUICarInfo", std::make_shared<IUICarInfoData>(CarDataProvider::GetInstance().GetDataById(car), showSelect, have));
    }
    // A car counts as owned only when its entry exists and is true. A missing atlas, a missing
    // map, a missing entry and an entry stored as false all give false.
    bool Owned(int32_t car) const
    {
        auto atlas = Player()->CarAtlas;
        const bool* v = atlas && atlas->UnlockedCars ? atlas->UnlockedCars->Find(car) : nullptr;
        return v && *v;
    }
};

TEST_F(CarDialogsTest, TheWholeAtlasListsOwnedCarsFirstAndMarksTheSelectedOneAndTheOnesWithoutPower)
{
    // 1002 is owned; 1004 is listed as false, which is not owned; 1001 has no power left.
    Edit(
        [](emulator::PlayerRecord& p) {
            p.unlockedCars[1002] = true;
            p.actionPoints[1002] = 2;
            p.unlockedCars[1004] = false;
            p.actionPoints[1001] = 0;
        },
        [&] { return Owned(1002) && Player()->getPowerByCarId(1001) == 0 && Player()->CarAtlas->UnlockedCars->Find(1004); });
    auto* atlas = OpenAtlas(std::make_shared<IUICarAtlasData>());
    ASSERT_NE(atlas, nullptr);
    // Two of five: 1001 and 1002 are owned, while the false entry for 1004 adds nothing to the
    // count.
    EXPECT_EQ(atlas->labNum->text(), "2/5");
    EXPECT_TRUE(Shown(atlas->btnShop));
    const auto rows = Rows(atlas);
    ASSERT_EQ(rows.size(), 5u);
    const int32_t order[] = {1001, 1002, 1003, 1004, 1005};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(rows[i]->carConf->Id, order[i]);
        // The owned cars fill indexes 0 and 1, so the mask starts at index 2, which is car 1003.
        EXPECT_EQ(Shown(rows[i]->objMask), i >= 2);
        EXPECT_EQ(Shown(rows[i]->objSelect), order[i] == 1001);
        // Only the owned car at zero is marked. 1003 to 1005 are not owned and carry no power mark
        // either.
        EXPECT_EQ(Shown(rows[i]->objNullPOwer), order[i] == 1001);
    }
}

TEST_F(CarDialogsTest, ASelectionFromTheInformationMovesTheFrameWithoutRebuildingTheRows)
{
    Edit(
        [](emulator::PlayerRecord& p) {
            p.unlockedCars[1002] = true;
            p.actionPoints[1002] = 2;
        },
        [&] { return Owned(1002) && Player()->getPowerByCarId(1002) == 2; });
    auto* atlas = OpenAtlas(std::make_shared<IUICarAtlasData>());
    // Read after the atlas has opened, so its first build is already included and the comparison
    // at the end sees only rebuilds caused by the selection.
    const int rebuilds = atlas->rebuilds;
    ASSERT_TRUE(Tap(RowOf(atlas, 1002)));
    auto* info = dynamic_cast<IUICarInfoController*>(gui->GetPanel("IUICarInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_NE(gui->GetPanel("IUICarAtlas"), nullptr) << "the atlas stays below";
    EXPECT_TRUE(Shown(info->btnSelect));
    EXPECT_FALSE(Shown(info->btnSelectEd));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarInfo>/Anchor/btnSelect")) << ui.LastError();
    // The panel's closing is awaited before the selection is read, because it may take some frames
    // after the click.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("IUICarInfo") == nullptr; }));
    EXPECT_EQ(Player()->CarAtlas->SelectedCarId, 1002);
    EXPECT_TRUE(Shown(RowOf(atlas, 1002)->objSelect));
    EXPECT_FALSE(Shown(RowOf(atlas, 1001)->objSelect));
    EXPECT_EQ(atlas->rebuilds, rebuilds);

    // The selected car's information shows the mark instead of the button.
    auto* again = OpenInfo(1002, true, true);
    EXPECT_FALSE(Shown(again->btnSelect));
    EXPECT_TRUE(Shown(again->btnSelectEd));
}

TEST_F(CarDialogsTest, AShopPreviewOpensNothingHasNoShopButtonOrPowerMarkAndAnEmptyListCountsZero)
{
    Edit([](emulator::PlayerRecord& p) { p.actionPoints[1001] = 0; }, [&] { return Player()->getPowerByCarId(1001) == 0; });
    auto* atlas = OpenAtlas(std::make_shared<IUICarAtlasData>(1));
    EXPECT_FALSE(Shown(atlas->btnShop));
    // This list holds three cars, of which the player owns one, 1001.
    EXPECT_EQ(atlas->labNum->text(), "1/3");
    auto* owned = RowOf(atlas, 1001);
    ASSERT_NE(owned, nullptr);
    // 1001 is at zero power, which marks it in the whole atlas, and it is also the car selected at
    // the start. The preview has to suppress both marks.
    EXPECT_FALSE(Shown(owned->objNullPOwer));
    EXPECT_FALSE(Shown(owned->objSelect));
    ASSERT_TRUE(Tap(owned));
    // An absence cannot be waited for, so a few frames give a late panel the chance to appear
    // before the check.
    Frames(3);
    EXPECT_EQ(gui->GetPanel("IUICarInfo"), nullptr);
    gui->ClosePanel(atlas);

    auto empty = std::make_shared<IUICarAtlasData>();
    // A shop row without cars differs from no shop row at all: a null carShopConf stands for the
    // whole collection, while this one has to list nothing.
    empty->carShopConf = std::make_shared<CarShop>();
    atlas = OpenAtlas(empty);
    EXPECT_EQ(atlas->labNum->text(), "0/0");
    EXPECT_TRUE(Rows(atlas).empty());
}

TEST_F(CarDialogsTest, TheInformationOfACarNotOwnedShowsItsFullPowerWithoutRefillOrSelection)
{
    auto row = CarDataProvider::GetInstance().GetDataById(1004);
    auto* info = OpenInfo(1004, false, false);
    // The figure comes from the configuration's MaxCount, as the player has no power of their own
    // for a car they do not own.
    EXPECT_EQ(info->labCurPower->text(), std::to_string(row->MaxCount));
    EXPECT_FALSE(Shown(info->btnAd));
    EXPECT_FALSE(Shown(info->btnSelect));
    EXPECT_FALSE(Shown(info->btnSelectEd));
    EXPECT_EQ(info->labSize->text(), car_texts::Size(*row));
}

TEST_F(CarDialogsTest, AWatchedAdvertInTheInformationRefillsThePowerLabel)
{
    Edit([](emulator::PlayerRecord& p) { p.actionPoints[1001] = 1; }, [&] { return Player()->getPowerByCarId(1001) == 1; });
    auto row = CarDataProvider::GetInstance().GetDataById(1001);
    auto* info = OpenInfo(1001, true, true);
    EXPECT_EQ(info->labCurPower->text(), "1");
    ASSERT_TRUE(Shown(info->btnAd));
    // eventKinds has been collecting since the fixture was built, so the test compares against
    // this earlier count and not against one.
    const int before = static_cast<int>(std::count(eventKinds.begin(), eventKinds.end(), IEventType::New_ChangCarPower));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarInfo>/Anchor/btnAd")) << ui.LastError();
    // The refill adds AddCount to the 1 set above and stops at MaxCount. With an AddCount of 3 and
    // a MaxCount of 3, for example, the label would read 3 and not 4.
    const std::string full = std::to_string(std::min(1 + row->AddCount, row->MaxCount));
    ASSERT_TRUE(StepUntil([&] { return info->labCurPower->text() == full; })) << info->labCurPower->text();
    EXPECT_EQ(std::count(eventKinds.begin(), eventKinds.end(), IEventType::New_ChangCarPower), before + 1);
}

TEST_F(CarDialogsTest, TheRefillDialogNamesAnEmptyCarAndOnlyAWatchedAdvertRunsTheContinuation)
{
    auto row = CarDataProvider::GetInstance().GetDataById(1001);
    // A car at zero gets the Desc2 text and one with power left gets Desc. Both are filled with
    // the same AddCount.
    struct Case {
        int32_t power;
        const char* key;
    } cases[] = {{0, "Txt_IUICarBuyPower_Desc2"}, {2, "Txt_IUICarBuyPower_Desc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        Edit([&](emulator::PlayerRecord& p) { p.actionPoints[1001] = c.power; },
             [&] { return Player()->getPowerByCarId(1001) == c.power; });
        // The continuation captures this counter by reference, so the dialog has to be closed
        // before the loop pass ends, which the click on btnClosed sees to.
        int runs = 0;
        auto* dialog = gui->PushPanel<IUICarBuyPowerController>(
            "IUICarBuyPower", std::make_shared<IUICarBuyPowerData>(1001, [&] { ++runs; }, "adVideo_buyPower_IUIMain"));
        EXPECT_EQ(dialog->labDesc->text(), car_texts::Fill(c.key, std::to_string(row->AddCount)));
        // The close button leaves the continuation alone.
        ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarBuyPower>/Anchor/btnClosed")) << ui.LastError();
        EXPECT_EQ(gui->GetPanel("IUICarBuyPower"), nullptr);
        Frames(5);
        EXPECT_EQ(runs, 0);
    }
    // A fresh counter for the advert path. The car's power was last set to 2, so the continuation
    // is shown to run for a car that is not empty.
    int runs = 0;
    gui->PushPanel<IUICarBuyPowerController>("IUICarBuyPower",
                                             std::make_shared<IUICarBuyPowerData>(1001, [&] { ++runs; }, "adVideo_buyPower_IUIMain"));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUICarBuyPower>/Anchor/btnAD")) << ui.LastError();
    ASSERT_TRUE(StepUntil([&] { return runs == 1; }));
    EXPECT_EQ(gui->GetPanel("IUICarBuyPower"), nullptr);
}

TEST_F(CarDialogsTest, TheRevealShowsFullPowerWhateverTheCarHasAndRunsItsCloseOnce)
{
    Edit([](emulator::PlayerRecord& p) { p.actionPoints[1001] = 1; }, [&] { return Player()->getPowerByCarId(1001) == 1; });
    auto row = CarDataProvider::GetInstance().GetDataById(1001);
    auto data = std::make_shared<IUIShowCarData>();
    data->carId = 1001;
    int closed = 0;
    data->closedFunc = [&] { ++closed; };
    auto* reveal = gui->PushPanel<IUIShowCarController>("IUIShowCar", data);
    // The car has 1 left, but the label is expected to give the full MaxCount with a plus sign.
    EXPECT_EQ(reveal->labPower->text(), "+" + std::to_string(row->MaxCount));
    EXPECT_EQ(reveal->labSize->text(), car_texts::Size(*row));
    ASSERT_TRUE(ui.Click("PanelContainer/Panel<IUIShowCar>/btnMask")) << ui.LastError();
    EXPECT_EQ(gui->GetPanel("IUIShowCar"), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace cars_test
