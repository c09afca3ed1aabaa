// The park's building menus, build list, level-up, detail and removal screens and the facility
// screen with its map preview, against the in-process emulator and its building and layout
// routes.

#include <gtest/gtest.h>

#include <optional>

#include "ui/framework/GUIManager.h"
#include "main/GameComposition.h"
#include "app/AssetsManager.h"
#include "app/EventManager.h"
#include "app/GameDataManager.h"
#include "data/config/BuffDataProvider.h"
#include "data/config/BuffInfo.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemNumData.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDBuilding.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiDriver.h"
#include "cars/RegisterCarsTypes.h"
#include "net/NetworkException.h"
#include "net/messages/ReqChangeParkingMap.h"
#include "park/BianJIBuildInfo.h"
#include "park/BuildingMoneyPanelEventData.h"
#include "park/MeParkingMapScene.h"
#include "park/ParkPanelData.h"
#include "park/RegisterParkTypes.h"
#include "park/UIBuffItem.h"
#include "park/UIBuildDetailController.h"
#include "park/UIBuildInfoController.h"
#include "park/UIBuildLevelUpController.h"
#include "park/UIBuildListController.h"
#include "park/UIBuildListItem.h"
#include "park/UIBuildMenuController.h"
#include "park/UIBuildMenuCreateController.h"
#include "park/UIBuildRemoveController.h"
#include "park/UIMainController.h"
#include "park/UIMapEditScene.h"
#include "park/UIMapScene.h"
#include "park/UIParkingMapController.h"
#include "park/UIParkingMapTabs.h"
#include "race/CarController.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"
#include "tools/emulator/game/BuildingLogic.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UIPressItem.h"
#include "ui/widgets/UICarStarItems.h"
#include "ui/widgets/UITabEx.h"
#include "ui/screens/UITipsController.h"
#include "ui/screens/UITopBar.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Type = CommonEnum::BuildingType;

std::string Str(const char* key) { return StringConfDataProvider::GetInstance().GetValue(key); }

// Tests change the emulator's stored state through `logic`, then step frames until the client's
// copy shows the change, because the screens work from that copy. Panels are looked up by name and
// their children by path below the panel's root.
class BuildingScreensTest : public race_test::RaceGameFixture {
protected:
    ~BuildingScreensTest() override
    {
        if (gui) {
            gui->CloseAllPanel();
        }
        // The flag lives in a singleton and outlasts the test. FacilityTabsByParkLevel expects it
        // unset at its first opening, so a leftover value would make that test depend on the order
        // of the run.
        GameDataManager::GetInstance().IsShowEdUIParkingMap = false;
    }

    UIMainController* OpenHub()
    {
        game->showUIMain();
        Frame();
        return dynamic_cast<UIMainController*>(gui->GetPanel("UIMain"));
    }
    // Reads the view from the current scene at each call and gives null when there is none, so ask
    // again after a layout change instead of keeping the pointer.
    MeParkingMapScene* View() const
    {
        UIMapEditScene* scene = GameDataManager::GetInstance().scene.Get();
        return scene ? scene->scriptUIMainScene.Get() : nullptr;
    }
    std::string PlayerId() const { return Player()->Id; }
    std::string FirstCarId() const { return PlayerId() + "-1"; }
    // `edit` runs on the emulator's record and `mirrored` is polled against the client's copy, so
    // `mirrored` must be false until the edit has arrived, or the wait ends too early. A failed
    // assertion leaves just this helper; the calling test goes on.
    void EditPark(const std::function<void(emulator::ParkState&)>& edit, const std::function<bool()>& mirrored)
    {
        ASSERT_TRUE(logic->EditPark(PlayerId(), edit));
        ASSERT_TRUE(StepUntil(mirrored));
    }
    void SetGold(int64_t gold)
    {
        ASSERT_TRUE(logic->EditPlayer(PlayerId(), [gold](emulator::PlayerRecord& p) { p.gold = gold; }));
        ASSERT_TRUE(StepUntil([&] { return Player()->Gold == gold; }));
    }
    // Places a building on the stored park and waits for the client's copy.
    std::shared_ptr<GDBuilding> Place(const std::string& id, int32_t kind, int32_t level, int32_t slot)
    {
        // Assigning by id replaces a building already stored under it, which the removal test uses
        // to set "r" up again. The record is written directly, so the build route's checks on
        // locks, slots and price don't apply.
        EditPark([&](emulator::ParkState& park) { park.buildings[id] = {id, kind, level, slot, 0, 0}; }, [&] {
            const auto* b = Player()->ParkingMap->Buildings->Find(id);
            return b && (*b)->TemplateId == kind && (*b)->Level == level && (*b)->Slot == slot;
        });
        // This is the object held in the client's park, so a test that keeps it sees later level
        // changes through it.
        return *Player()->ParkingMap->Buildings->Find(id);
    }
    // The building must already stand on both sides: in the store an unknown id would add a fresh
    // record, and the wait reads the client's entry directly.
    void SetLevel(const std::string& id, int32_t level)
    {
        EditPark([&](emulator::ParkState& park) { park.buildings[id].level = level; },
                 [&] { return (*Player()->ParkingMap->Buildings->Find(id))->Level == level; });
    }
    GameObject* PanelRoot(const char* panel) const
    {
        IPanel* p = gui->GetPanel(panel);
        return p ? p->gameObject() : nullptr;
    }
    GameObject* ChildOf(const char* panel, const std::string& path) const
    {
        GameObject* root = PanelRoot(panel);
        engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // True needs the child and all its parents active. A closed panel or a wrong path also gives
    // false, so false alone doesn't tell hidden from absent.
    bool Shown(const char* panel, const std::string& path) const
    {
        GameObject* go = ChildOf(panel, path);
        return go && go->ActiveInHierarchy();
    }
    std::string TextOf(const char* panel, const std::string& path) const
    {
        GameObject* go = ChildOf(panel, path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Presses a child of a panel where the player sees it.
    void Click(const char* panel, const std::string& path)
    {
        GameObject* go = ChildOf(panel, path);
        ASSERT_TRUE(go) << panel << "/" << path;
        engine::Vector2 p;
        // The click goes to the child's screen position instead of calling its handler. The frame
        // afterwards lets panel changes take effect before the caller looks.
        ASSERT_TRUE(ui.ScreenPositionOf(*go, p)) << path;
        ui.ClickAt(p);
        Frame();
    }
    void Confirm() { Click("UIConfirm", "Anchor/btn_confirm"); }
    std::vector<std::string> Tips() const
    {
        IPanel* panel = gui->GetPanel("UITips");
        auto* tips = panel ? panel->gameObject()->GetComponent<UIInfoTips>() : nullptr;
        return tips ? tips->_TipStringList : std::vector<std::string>{};
    }
    bool TipShown(const char* key) const
    {
        // The order of tips doesn't matter, but a tip left from an earlier step counts too while
        // it is still listed.
        const auto tips = Tips();
        return std::find(tips.begin(), tips.end(), Str(key)) != tips.end();
    }
    // Waits for a request's answer: the refusal's code, or 0 for success.
    template <typename P>
    int32_t Answer(P promise)
    {
        // Stays empty until one of the two callbacks has run, so the wait can tell success, code
        // 0, from no answer yet.
        std::optional<int32_t> code;
        promise.Then([&](const auto&) { code = 0; },
                     [&](std::exception_ptr ex) {
                         try {
                             // An exception_ptr can't be inspected directly; rethrowing it lets
                             // the catch clauses sort it by type. A NetworkException yields its
                             // own code, anything else -1.
                             std::rethrow_exception(ex);
                         } catch (const Orvan::NetworkException& e) {
                             code = e.Code;
                         } catch (...) {
                             code = -1;
                         }
                     });
        EXPECT_TRUE(StepUntil([&] { return code.has_value(); }));
        // -999 means that no answer came in time; it is distinct from the 0 of success and the -1
        // above.
        return code.value_or(-999);
    }

};

// Sends the requests without a screen and follows the purse: 5000 - 200 = 4800 after building,
// 4800 - 200 - 500 = 4100 after two level-ups, 4100 + 850 = 4950 after removal. Set to 5000 again,
// it falls to 4000 by expanding and to 2000 by remodelling.
TEST_F(BuildingScreensTest, TheServerBuildsLevelsRemovesAndMovesTheParkForItsPrices)
{
    using emulator::BuildingLogic;
    SetGold(5000);
    auto player = Player();
    struct Refused {
        const char* name;
        int32_t kind, slot, code;
    } refused[] = {
        {"a locked building", 102, 1, BuildingLogic::NoSuchBuildingCode},
        {"past the layout's common slots", 101, 3, BuildingLogic::NoSuchBuildingCode},
        {"a special building on a common slot number too high", 201, 2, BuildingLogic::NoSuchBuildingCode},
        {"the gold slot, taken", 301, 1, BuildingLogic::NoSuchBuildingCode},
    };
    // This runs before anything is built, so 101 on slot 3 is refused for its slot and not because
    // 101 already stands elsewhere.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Answer(player->RequestBuildBuilding(r.kind, r.slot)), r.code);
    }
    EXPECT_EQ(Player()->Gold, 5000);

    // Built at level 1 for its level-1 row's price, then used: not a second time.
    ASSERT_EQ(Answer(player->RequestBuildBuilding(101, 1)), 0);
    auto built = Player()->ParkingMap->GetBuildInfo(Type::Commom, 1);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->Level, 1);
    EXPECT_EQ(Player()->Gold, 4800);
    // Slot 2 is free and within the layout's common slots, so what stands in the way is the 101 on
    // slot 1.
    EXPECT_EQ(Answer(player->RequestBuildBuilding(101, 2)), BuildingLogic::NoSuchBuildingCode);

    // Levels up for the current row's price, patched in place, up to its top.
    int changes = 0;
    const auto token = built->OnLevelChanged.Add([&](GDBuilding&, int32_t) { ++changes; });
    // Each level-up costs the price of the row being left: 200 from level 1 to 2, then 500 from 2
    // to 3.
    ASSERT_EQ(Answer(player->RequestUpgradeBuilding(built->Id)), 0);
    ASSERT_EQ(Answer(player->RequestUpgradeBuilding(built->Id)), 0);
    built->OnLevelChanged.Remove(token);
    // The pointer was taken before the requests. Seeing the new level and two events on it shows
    // that the answers changed this object instead of replacing it.
    EXPECT_EQ(built->Level, 3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Player()->Gold, 4800 - 200 - 500);
    EXPECT_EQ(Answer(player->RequestUpgradeBuilding(built->Id)), BuildingLogic::LevelLimitedCode);
    EXPECT_EQ(Answer(player->RequestUpgradeBuilding("nothing")), BuildingLogic::NoSuchBuildingCode);

    // Removed: half of its three rows' costs back, as the client reckons it.
    const int32_t refund = built->GetBackCost().num;
    // The third row's 1000 was never charged but counts in the refund: half of 1700 is 850,
    // against 900 paid for building and levelling.
    EXPECT_EQ(refund, (200 + 500 + 1000) / 2);
    ASSERT_EQ(Answer(player->RequestDestroyBuilding(built->Id)), 0);
    EXPECT_FALSE(Player()->ParkingMap->GetBuildInfo(Type::Commom, 1));
    EXPECT_EQ(Player()->Gold, 4100 + refund);

    // Too poor: nothing changes.
    SetGold(10);
    EXPECT_EQ(Answer(player->RequestBuildBuilding(201, 1)), BuildingLogic::ItemNotEnoughCode);
    EXPECT_FALSE(Player()->ParkingMap->GetBuildInfo(Type::Tehu, 1));
    auto poses = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    // One map is passed for both pose arguments, since the next call tests the price and not the
    // placement. Its x of 1 and z of 2 are looked for after the expansion.
    poses->Put(FirstCarId(), ConfigDataTool::GetGDVecter3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Answer(player->RequestUpgradeParkingMap(poses, poses)), BuildingLogic::ItemNotEnoughCode);
    EXPECT_EQ(Player()->ParkingMapId, 101);

    // Expanded for the group's price: both layout records move, the poses are parked and
    // validated, the gold building keeps its slot.
    SetGold(5000);
    ASSERT_EQ(Answer(player->RequestUpgradeParkingMap(poses, nullptr)), 0);
    // The layout is kept twice, as the player's ParkingMapId and as the park's MapTemplateId, and
    // both must move together.
    EXPECT_EQ(Player()->ParkingMapId, 102);
    EXPECT_EQ(Player()->ParkingMap->MapTemplateId, 102);
    EXPECT_EQ(Player()->Gold, 4000);
    // z is read from the validated record and x from the parked one, so the two lines together
    // show that the position reached both.
    EXPECT_EQ((*Player()->ParkingMap->ValidatedCars->Find(FirstCarId()))->Position->Z, 2.0f);
    EXPECT_EQ((*Player()->ParkingMap->Cars->Find(FirstCarId()))->Position->X, 1.0f);
    EXPECT_TRUE(Player()->ParkingMap->GetBuildInfo(Type::Money, 1));

    // Remodelled only to a layout of the same car count, for that layout's price.
    EXPECT_EQ(Answer(player->RequestChangeParkingMap(103, poses, poses)), BuildingLogic::NoSuchMapCode);
    EXPECT_EQ(Answer(player->RequestChangeParkingMap(999, poses, poses)), BuildingLogic::NoSuchMapCode);
    auto stranger = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDVecter3>>>();
    stranger->Put("nobody", ConfigDataTool::GetGDVecter3(0.0f, 0.0f, 0.0f));
    // 112 is a permitted target, as the successful call below shows, so the unknown car id is what
    // is refused here. The gold check that follows covers all three refusals.
    EXPECT_EQ(Answer(player->RequestChangeParkingMap(112, stranger, stranger)), BuildingLogic::NoSuchCarCode);
    EXPECT_EQ(Player()->Gold, 4000);
    ASSERT_EQ(Answer(player->RequestChangeParkingMap(112, poses, poses)), 0);
    EXPECT_EQ(Player()->ParkingMapId, 112);
    EXPECT_EQ(Player()->Gold, 2000);

    // The largest layout has nothing to expand to.
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 103; },
             [&] { return Player()->ParkingMap->MapTemplateId == 103; });
    EXPECT_EQ(Answer(player->RequestUpgradeParkingMap(poses, poses)), BuildingLogic::NoSuchMapCode);
}

// Opens the menu on a standing building of each type, changes levels and removes buildings beneath
// it, and ends with an empty slot's menu leading to the build list.
TEST_F(BuildingScreensTest, SlotMenusByBuildingType)
{
    ASSERT_TRUE(OpenHub());
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 102; },
             [&] { return Player()->ParkingMap->MapTemplateId == 102; });
    auto common = Place("c1", 101, 1, 1);
    auto special = Place("s1", 201, 1, 1);
    auto gold = Player()->ParkingMap->GetBuildInfo(Type::Money, 1);
    ASSERT_TRUE(gold);
    const std::string levelUp = "Anchor/btns/levelup";
    const std::string remove = "Anchor/btns/remove";
    const std::string detail = "Anchor/btns/btn";
    // The expected buttons at level 1, and the level-up button once the level is 2. A common
    // building keeps both buttons, a special one has no level-up button at either level, and the
    // gold one can't be removed and loses its level-up button at level 2.
    struct Case {
        const char* name;
        std::shared_ptr<GDBuilding> building;
        bool levelUp, remove, levelUpAfterChange;
    } cases[] = {
        {"common", common, true, true, true},
        {"special", special, false, true, false},
        {"gold", gold, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GUIManager::PushPanelOn(game, "UIBuildMenu", c.building));
        ASSERT_TRUE(dynamic_cast<UIBuildMenuController*>(gui->GetPanel("UIBuildMenu")));
        EXPECT_EQ(Shown("UIBuildMenu", levelUp), c.levelUp);
        EXPECT_EQ(Shown("UIBuildMenu", remove), c.remove);
        EXPECT_TRUE(Shown("UIBuildMenu", detail));
        EXPECT_EQ(TextOf("UIBuildMenu", "Anchor/obj/name"), c.building->data()->GetName());
        EXPECT_EQ(TextOf("UIBuildMenu", "Anchor/obj/lv/lv"), "[Lv.1]");
        // The level changes while the menu is open, so the next checks cover its refresh and not
        // the way it is first filled.
        SetLevel(c.building->Id, 2);
        EXPECT_EQ(Shown("UIBuildMenu", levelUp), c.levelUpAfterChange);
        EXPECT_EQ(Shown("UIBuildMenu", remove), c.remove);
        EXPECT_EQ(TextOf("UIBuildMenu", "Anchor/obj/lv/lv"), "[Lv.2]");
        SetLevel(c.building->Id, 1);
        gui->ClosePanel("UIBuildMenu");
        Frame();
    }

    // At the top: only the tip, the menu stays.
    SetLevel("c1", 3);
    // Level 3 is the top for template 101. The level-up button is still there to press, but it
    // gives a tip in place of the level-up screen.
    GUIManager::PushPanelOn(game, "UIBuildMenu", common);
    Click("UIBuildMenu", "Anchor/btns/levelup/btn_levelup");
    EXPECT_TRUE(TipShown("Txt_Tips_BuildIsMaxLevel"));
    EXPECT_FALSE(gui->GetPanel("UIBuildLevelUp"));
    EXPECT_TRUE(gui->GetPanel("UIBuildMenu"));

    // Another building's removal leaves it open, its own closes it.
    EditPark([](emulator::ParkState& park) { park.buildings.erase("s1"); },
             [&] { return !Player()->ParkingMap->Buildings->Find("s1"); });
    Frame();
    EXPECT_TRUE(gui->GetPanel("UIBuildMenu"));
    EditPark([](emulator::ParkState& park) { park.buildings.erase("c1"); },
             [&] { return !Player()->ParkingMap->Buildings->Find("c1"); });
    Frame();
    EXPECT_FALSE(gui->GetPanel("UIBuildMenu"));

    // Empty slots: number and kind.
    struct Empty {
        Type type;
        int slot;
        const char* kind;
    } empties[] = {{Type::Commom, 3, "(普通槽）"}, {Type::Tehu, 1, "(特殊槽）"}, {Type::Money, 1, "(特殊槽）"}};
    for (const auto& e : empties) {
        // The three pushes use one panel name with no close between them, so each pass must show
        // its new data although a menu is already open. The last one, gold slot 1, stays open and
        // supplies the type and slot checked on the list below.
        GUIManager::PushPanelOn(game, "UIBuildMenuCreate",
                                std::make_shared<UIBuildMenuCreateData>(static_cast<int32_t>(e.type), e.slot));
        EXPECT_EQ(TextOf("UIBuildMenuCreate", "Anchor/obj/name"), std::to_string(e.slot));
        EXPECT_EQ(TextOf("UIBuildMenuCreate", "Anchor/obj/lv/lv"), e.kind);
    }
    // Its button closes it before the list opens.
    Click("UIBuildMenuCreate", "Anchor/btns/btn/btn");
    EXPECT_FALSE(gui->GetPanel("UIBuildMenuCreate"));
    auto* list = dynamic_cast<UIBuildListController*>(gui->GetPanel("UIBuildList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->buildingType, static_cast<int32_t>(Type::Money));
    EXPECT_EQ(list->caoId, 1);
}

// Opens the list for each slot type and checks the marks on the items, which half of the pane
// shows, and whether the build button or a requirement is offered.
TEST_F(BuildingScreensTest, TheBuildListMarksEachBuildingAndFillsThePaneOfTheSelectedOne)
{
    ASSERT_TRUE(OpenHub());
    Place("used", 201, 1, 1);  // the special building 201 stands already
    auto open = [&](Type type, int slot) {
        // The open list is closed first so that the items and selection of the previous type can't
        // carry over.
        gui->ClosePanel("UIBuildList");
        auto data = std::make_shared<UIBuildListData>();
        data->buildingType = static_cast<int32_t>(type);
        data->caoId = slot;
        return gui->PushPanel<UIBuildListController>("UIBuildList", data);
    };
    auto itemOf = [](UIBuildListController* list, std::size_t i) {
        return list->items.at(i)->GetComponent<UIBuildListItem>();
    };
    const std::string pane = "Anchor/item/";

    // Common slot: 101 (open, first, selected) and 102 (locked by a stage).
    UIBuildListController* list = open(Type::Commom, 1);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->curScript.Get(), itemOf(list, 0));
    EXPECT_TRUE(itemOf(list, 0)->GetTransform()->Find("select")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(itemOf(list, 1)->GetTransform()->Find("select")->GetGameObject()->ActiveSelf());
    // These are template 101's level-1 figures. The level-up test expects the same 10/60s and
    // price of 200, so a change to that row affects both tests.
    EXPECT_EQ(TextOf("UIBuildList", pane + "putong/desc1/num"), "10/60s");
    EXPECT_EQ(TextOf("UIBuildList", pane + "putong/desc2/num"), "100");
    EXPECT_EQ(TextOf("UIBuildList", pane + "btn/cost/lab"), "200");
    EXPECT_TRUE(Shown("UIBuildList", pane + "btn"));
    EXPECT_FALSE(Shown("UIBuildList", pane + "access"));
    EXPECT_FALSE(Shown("UIBuildList", pane + "teshu"));

    // The locked one: marks, locked backgrounds, its stage requirement, no build button.
    itemOf(list, 1)->OnBtnClick();
    // Selection is single: choosing the second item has to take the mark off the first.
    EXPECT_FALSE(itemOf(list, 0)->GetTransform()->Find("select")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(itemOf(list, 1)->GetTransform()->Find("obj/suo")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown("UIBuildList", pane + "obj/suo"));
    auto* bg2 = itemOf(list, 1)->GetTransform()->Find("bg2")->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(bg2->sprite);
    // rfind from position 0 can match only at the start, so this is a prefix test and the sprite's
    // name may go on after it.
    EXPECT_EQ(bg2->sprite->Name().rfind("main_panel_gr_01", 0), 0u) << bg2->sprite->Name();
    EXPECT_EQ(TextOf("UIBuildList", pane + "access/num"), TextFormat::Format(Str("Txt_UIBuildItem_MapCondition"), 2));
    EXPECT_TRUE(Shown("UIBuildList", pane + "access"));
    EXPECT_FALSE(Shown("UIBuildList", pane + "btn"));

    // Special slot: 201 used (mark, no button, no requirement) with the buff pane; 202 locked by
    // an achievement.
    list = open(Type::Tehu, 1);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_TRUE(itemOf(list, 0)->GetTransform()->Find("used")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown("UIBuildList", pane + "btn"));
    EXPECT_FALSE(Shown("UIBuildList", pane + "access"));
    EXPECT_TRUE(Shown("UIBuildList", pane + "teshu"));
    EXPECT_FALSE(Shown("UIBuildList", pane + "putong"));
    const BuffInfo buff(1, 1);
    // BuffInfo's second argument goes with the building's level: 1 here, and 2 for the level-2
    // building in the detail test.
    EXPECT_EQ(TextOf("UIBuildList", pane + "teshu/buff/title"), buff.GetName());
    EXPECT_EQ(TextOf("UIBuildList", pane + "teshu/buff/num"), buff.GetDesc());
    itemOf(list, 1)->OnBtnClick();
    EXPECT_EQ(TextOf("UIBuildList", pane + "access/num"),
              TextFormat::Format(Str("Txt_UIBuildItem_AchievementCondition"), 2));

    // Gold slot: its building costs nothing at level 1: no cost group, the check passes.
    list = open(Type::Money, 1);
    ASSERT_EQ(list->items.size(), 1u);
    // A missing cost group stands for a price of 0. The confirmation must still open, so the
    // handler's gold check has to let a zero price through.
    EXPECT_FALSE(Shown("UIBuildList", pane + "btn/cost"));
    list->OnBtnClick();
    EXPECT_TRUE(gui->GetPanel("UIConfirm"));
    gui->ClosePanel("UIConfirm");

    // A type without buildings: nothing listed, the build button does nothing.
    list = open(static_cast<Type>(7), 1);
    EXPECT_TRUE(list->items.empty());
    // With no rows nothing is selected, so curData is null and the click handler has to cope with
    // that.
    EXPECT_FALSE(list->curData);
    list->OnBtnClick();
    EXPECT_FALSE(gui->GetPanel("UIConfirm"));
}

// Takes one building from level 1 to 3 with the level-up screen open, reopens that screen at the
// top, then compares the two forms of the detail screen.
TEST_F(BuildingScreensTest, LevelUpFollowsItsBuildingAndDetailShowsProductionOrBuff)
{
    ASSERT_TRUE(OpenHub());
    SetGold(5000);
    auto common = Place("c1", 101, 1, 1);
    // 102 is locked for building, but a stored record doesn't pass that check. It is here so that
    // a second building can change level while the screen shows the first.
    auto other = Place("c2", 102, 1, 2);
    auto* screen = gui->PushPanel<UIBuildLevelUpController>("UIBuildLevelUp", common);
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/cur/cur_desc1/num"), "10/60s");
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/next/next_desc1/num"), "20/60s");
    // The cost is the current row's price, 200 at level 1 and 500 at level 2, while the "next"
    // side shows the row after it.
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/btn/cost/lab"), "200");

    // Another building's change: nothing; a lower level: new values and cost.
    SetLevel("c2", 2);
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/build/build/lv"), "(Lv.1)");
    Click("UIBuildLevelUp", "Anchor/btn");
    ASSERT_TRUE(StepUntil([&] { return common->Level == 2; }));
    // The level and the tip are waited for separately, because the client's copy may change before
    // the tip is up.
    ASSERT_TRUE(StepUntil([&] { return TipShown("Txt_Tips_BuildingLevelUpSucc"); }));
    ASSERT_TRUE(gui->GetPanel("UIBuildLevelUp"));
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/build/build/lv"), "(Lv.2)");
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/cur/cur_desc2/num"), "200");
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/next/next_desc2/num"), "400");
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/btn/cost/lab"), "500");

    // One below the top: the level change closes it.
    Click("UIBuildLevelUp", "Anchor/btn");
    ASSERT_TRUE(StepUntil([&] { return common->Level == 3; }));
    Frame();
    EXPECT_FALSE(gui->GetPanel("UIBuildLevelUp"));

    // At the top (opened anyway, a template refresh): no next row, empty texts, the marker.
    gui->PushPanel<UIBuildLevelUpController>("UIBuildLevelUp", common);
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/next/next_desc1/num"), "");
    EXPECT_EQ(TextOf("UIBuildLevelUp", "Anchor/next/next_desc2/num"), "");
    EXPECT_TRUE(Shown("UIBuildLevelUp", "Anchor/btn_maxlevel"));
    EXPECT_FALSE(Shown("UIBuildLevelUp", "Anchor/btn"));
    gui->ClosePanel("UIBuildLevelUp");

    // Detail: the gold building's production, a special building's buff.
    auto gold = Player()->ParkingMap->GetBuildInfo(Type::Money, 1);
    gui->PushPanel<UIBuildDetailController>("UIBuildDetail", gold);
    EXPECT_TRUE(Shown("UIBuildDetail", "Anchor/putong"));
    EXPECT_FALSE(Shown("UIBuildDetail", "Anchor/teshu"));
    EXPECT_EQ(TextOf("UIBuildDetail", "Anchor/putong/desc1/num"), "50/60s");
    EXPECT_EQ(TextOf("UIBuildDetail", "Anchor/putong/desc2/num"), "500");
    gui->ClosePanel("UIBuildDetail");
    // Level 2 is used so that a screen stuck on the buff's first row would show in the text.
    auto special = Place("s1", 201, 2, 1);
    gui->PushPanel<UIBuildDetailController>("UIBuildDetail", special);
    EXPECT_FALSE(Shown("UIBuildDetail", "Anchor/putong"));
    EXPECT_TRUE(Shown("UIBuildDetail", "Anchor/teshu"));
    EXPECT_EQ(TextOf("UIBuildDetail", "Anchor/teshu/buff/num"), BuffInfo(1, 2).GetDesc());
    EXPECT_EQ(TextOf("UIBuildDetail", "Anchor/build/build/lv"), "(Lv.2)");
    (void)other;
}

// Builds a small buff row by hand, without a panel, then opens the information screen on a
// building that isn't in the park.
TEST_F(BuildingScreensTest, BuffItemsAndTheInformationScreen)
{
    // Buff items: "+" and the value, a whole one as an integer, a fraction to two decimals.
    auto whole = std::make_shared<BuffInfo>(1, 1);
    // Its value is 2 and prints as "+2" without decimals: what counts is the value being whole,
    // not the buff being a float. The 1.25 check covers a real fraction.
    auto fraction = std::make_shared<BuffInfo>(2, 2);  // a float buff
    EXPECT_EQ(BuffValueText(BuffValue(1.25f)), "1.25");
    GameObject* row = GameObject::Create("Buffs");
    GameObject* grid = GameObject::Create("grid", row->GetTransform());
    GameObject* item = GameObject::Create("item", row->GetTransform());
    GameObject::Create("icon", item->GetTransform())->AddComponent<engine::Image>();
    GameObject::Create("text", item->GetTransform())->AddComponent<engine::Text>();
    auto* buffs = row->AddComponent<UIBuffItems>();
    // The null must be skipped without leaving a gap: three entries give two items, and the second
    // item shows the third entry's buff.
    const std::vector<std::shared_ptr<BuffInfo>> list = {whole, nullptr, fraction};
    buffs->SetData(game, &list, grid, item);
    ASSERT_EQ(buffs->items.size(), 2u);
    EXPECT_EQ(buffs->items[0]->GetTransform()->Find("text")->GetGameObject()->GetComponent<engine::Text>()->text(), "+5");
    EXPECT_EQ(buffs->items[1]->GetTransform()->Find("text")->GetGameObject()->GetComponent<engine::Text>()->text(), "+2");
    // The template item is hidden so that it doesn't show beside its copies. The press component
    // checked next was not put on the template above, so SetData has to add it.
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_TRUE(buffs->items[0]->GetTransform()->Find("icon")->GetGameObject()->GetComponent<UIPressItem>());

    // The record no code builds.
    const BianJIBuildInfo info(1, 2, nullptr);
    EXPECT_EQ(info.caoId, 2);

    // The information screen builds the building's template on its slot and closes at once.
    ASSERT_TRUE(OpenHub());
    SetGold(1000);
    // A plan, not a stored building: it has a template, level and slot but no id. Slot 2 and level
    // 1 differ, so the ".1" in the title can't be the slot.
    auto planned = std::make_shared<GDBuilding>();
    planned->TemplateId = 101;
    planned->Level = 1;
    planned->Slot = 2;
    gui->PushPanel<UIBuildInfoController>("UIBuildInfo", planned);
    EXPECT_EQ(TextOf("UIBuildInfo", "Anchor/title"), planned->data()->GetName() + ".1");
    Click("UIBuildInfo", "Anchor/btn_confirm");
    // The screen closes without waiting for the answer, so the new building is waited for
    // separately.
    EXPECT_FALSE(gui->GetPanel("UIBuildInfo"));
    ASSERT_TRUE(StepUntil([&] { return Player()->ParkingMap->GetBuildInfo(Type::Commom, 2) != nullptr; }));
}

TEST_F(BuildingScreensTest, RemovalRefundsHalfWhetherAtOnceOrAfterAFinishedAdvert)
{
    ASSERT_TRUE(OpenHub());
    // Half the rows' costs up to the building's level: 200 / 2 = 100 at level 1 and (200 + 500 +
    // 1000) / 2 = 850 at level 3.
    struct Refund {
        int32_t kind, level, refund;
    } refunds[] = {{101, 1, 100}, {101, 3, 850}};
    for (const auto& r : refunds) {
        auto b = Place("r", r.kind, r.level, 1);
        gui->PushPanel<UIBuildRemoveController>("UIBuildRemove", b);
        EXPECT_EQ(TextOf("UIBuildRemove", "Anchor/lab_describe"),
                  TextFormat::Format(Str("UIBuildRemove_Desc"), "    " + std::to_string(r.refund)));
        gui->ClosePanel("UIBuildRemove");
        Frame();
    }

    // Cancelled and failed adverts: tips, no request.
    auto b = Place("r", 101, 1, 1);
    auto* dialog = gui->PushPanel<UIBuildRemoveController>("UIBuildRemove", b);
    const int64_t gold = Player()->Gold;
    // The advert's outcome is handed to the dialog directly, so no advert has to play.
    dialog->OnAdResult(AdVideoPlayResult::Cancalled);
    EXPECT_TRUE(TipShown("Txt_Tips_ad_1"));
    dialog->OnAdResult(AdVideoPlayResult::Failed);
    EXPECT_TRUE(TipShown("Txt_Tips_ad_2"));
    // Showing that nothing was sent takes time: a request made by mistake gets this long to be
    // answered and to show in the building or the gold.
    Settle(0.3);
    EXPECT_TRUE(gui->GetPanel("UIBuildRemove"));
    EXPECT_TRUE(Player()->ParkingMap->Buildings->Find("r"));
    EXPECT_EQ(Player()->Gold, gold);

    // After a finished advert and at once alike: refund, dialog closed, slot emptied, tip.
    for (bool advert : {true, false}) {
        SCOPED_TRACE(advert ? "after an advert" : "at once");
        b = Place("r", 101, 1, 1);
        const int64_t before = Player()->Gold;
        // The first pass reuses the dialog left open by the failed adverts; the second finds it
        // closed and pushes a new one.
        dialog = dynamic_cast<UIBuildRemoveController*>(gui->GetPanel("UIBuildRemove"));
        if (!dialog) {
            dialog = gui->PushPanel<UIBuildRemoveController>("UIBuildRemove", b);
        }
        // Place has stored "r" again, so a dialog that was already open is pointed at the building
        // just returned.
        dialog->buildingInfo = b;
        if (advert) {
            dialog->OnAdResult(AdVideoPlayResult::Finished);
        } else {
            // Despite its name, btn_Refuse is the button that removes the building at once.
            Click("UIBuildRemove", "Anchor/btn_Refuse");
        }
        ASSERT_TRUE(StepUntil([&] { return !Player()->ParkingMap->Buildings->Find("r"); }));
        ASSERT_TRUE(StepUntil([&] { return Player()->Gold == before + 100; }));
        Frame();
        EXPECT_FALSE(gui->GetPanel("UIBuildRemove"));
        EXPECT_TRUE(TipShown("Txt_Tips_BuildingDestorySucc"));
        // build_dizuo is the slot's base, which is active again once no building stands on it.
        engine::Transform* slot = View()->MapInstance()->GetTransform()->Find("buildings/1");
        EXPECT_TRUE(slot->Find("build_dizuo")->GetGameObject()->ActiveSelf());
    }
}

// The removal tells the shared-state hub which bubble it concerns; the bubble itself goes
// only with the answered removal, so a refused one leaves the building's gold to collect.
TEST_F(BuildingScreensTest, ARefusedRemovalLeavesTheGoldBubble)
{
    ASSERT_TRUE(OpenHub());
    auto b = Place("r", 101, 1, 1);
    EditPark([](emulator::ParkState& park) { park.buildings["r"].gold = 5; },
             [&] { return (*Player()->ParkingMap->Buildings->Find("r"))->Gold == 5; });
    // The park shows the building as the build list's event has it do.
    EventManager::GetInstance().SendEvent(IEventType::BuildingAdd, ItemNumData(1, 1));
    // The bubble's name holds the building type and the slot: Commom_1 belongs to common slot 1.
    const std::string bubble = "Anchor/UIBuildingMoneyPanel/Commom_1";
    ASSERT_TRUE(StepUntil([&] { return Shown("UIMain", bubble); }, 2.0));
    std::vector<std::pair<GameDataType, std::shared_ptr<GDBuilding>>> told;
    auto token = GameDataManager::GetInstance().AddChangeFunc([&](GameDataType kind, const std::any& payload) {
        // The pointer form of any_cast gives null for another payload type instead of throwing.
        // Each notification is therefore recorded, and the count below also shows that nothing
        // else was sent.
        const auto* data = std::any_cast<BuildingMoneyPanelEventData>(&payload);
        told.emplace_back(kind, data ? data->buildInfo : nullptr);
    });
    server.Routes([](emulator::RouteTable& r) {
        // From here on the removal request goes out as usual but comes back refused.
        r.SetOperation("DestroyBuilding", [](emulator::RequestContext&) { return emulator::RouteReply::Error(20001, "no"); });
    });
    auto* dialog = gui->PushPanel<UIBuildRemoveController>("UIBuildRemove", b);
    ASSERT_TRUE(dialog);
    dialog->OnBtnClick();
    // The test has stepped no frame since the click, so a bubble hidden by the click itself would
    // be caught here. The check after the pause covers the refused answer.
    EXPECT_TRUE(Shown("UIMain", bubble)) << "hidden before the answer";
    Settle(0.3);
    // The listener writes to a local vector, so it has to come off before the test ends.
    GameDataManager::GetInstance().RemoveChangeFunc(token);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, GameDataType::HideBuildingMoneyPanel);
    EXPECT_EQ(told[0].second, b);
    EXPECT_TRUE(gui->GetPanel("UIBuildRemove"));
    EXPECT_TRUE(Player()->ParkingMap->Buildings->Find("r"));
    EXPECT_TRUE(Shown("UIMain", bubble));
}

// Pose transfer onto the largest layout, whose five places face 90, 270, 0, 180 and 90: each car
// is set back by its body along its place; a car without an object in the own park stands on
// its place; the car past the last place is left out.
TEST_F(BuildingScreensTest, PoseTransferSetsEachCarBackByItsBodyAlongItsPlace)
{
    ASSERT_TRUE(OpenHub());
    GameObject* car = View()->carGuidObjs[FirstCarId()].Get();
    ASSERT_TRUE(car && car->GetComponent<CarController>()->chenshen);
    engine::Transform* body = car->GetComponent<CarController>()->chenshen.Get();
    // x and y are kept; the 0.4 in z is the distance that returns in the expected shifts below.
    body->SetLocalPosition({body->LocalPosition().x, body->LocalPosition().y, 0.4f});
    const std::string p = PlayerId();
    EditPark([&](emulator::ParkState& park) {
        // Cars 2 to 6 join the player's first car, which makes six cars for five places. Their
        // records can be empty because the expected poses come from the places.
        for (int i = 2; i <= 6; ++i) {
            park.validatedCars[p + "-" + std::to_string(i)] = {};
        }
    }, [&] { return Player()->ParkingMap->ValidatedCars->size() == 6; });
    for (int i = 2; i <= 4; ++i) {
        View()->carGuidObjs[p + "-" + std::to_string(i)] = car;  // the same body for the first four
    }

    auto row = MapEditDataProvider::GetInstance().GetDataById(103);
    // The test's own copy of the target layout, from which the expected positions are read. It is
    // destroyed at the end.
    GameObject* probe = engine::Instantiate(*game->assetsManager->GetLoadedAsset<engine::Template>(row->GetPrefab()), nullptr, false);
    auto place = [&](int i) { return probe->GetTransform()->Find("carspots/" + std::to_string(i)); };
    auto* screen = gui->PushPanel<UIParkingMapController>("UIParkingMap", std::make_shared<UIParkingMapData>());
    ASSERT_TRUE(screen);
    std::shared_ptr<ReqChangeParkingMap> request;
    {
        engine::ScopedLogCapture log;
        // The capture covers just this request, so the message about car 6 can't come from another
        // step.
        request = screen->GetNewtParkingMapByData(game, row);
        ASSERT_TRUE(request);
        EXPECT_TRUE(log.Contains("no place for validated car " + p + "-6"));
    }
    EXPECT_EQ(request->MapId, 103);
    // With a body offset of 0.4, car 1 at yaw 90 is shifted by -0.4 in x and car 2 at 270 by +0.4
    // in x; cars 3 and 4 both get -0.4 in z.
    struct Case {
        int car;
        float yaw;
        Vector3 shift;
    } cases[] = {
        {1, 90.0f, {-0.4f, 0, 0}}, {2, 270.0f, {0.4f, 0, 0}}, {3, 0.0f, {0, 0, -0.4f}}, {4, 180.0f, {0, 0, -0.4f}},
        {5, 90.0f, {0, 0, 0}},  // no object in the own park
    };
    EXPECT_EQ(request->CarPositions->size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        const std::string id = p + "-" + std::to_string(c.car);
        const auto* pos = request->CarPositions->Find(id);
        const auto* rot = request->CarRotations->Find(id);
        ASSERT_TRUE(pos && rot);
        const Vector3 at = place(c.car)->LocalPosition() + c.shift;
        EXPECT_FLOAT_EQ((*pos)->X, at.x);
        EXPECT_FLOAT_EQ((*pos)->Z, at.z);
        EXPECT_EQ((*rot)->Y, c.yaw);
        // Ties the table's yaw to the layout: if a place is turned in the template, this line
        // fails too and points to the cause.
        EXPECT_EQ(place(c.car)->LocalEulerAngles().y, c.yaw);
    }
    EXPECT_FALSE(request->CarPositions->Find(p + "-6"));
    engine::Destroy(probe);
    // Cars 2 to 4 were pointed at the first car's object. Their entries are taken out so that the
    // view isn't left with several ids for one object.
    for (int i = 2; i <= 4; ++i) {
        View()->carGuidObjs.erase(p + "-" + std::to_string(i));
    }
}

// Moves the park through three layouts and reopens the screen on each, checking which tab it
// starts on and what it offers.
TEST_F(BuildingScreensTest, FacilityTabsByParkLevel)
{
    ASSERT_TRUE(OpenHub());
    SetGold(5000);
    Player()->MaxCompletedMapId = 3;  // the red-dot rule holds
    auto open = [&] {
        gui->ClosePanel("UIParkingMap");
        Frame();
        return gui->PushPanel<UIParkingMapController>("UIParkingMap", std::make_shared<UIParkingMapData>());
    };

    // Level 1: no Remodel tab, the Expand tab with the buy caption; the red dots once per run.
    UIParkingMapController* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->btnRemodel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->curUIType, UIParkingMapController::Expand);
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Expand/btn/lab"), Str("Txt_UIShop_BtnBuy"));
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Expand/labCarCurNum"), "3");
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Expand/labCarNextNum"), "+1");
    // The same 1000 that the server takes for this expansion in the first test.
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Expand/cost/lab"), "1000");
    EXPECT_TRUE(screen->ractRed->ActiveSelf());
    // This flag limits the dots to one opening per run: the second opening below finds it set and
    // shows none.
    EXPECT_TRUE(GameDataManager::GetInstance().IsShowEdUIParkingMap);
    EXPECT_FALSE(screen->effect->ActiveSelf());  // the first preview plays no effect
    screen = open();
    EXPECT_FALSE(screen->ractRed->ActiveSelf());

    // Level 2 from the hub: Remodel, the expand caption; the list of the same car count.
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 102; },
             [&] { return Player()->ParkingMap->MapTemplateId == 102; });
    // The stored edit moves the park's template id alone, so the player's own layout id is set by
    // hand on the client's copy to match.
    Player()->ParkingMapId = 102;
    screen = open();
    EXPECT_TRUE(screen->btnRemodel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screen->curUIType, UIParkingMapController::Remodel);
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Expand/btn/lab"), Str("Txt_UIParkingMap_BtnExpand"));
    UIParkingMapRemodel* remodel = screen->sUIParkingMapRemodel.Get();
    // The two layouts with this car count are 102 and 112; one step to the right reaches 112,
    // whose 2000 is also what the server charges in the first test.
    ASSERT_EQ(remodel->list.size(), 2u);
    EXPECT_EQ(remodel->curData->Id, 102);  // the first row, in use
    EXPECT_TRUE(Shown("UIParkingMap", "Anchor/Remodel/btnUseing"));
    EXPECT_FALSE(Shown("UIParkingMap", "Anchor/Remodel/btn"));
    EXPECT_TRUE(remodel->items[0]->GetTransform()->Find("mask")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(remodel->items[1]->GetTransform()->Find("mask")->GetGameObject()->ActiveSelf());
    remodel->OnBtnLeftClick();  // no step past the first
    EXPECT_EQ(remodel->curIndex, 0);
    Click("UIParkingMap", "Anchor/Remodel/btnRight");
    EXPECT_EQ(remodel->curIndex, 1);
    EXPECT_TRUE(Shown("UIParkingMap", "Anchor/Remodel/btn"));
    EXPECT_FALSE(Shown("UIParkingMap", "Anchor/Remodel/btnUseing"));
    EXPECT_EQ(TextOf("UIParkingMap", "Anchor/Remodel/cost/num"), "2000");
    EXPECT_TRUE(screen->effect->ActiveSelf());  // a later preview plays it
    remodel->OnBtnRightClick();  // nor past the last
    EXPECT_EQ(remodel->curIndex, 1);

    // No expansion target: the tip and the Remodel panel.
    EditPark([](emulator::ParkState& park) { park.mapTemplateId = 103; },
             [&] { return Player()->ParkingMap->MapTemplateId == 103; });
    Player()->ParkingMapId = 103;
    screen = open();
    // Nothing follows layout 103, so pressing Expand leaves the screen on Remodel.
    screen->OnBtnExpandClick();
    EXPECT_TRUE(TipShown("Txt_Tips_ParkingMapNoCanExpand"));
    EXPECT_EQ(screen->curUIType, UIParkingMapController::Remodel);
    EXPECT_TRUE(Shown("UIParkingMap", "Anchor/Remodel"));
}

// Preview fixtures: a layout with only a start mark, and one with neither mark.
std::shared_ptr<engine::Template> TinyLayout(const std::string& name, bool startMark)
{
    // The part both layouts share, one car place. "render" refers to the marking by its path,
    // "Spot/Marking", so a rename has to be made in both spots.
    const std::string spot =
        R"({"name": "Spot", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2.6, 2, 5.6]}},
                           {"type": "CarspotController", "fields": {"State": 0, "render": {"ref": "Spot/Marking", "component": "MeshRenderer"}}}],
            "children": [{"name": "Marking", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
                          "components": [{"type": "MeshRenderer", "fields": {}}], "children": []}]})";
    // The mark's position (3, 0, 4) and its child's (0, 6, -6) are the pivot and camera values the
    // preview test expects. The text ends with a comma because it goes before the place in the
    // children array.
    const std::string start =
        R"({"name": "initPoint", "transform": {"position": [3, 0, 4], "euler": [0, 0, 0], "scale": [1, 1, 1]}, "components": [],
            "children": [{"name": "Cam", "transform": {"position": [0, 6, -6], "euler": [30, 0, 0], "scale": [1, 1, 1]},
                          "components": [], "children": []}]},)";
    // The start mark appears twice, as the controller's "initPoint" reference and as the child it
    // refers to. Both depend on startMark, so the reference is written only together with its
    // child, and no stray comma remains without it.
    const std::string text = R"({"name": ")" + name + R"(", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
        "components": [{"type": "StageController", "fields": {)" +
                             (startMark ? std::string(R"("initPoint": {"ref": "initPoint"}, )") : std::string()) +
                             R"("targets": [{"ref": "Spot", "component": "CarspotController"}]}}],
        "children": [)" + (startMark ? start : std::string()) + spot + "]}";
    return engine::Template::Read(name, text, name);
}

// Drives the preview without its panel, through placing, turning, textures and overlapping loads.
TEST_F(BuildingScreensTest, ThePreviewPlacesItsCameraTurnsAndRendersIntoOneTextureAtATime)
{
    ASSERT_TRUE(OpenHub());
    GameObject* rig = GameObject::Create("Rig");
    auto* preview = rig->AddComponent<UIMapScene>();
    preview->parentTrans = GameObject::Create("parentTrans", rig->GetTransform())->GetTransform();
    preview->CamParent = GameObject::Create("CamParent", rig->GetTransform());
    preview->Cam = GameObject::Create("Cam", preview->CamParent->GetTransform());
    preview->Cam->GetTransform()->SetLocalPosition({9, 9, 9});
    // Putting the layouts in the cache under made-up paths lets LoadMap find them without asset
    // files.
    game->assetsManager->cache["Tiny/Start"] = TinyLayout("Start", true);
    game->assetsManager->cache["Tiny/None"] = TinyLayout("None", false);
    // The order of the cases matters. The last layout has no mark, so its camera value (0, 6, -6)
    // is what the case before it left, while its pivot must still go to the origin.
    struct Case {
        const char* name;
        std::string path;
        Vector3 pivot, cam;
    } cases[] = {
        {"camera mark with Cam", MapEditDataProvider::GetInstance().GetDataById(101)->GetPrefab(), {0, 0, 0}, {-10, 16, 0}},
        {"start mark only", "Tiny/Start", {3, 0, 4}, {0, 6, -6}},
        {"neither", "Tiny/None", {0, 0, 0}, {0, 6, -6}},  // the camera object stays where it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pivot is pushed away each time, so the expected value has to come from LoadMap, even
        // the (0, 0, 0) of a layout without marks.
        preview->CamParent->GetTransform()->SetLocalPosition({7, 7, 7});
        preview->LoadMap(game, c.path);
        ASSERT_TRUE(StepUntil([&] { return preview->mapObj.Get() != nullptr; }));
        // One child means that the previous case's layout is gone and not just joined by the new
        // one.
        EXPECT_EQ(preview->parentTrans->ChildCount(), 1u);
        EXPECT_EQ(preview->CamParent->GetTransform()->LocalPosition(), c.pivot);
        EXPECT_EQ(preview->Cam->GetTransform()->LocalPosition(), c.cam);
        Frame();
    }

    // Turning: 0.3 degrees a frame, 18 in 60 frames.
    preview->CamParent->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    preview->isRot = true;
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    // The angle is a sum of 60 float steps, so it is compared with a small tolerance.
    EXPECT_NEAR(preview->CamParent->GetTransform()->LocalEulerAngles().y, 18.0f, 0.01f);
    preview->isRot = false;

    // Textures: none without "MainCamera"; a second releases the first; hiding releases the last.
    int handed = 0;
    preview->Func = [&](std::shared_ptr<engine::RenderTexture>) { ++handed; };
    GameObject* main = GameObject::Find("MainCamera");
    ASSERT_TRUE(main);
    // The camera is found by its object's name, so renaming the object makes it unfindable without
    // destroying it.
    main->SetName("Elsewhere");
    preview->LoadRawTex();
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(preview->texture);
    main->SetName("MainCamera");
    preview->LoadRawTex();
    // Keeping its own reference lets the test ask the first texture about its state after the
    // preview has replaced it.
    auto first = preview->texture;
    ASSERT_TRUE(first && first->IsCreated());
    EXPECT_EQ(first->Width(), 1688);
    preview->LoadRawTex();
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(first->IsCreated());
    auto second = preview->texture;
    // The camera must follow the newest texture and let go of it on hiding, or it would keep a
    // released texture as its target.
    EXPECT_EQ(main->GetComponent<engine::Camera>()->targetTexture, second);
    preview->OnHide();
    EXPECT_FALSE(second->IsCreated());
    EXPECT_FALSE(main->GetComponent<engine::Camera>()->targetTexture);

    // Two overlapping loads: a layout still loading is dropped for the later one.
    const std::string slow = MapEditDataProvider::GetInstance().GetDataById(111)->GetPrefab();
    // With its entry removed this layout has to be loaded again, while the second request finds
    // its layout in the cache and can overtake it.
    game->assetsManager->cache.erase(slow);
    preview->LoadMap(game, slow);
    preview->LoadMap(game, "Tiny/None");
    // Once the slow template has arrived, a late completion could still place its layout, hence
    // the pause before the children are counted.
    ASSERT_TRUE(StepUntil([&] { return game->assetsManager->cache.count(slow) && game->assetsManager->cache[slow]; }));
    Settle(0.1);
    ASSERT_EQ(preview->parentTrans->ChildCount(), 1u);
    EXPECT_EQ(preview->mapObj->Name(), "None(Clone)");
}

// The whole way through the screens: build, level to the top, remove; expand; remodel.
TEST_F(BuildingScreensTest, BuildLevelRemoveThenExpandAndRemodelThroughTheScreens)
{
    ASSERT_TRUE(OpenHub());
    // Enough for the whole route: 200 for building, 200 and 500 for levelling, 1000 for expanding
    // and 2000 for remodelling.
    SetGold(10000);
    MeParkingMapScene* view = View();
    // The slot belongs to the default layout's instance, so it serves up to the removal and not
    // after the expansion, which brings in another layout.
    engine::Transform* slot2 = view->MapInstance()->GetTransform()->Find("buildings/2");

    // Build on empty common slot 2.
    GUIManager::PushPanelOn(game, "UIBuildMenuCreate", std::make_shared<UIBuildMenuCreateData>(1, 2));
    Click("UIBuildMenuCreate", "Anchor/btns/btn/btn");
    // No item is picked first: template 101 is selected when the list opens, as the list test
    // shows.
    Click("UIBuildList", "Anchor/item/btn");
    Confirm();
    EXPECT_FALSE(gui->GetPanel("UIBuildList"));
    ASSERT_TRUE(StepUntil([&] { return Player()->ParkingMap->GetBuildInfo(Type::Commom, 2) != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return TipShown("Txt_Tips_BuildingCreateSucc"); }));
    EXPECT_EQ(Player()->Gold, 9800);
    Frame();
    // The object's name holds the template and the level, so Building_101_3 further down shows
    // that the model changed along with the level.
    EXPECT_TRUE(slot2->Find("Building_101_1(Clone)"));

    // Level it to the top: the screen closes at the top.
    auto built = Player()->ParkingMap->GetBuildInfo(Type::Commom, 2);
    // This menu stays open beneath the level-up screen and is used again for the removal.
    GUIManager::PushPanelOn(game, "UIBuildMenu", built);
    Click("UIBuildMenu", "Anchor/btns/levelup/btn_levelup");
    ASSERT_TRUE(gui->GetPanel("UIBuildLevelUp"));
    Click("UIBuildLevelUp", "Anchor/btn");
    ASSERT_TRUE(StepUntil([&] { return built->Level == 2; }));
    Click("UIBuildLevelUp", "Anchor/btn");
    ASSERT_TRUE(StepUntil([&] { return built->Level == 3; }));
    Frame();
    EXPECT_FALSE(gui->GetPanel("UIBuildLevelUp"));
    EXPECT_TRUE(gui->GetPanel("UIBuildMenu"));
    Settle(0.1);
    EXPECT_TRUE(slot2->Find("Building_101_3(Clone)"));

    // Remove it: the refund, the menu closed with it, the base back.
    const int64_t before = Player()->Gold;
    Click("UIBuildMenu", "Anchor/btns/remove/btn_remove");
    Click("UIBuildRemove", "Anchor/btn_Refuse");
    // The refund for 101 at level 3: half of 200 + 500 + 1000.
    ASSERT_TRUE(StepUntil([&] { return Player()->Gold == before + 850; }));
    Frame();
    EXPECT_FALSE(gui->GetPanel("UIBuildMenu"));
    EXPECT_TRUE(slot2->Find("build_dizuo")->GetGameObject()->ActiveSelf());

    // Expand the default park: the price, the larger layout with the car on its place 1, the top
    // bar's park name.
    Player()->MaxCompletedMapId = 3;
    GUIManager::PushPanelOn(game, "UIParkingMap", std::make_shared<UIParkingMapData>());
    ASSERT_TRUE(gui->GetPanel("UIParkingMap"));
    const int64_t beforeExpand = Player()->Gold;
    Click("UIParkingMap", "Anchor/Expand/btn");
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return Player()->ParkingMapId == 102; }));
    ASSERT_TRUE(StepUntil([&] { return !gui->GetPanel("UIParkingMap"); }));
    EXPECT_EQ(Player()->Gold, beforeExpand - 1000);
    EXPECT_TRUE(TipShown("Txt_Map_KuoJianSucc"));
    Settle(0.2);
    // The view is fetched anew instead of using `view` from above, since expanding may have
    // replaced it.
    ASSERT_TRUE(View() && View()->MapInstance());
    EXPECT_EQ(View()->MapInstance()->Name(), "Park_102(Clone)");
    engine::Transform* place1 = View()->MapInstance()->GetTransform()->Find("carspots/1");
    const auto& pose = *Player()->ParkingMap->ValidatedCars->Find(FirstCarId());
    // Place 1 faces 90 degrees, so setting the car back moves it along x and leaves z as the place
    // has it, which is why z is compared.
    EXPECT_FLOAT_EQ(pose->Position->Z, place1->LocalPosition().z);
    EXPECT_FLOAT_EQ(pose->Rotation->Y, 90.0f);
    GameObject* hub = PanelRoot("UIMain");
    auto* mapName = hub->GetTransform()->Find("Anchor/UITopBar/top_left/player/map/map_name")->GetGameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(mapName->text(), Str("Txt_MapEdit_Name_102") + " :");
    // Counts the active stars. A missing component gives an empty list and so 0, and null entries
    // are passed over.
    auto shownStars = [&] {
        auto* stars = hub->GetTransform()->Find("Anchor/UITopBar")->GetGameObject()->GetComponent<UICarStarItems>();
        int n = 0;
        for (const auto& star : stars ? stars->_staritems : std::vector<engine::Ref<GameObject>>{}) {
            n += star && star->ActiveSelf() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shownStars(), 2);

    // Remodel it to the other layout of its group.
    GUIManager::PushPanelOn(game, "UIParkingMap", std::make_shared<UIParkingMapData>());
    auto* screen = dynamic_cast<UIParkingMapController*>(gui->GetPanel("UIParkingMap"));
    ASSERT_TRUE(screen);
    // The screen opens on Remodel with 102 selected, so one step to the right reaches 112.
    Click("UIParkingMap", "Anchor/Remodel/btnRight");
    Click("UIParkingMap", "Anchor/Remodel/btn");
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return Player()->ParkingMapId == 112; }));
    ASSERT_TRUE(StepUntil([&] { return TipShown("Txt_Map_ChangedSucc"); }));
    Settle(0.2);
    EXPECT_EQ(View()->MapInstance()->Name(), "Park_112(Clone)");
    // The label was looked up before the remodelling, so this also shows that the open hub's bar
    // is refreshed in place.
    EXPECT_EQ(mapName->text(), Str("Txt_MapEdit_Name_112") + " :");
    EXPECT_EQ(shownStars(), 3);
}

// Compares the child paths that each controller binds with the panel it opens, so a child renamed
// in a template is caught here.
TEST_F(BuildingScreensTest, EveryBoundPathOfTheBuildingScreensIsInItsTemplate)
{
    ASSERT_TRUE(OpenHub());
    // The default park's gold building serves as data for the screens that show one; the rest are
    // opened without data.
    auto building = Player()->ParkingMap->GetBuildInfo(Type::Money, 1);
    struct Screen {
        const char* name;
        const std::vector<PanelPath>& paths;
        std::function<void()> open;
    } screens[] = {
        {"UIBuildMenu", UIBuildMenuController::BoundPaths(), [&] { gui->PushPanel<UIBuildMenuController>("UIBuildMenu", building); }},
        {"UIBuildMenuCreate", UIBuildMenuCreateController::BoundPaths(),
         [&] { gui->PushPanel<UIBuildMenuCreateController>("UIBuildMenuCreate"); }},
        {"UIBuildList", UIBuildListController::BoundPaths(), [&] { gui->PushPanel<UIBuildListController>("UIBuildList"); }},
        {"UIBuildLevelUp", UIBuildLevelUpController::BoundPaths(),
         [&] { gui->PushPanel<UIBuildLevelUpController>("UIBuildLevelUp", building); }},
        {"UIBuildDetail", UIBuildDetailController::BoundPaths(),
         [&] { gui->PushPanel<UIBuildDetailController>("UIBuildDetail", building); }},
        {"UIBuildInfo", UIBuildInfoController::BoundPaths(), [&] { gui->PushPanel<UIBuildInfoController>("UIBuildInfo", building); }},
        {"UIBuildRemove", UIBuildRemoveController::BoundPaths(),
         [&] { gui->PushPanel<UIBuildRemoveController>("UIBuildRemove", building); }},
        {"UIParkingMap", UIParkingMapController::BoundPaths(), [&] { gui->PushPanel<UIParkingMapController>("UIParkingMap"); }},
    };
    for (const auto& s : screens) {
        s.open();
        // A fatal failure inside the helper would end just the helper; this wrapper makes it end
        // the test.
        ASSERT_NO_FATAL_FAILURE(ExpectBoundPaths(PanelRoot(s.name), s.paths, s.name));
        gui->ClosePanel(s.name);
        Frame();
    }
}

}  // namespace
