// The custom stages against the emulator: the list and its rows, the code search and its
// refusals, the unlock advert, the stage built from its items, its race and its result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/framework/GUIManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/ui/Input.h"
#include "race/RaceDialogData.h"
#include "race/UIChallengeRaceData.h"
#include "data/entities/GDEditorMap.h"
#include "data/entities/GDEditorMapItem.h"
#include "data/entities/GDEditorMapList.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDVecter3.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/platform/Application.h"
#include "net/OrvanDeltaWriter.h"
#include "net/messages/ReqParking.h"
#include "net/messages/RespLoadEditorMap.h"
#include "race/CameraTouchController.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/IUICustomMapConfirmController.h"
#include "race/IUICustomMapController.h"
#include "race/IUICustomMapItem.h"
#include "race/IUICustomMapSearch.h"
#include "race/IUIEditStageResultController.h"
#include "race/IUIEditStageScene.h"
#include "race/IUIEditStageSearchController.h"
#include "race/RaceDialogData.h"
#include "race/RaceResultData.h"
#include "race/StageController.h"
#include "race/UIOperation.h"
#include "race/UIRaceOperation.h"
#include "tests/race/CustomStageSupport.h"
#include "race/IUICustomMapConfirmData.h"
#include "race/UIGamePauseController.h"
#include "ui/widgets/SuperScrollView.h"

namespace {

using emulator::CustomStageLogic;

// Positions are in the stage's own units, 100 to one scene unit: z 1200 stands at 12. The yaw is
// in degrees and is applied with its sign turned, so 90 becomes -90.
struct ItemSpec {
    const char* id;
    int32_t templateId;
    float x, y, z, yaw;
};

// Builds a stage for the emulator to serve once it is Put, for tests that go through a search. Key
// and index are the same for all of them; the code is what tells them apart.
CustomStageLogic::Stage StageOf(const std::string& code, int32_t baseId, std::initializer_list<ItemSpec> items)
{
    CustomStageLogic::Stage s;
    s.key = 90;
    s.index = 9;
    s.code = code;
    s.name = "test " + code;
    s.author = "Tester";
    s.baseId = baseId;
    for (const auto& i : items) {
        CustomStageLogic::Item item;
        item.id = i.id;
        item.templateId = i.templateId;
        item.position[0] = i.x;
        item.position[1] = i.y;
        item.position[2] = i.z;
        item.rotation[1] = i.yaw;
        s.items.push_back(item);
    }
    return s;
}

// Builds the server's answer itself, for tests that hand it straight to IUICustomMapSearch::Enter
// and skip the request. The items sit in an ordered map, and the order of the list matters: it
// decides the order of the targets and which start marker comes last.
RespLoadEditorMap AnswerOf(int32_t baseId, std::initializer_list<ItemSpec> items)
{
    RespLoadEditorMap answer;
    answer.Name = "local";
    answer.Code = "77";
    answer.BaseId = baseId;
    answer.Items = std::make_shared<Orvan::OrderedMap<std::string, std::shared_ptr<GDEditorMapItem>>>();
    for (const auto& i : items) {
        auto item = std::make_shared<GDEditorMapItem>();
        item->Id = i.id;
        item->TemplateId = i.templateId;
        item->Position = std::make_shared<GDVecter3>();
        item->Position->X = i.x;
        item->Position->Y = i.y;
        item->Position->Z = i.z;
        item->Rotation = std::make_shared<GDVecter3>();
        item->Rotation->Y = i.yaw;
        answer.Items->Put(i.id, item);
    }
    return answer;
}

class CustomStageTest : public race_test::CustomStageFixture {
protected:
    // Counts the slot icons showing in the operation layout now in use; there should be one per
    // target of the stage.
    static std::size_t ShownSlots(IUIEditStageRacePanelController* screen)
    {
        std::size_t n = 0;
        for (const auto& item : screen->scriptUIRaceOperation->Active()->items) {
            n += item && item->ActiveSelf();
        }
        return n;
    }
    // Returns null if the list did not open, so callers assert on the result before using it.
    IUICustomMapController* OpenList()
    {
        gui->PushPanel("IUICustomMap");
        return dynamic_cast<IUICustomMapController*>(gui->GetPanel("IUICustomMap"));
    }
    // Searches through the list's field and button.
    void SearchFromList(IUICustomMapController* list, const std::string& text)
    {
        list->input->setText(text);
        list->btnSearch->onClick.Invoke();
    }
    bool WaitRace() { return StepUntil([&] { return RaceScreen() != nullptr; }, 5.0); }
    void Countdown()
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // with a race that has not started.
        ASSERT_TRUE(StepUntil([&] { return Root().currentRace && Root().currentRace->RaceCar->isGameStart; }, 10.0));
    }
    // Moves the car by its transform, without driving. The arguments are scene units, not the
    // stage units of ItemSpec.
    void PutCar(float x, float z, float yaw = 0.0f)
    {
        auto* t = RaceScreen()->carScript->GetTransform();
        t->SetLocalPosition({x, 0, z});
        t->SetLocalEulerAngles({0, yaw, 0});
    }
    std::vector<float> ParkingRatios() const
    {
        std::vector<float> out;
        // Reads the ratios from the requests the emulator received, in order, so they show what
        // was sent and not what the client believes.
        for (const auto& r : logic->RaceRequests()) {
            if (r.operation == "Parking") {
                ReqParking p;
                p.Unmarshal(r.body, 0, static_cast<int32_t>(r.body.size()));
                out.push_back(p.Ratio);
            }
        }
        return out;
    }
    // Drives a stage opened from the emulator's list by its code, parking in P at (x, z).
    bool ParkIn(float x, float z)
    {
        PutCar(x, z);
        engine::Input::QueueKey(engine::KeyCode::Alpha1, true);
        // Taken before any frame is stepped, so the press queued above cannot have advanced the
        // target yet.
        const int before = RaceScreen()->targetIndex;
        const bool ok = StepUntil([&] {
            // The last slot ends the race, so leaving Running counts as parked too, besides the
            // index moving on.
            return RaceScreen()->targetIndex > before || Root().currentRace->State != RaceState::Running;
        }, 3.0);
        // The release gets a frame of its own, so the key is up again before a following call
        // presses it.
        engine::Input::QueueKey(engine::KeyCode::Alpha1, false);
        Frame();
        return ok;
    }
};

TEST_F(CustomStageTest, EveryBoundPathIsInItsTemplate)
{
    // The below path is where the listed paths start. A list row is bound from its item inside the
    // panel; an empty text stands for the panel's root.
    struct Case {
        const char* panel;
        std::span<const PanelPath> paths;
        const char* below;
    };
    const Case cases[] = {
        {"IUICustomMap", IUICustomMapController::Paths(), ""},
        {"IUICustomMap", IUICustomMapItem::Paths(), "Anchor/scroll/item"},
        {"IUICustomMapConfirm", IUICustomMapConfirmController::Paths(), ""},
        {"IUIEditStageSearch", IUIEditStageSearchController::Paths(), ""},
        {"IUIEditStageRacePanel", IUIEditStageRacePanelController::Paths(), ""},
        {"IUIEditStageResult", IUIEditStageResultController::Paths(), ""},
    };
    for (const auto& c : cases) {
        auto t = Cached<engine::Template>(std::string("Assets/ResourcesDynamic/Panels/") + c.panel + ".prefab");
        ASSERT_TRUE(t) << c.panel;
        engine::GameObject* root = engine::Instantiate(*t);
        engine::GameObject* at = *c.below ? root->GetTransform()->Find(c.below)->GetGameObject() : root;
        ExpectPaths(at, c.paths);
        engine::Destroy(root);
    }
    // A base scene per EditModel row, a template per marker and scenery row, a slot in
    // every target marker, a car template for every parked car.
    const StaticConfig& conf = *game->staticConfig();
    for (const auto& model : conf.EditModel) {
        auto t = Cached<engine::Template>(IUIEditStageScene::ModelKey(*model));
        EXPECT_TRUE(t) << model->Prefab;
    }
    for (const auto& item : conf.EditItem) {
        auto t = Cached<engine::Template>(IUIEditStageScene::ItemKey(*item));
        ASSERT_TRUE(t) << item->Prefab;
        // Ids 1002 to 1004 are the target markers, which must carry the controller that detects
        // parking. The start marker 1001 and the scenery need only load.
        if (item->Id >= 1002 && item->Id <= 1004) {
            engine::GameObject* slot = engine::Instantiate(*t);
            EXPECT_TRUE(slot->GetComponent<CarspotController>()) << item->Prefab;
            engine::Destroy(slot);
        }
    }
    EXPECT_TRUE(Cached<engine::Template>(IUIEditStageScene::ItemParentPath));
}

TEST_F(CustomStageTest, ListRowsSortedWithMedalsAndPopularity)
{
    // Without a list entity there are no rows.
    const std::string address = Player()->EditorMapList;
    // Points the player at a list entity that does not exist. The real address is put back below,
    // before the list is opened a second time.
    Player()->EditorMapList = "GDEditorMapList#nobody@GameSpace#1";
    auto* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->datas.empty());
    EXPECT_TRUE(list->superScrollView->itemList.empty());
    gui->ClosePanel(list);
    Player()->EditorMapList = address;

    // The emulator's map lists the places 3, 1, 4, 2.
    list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->datas.size(), 4u);
    ASSERT_EQ(list->superScrollView->itemList.size(), 4u);
    // What each row should show, in the order displayed: sorted by index, not in the order
    // received.
    struct Row {
        int32_t index;
        bool medal;
        const char* hot;
        const char* name;
    };
    const Row rows[] = {{1, true, "15k", "Straight ahead"},
                        {2, true, "10k", "Parked neighbour"},
                        {3, true, "10000", "{0}<b>Twin starts</b>"},
                        {4, false, "4", "Warm-up"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* item = list->superScrollView->itemList[i]->GetComponent<IUICustomMapItem>();
        ASSERT_TRUE(item && item->data);
        EXPECT_EQ(item->data->Index, rows[i].index);
        // Medal and number exclude each other: places 1 to 3 show the picture, and from 4 on the
        // label takes over.
        EXPECT_EQ(item->imgRank->GetGameObject()->ActiveSelf(), rows[i].medal);
        EXPECT_EQ(item->labRank->GetGameObject()->ActiveSelf(), !rows[i].medal);
        if (rows[i].medal) {
            ASSERT_TRUE(item->imgRank->sprite);
            // A prefix test, so that the sprite's name may go on after the place number.
            EXPECT_EQ(item->imgRank->sprite->Name().rfind("icon_no" + std::to_string(rows[i].index), 0), 0u);
        } else {
            EXPECT_EQ(item->labRank->text(), "4");
        }
        EXPECT_EQ(item->labReDu->text(), rows[i].hot);
        // Players' texts as written, never markup.
        EXPECT_EQ(item->labCode->text(), rows[i].name);
        EXPECT_FALSE(item->labCode->supportRichText);
        EXPECT_FALSE(item->labPlayerName->supportRichText);
    }
    EXPECT_EQ(list->superScrollView->itemList[2]->GetComponent<IUICustomMapItem>()->labPlayerName->text(), "Blaze{1}");
    // Up to 10000 the number is written out. Above that it is cut, not rounded, to whole
    // thousands: 10001 gives 10k and 15999 gives 15k.
    EXPECT_EQ(IUICustomMapItem::HotText(10000), "10000");
    EXPECT_EQ(IUICustomMapItem::HotText(10001), "10k");
    EXPECT_EQ(IUICustomMapItem::HotText(15999), "15k");
}

TEST_F(CustomStageTest, SearchTextsAndAnswers)
{
    logic->CustomStages().Put(StageOf("13", 1, {}));  // known, but without items
    auto* list = OpenList();
    ASSERT_TRUE(list);
    struct Case {
        const char* text;
        const char* tip;       // "" when none
        bool sent;             // a load request went out
        bool races;            // the race screen opened
        const char* stored;    // searchMaCode afterwards
    };
    // Three kinds of outcome. Empty, non-numeric and oversized texts (eleven digits do not fit 32
    // bits) are refused locally and leave the stored code alone. An unknown or empty stage is
    // asked for, refused and clears the code. The found stage comes last, because it leaves the
    // race screen open, which would spoil the checks of any case after it.
    const Case cases[] = {
        {"", "IUIEditStageSearch_InputError", false, false, "before"},
        {"12a", "Error_NO_SUCH_MAP", false, false, "before"},
        {"99999999999", "Error_NO_SUCH_MAP", false, false, "before"},
        {"999", "Error_NO_SUCH_MAP", true, false, ""},
        {"13", "Error_NO_SUCH_MAP", true, false, ""},
        {" 42", "", true, true, " 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A marker value, so that a code left alone can be told from one that was cleared.
        GameDataManager::GetInstance().searchMaCode = "before";
        tips.clear();
        SearchFromList(list, c.text);
        // Checked before a frame has passed, while a request that went out cannot have been
        // answered yet.
        EXPECT_EQ(IUICustomMapSearch::Pending(game), c.sent);
        Settle(0.3);
        EXPECT_FALSE(IUICustomMapSearch::Pending(game));
        if (*c.tip) {
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        } else {
            EXPECT_TRUE(tips.empty());
        }
        EXPECT_EQ(RaceScreen() != nullptr, c.races);
        EXPECT_EQ(GameDataManager::GetInstance().searchMaCode, c.stored);
    }
    // The text went out with its blank; the stage came back under its own code.
    ASSERT_TRUE(GameDataManager::GetInstance().GDEditorMap);
    EXPECT_EQ(GameDataManager::GetInstance().GDEditorMap->Code, "42");
    const auto joined = Traced("join_customize");
    // The five refused searches reported nothing; joining is traced when a stage is really
    // entered.
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0]->Text("mapCodeId"), " 42");
    // The car id is stored as a 32-bit integer, so it is read from the raw properties; Text would
    // return an empty string for it.
    EXPECT_EQ(std::any_cast<int32_t>(joined[0]->properties.at("carId")), 1001);
}

TEST_F(CustomStageTest, ASearchWhileOneIsPendingSendsNothing)
{
    auto* list = OpenList();
    ASSERT_TRUE(list);
    // A row tapped twice in one frame, then the search button.
    auto* row = list->superScrollView->itemList[0]->GetComponent<IUICustomMapItem>();
    row->btn->onClick.Invoke();
    row->btn->onClick.Invoke();
    SearchFromList(list, "5");
    // The first tap started the request. The second tap and the search button each met it still
    // pending and got the waiting tip instead of a request.
    EXPECT_EQ(Tipped("Txt_Tips_WaitServerMes"), 2);
    ASSERT_TRUE(WaitRace());
    Settle(0.3);
    EXPECT_EQ(Opened("IUIEditStageRacePanel"), 1);
    EXPECT_EQ(Traced("join_customize").size(), 1u);
    // The 5 typed into the field was not stored either: the code is still that of the row tapped
    // first.
    EXPECT_EQ(GameDataManager::GetInstance().searchMaCode, "42");
}

TEST_F(CustomStageTest, RejectionsAndUndrivableStagesShowTips)
{
    // A refused request shows the server's text.
    server.Routes([](emulator::RouteTable& r) {
        // Replaces the emulator's normal answer with an error. The normal routes are installed
        // again before the second half.
        r.SetOperation("LoadEditorMap", [](emulator::RequestContext&) { return emulator::RouteReply::Error(7, "BUSY"); });
    });
    auto* list = OpenList();
    ASSERT_TRUE(list);
    GameDataManager::GetInstance().searchMaCode = "kept";
    SearchFromList(list, "42");
    Settle(0.3);
    EXPECT_EQ(tips, std::vector<std::string>{"Error_BUSY"});
    // A refusal by the server keeps the code from before, while a stage that turns out unusable
    // clears it, as checked further down.
    EXPECT_EQ(GameDataManager::GetInstance().searchMaCode, "kept");
    // An exception that did not come from the server's answer has no text of its own for the
    // player, so it gets the general retry tip.
    EXPECT_EQ(IUICustomMapSearch::RejectionTip(std::make_exception_ptr(std::runtime_error("x"))), "Txt_Tips_PleaseTryAgain");

    // Stages that cannot be driven are refused before a race starts; a missing item is
    // only skipped.
    server.Routes([this](emulator::RouteTable& r) { logic->CustomStages().Install(r); });
    struct Case {
        CustomStageLogic::Stage stage;
        bool races;
    };
    // In turn: no start marker, no target, a base scene 99 that has no row, and an item 9999 that
    // has no row. The first three cannot be driven; the fourth loses one item and still races. It
    // stands last because it leaves the race screen open.
    const Case cases[] = {
        {StageOf("601", 1, {{"t", 1002, 0, 0, 1200, 0}}), false},
        {StageOf("602", 1, {{"s", 1001, 0, 0, 0, 0}, {"x", 3001, 0, 0, 500, 0}}), false},
        {StageOf("603", 99, {{"s", 1001, 0, 0, 0, 0}, {"t", 1002, 0, 0, 1200, 0}}), false},
        {StageOf("604", 1, {{"s", 1001, 0, 0, 0, 0}, {"odd", 9999, 0, 0, 600, 0}, {"t", 1002, 0, 0, 1200, 0}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage.code);
        logic->CustomStages().Put(c.stage);
        tips.clear();
        SearchFromList(list, c.stage.code);
        Settle(0.3);
        EXPECT_EQ(RaceScreen() != nullptr, c.races);
        EXPECT_EQ(Root().currentRace != nullptr, c.races);
        if (!c.races) {
            EXPECT_EQ(tips, std::vector<std::string>{"Error_NO_SUCH_MAP"});
            EXPECT_TRUE(GameDataManager::GetInstance().searchMaCode.empty());
        }
    }
    ASSERT_TRUE(RaceScreen());
    EXPECT_EQ(RaceScreen()->stageController->targets.size(), 1u);
    // Three items were sent but two objects were built, the start and the target: the unknown one
    // leaves no empty holder behind.
    EXPECT_EQ(RaceScreen()->scene->stageController->GetTransform()->Find("other")->Children().size(), 2u);
}

TEST_F(CustomStageTest, TheEditorLinkOpensOnlyASecureAddress)
{
    auto* list = OpenList();
    ASSERT_TRUE(list);
    // The link belongs to the player's dynamic config, so each case changes it as the server
    // would, by pushing an update to that entity.
    const std::string config = Player()->DynamicConfig;
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://editor.example/build?id=1", true}, {"http://editor.example", false},
                 {"javascript:alert(1)", false}, {"", false}};
    // Only the https address may open. Plain http, another scheme and an empty text must do
    // nothing when the button is pressed, and the list stays open in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        server.PushNotify(config + ".$update$", Orvan::DeltaWriter().String(0, "dc").String(2, c.url).Bytes());
        Settle(0.2);
        // The opened addresses add up over the cases, so each one is judged by the growth of the
        // list.
        const auto before = engine::Application::OpenedURLs().size();
        list->btnToBianJi->onClick.Invoke();
        EXPECT_EQ(engine::Application::OpenedURLs().size(), before + (c.opened ? 1 : 0));
        EXPECT_TRUE(gui->GetPanel("IUICustomMap"));
    }
}

TEST_F(CustomStageTest, TheUnlockAdvertStoresTheFlagOnlyWhenWatched)
{
    PlayerPrefsManager::GetInstance().OnSaveCustomMapState(0);
    // Makes the choice in one place for the three visits below: straight to the list once
    // unlocked, otherwise the dialog, with the unlocking passed along as its callback.
    auto open = [&] {
        if (PlayerPrefsManager::GetInstance().IsCustomMapOpen()) {
            gui->PushPanel("IUICustomMap");
            return;
        }
        auto data = std::make_shared<IUICustomMapConfirmData>();
        // Runs when the advert has been watched. It is the one place in this test that sets the
        // flag, so a dialog that was merely closed leaves the stages locked.
        data->func = [this] {
            PlayerPrefsManager::GetInstance().OnSaveCustomMapState(1);
            gui->PushPanel("IUICustomMap");
        };
        gui->PushPanel("IUICustomMapConfirm", data);
    };
    open();
    auto* dialog = dynamic_cast<IUICustomMapConfirmController*>(gui->GetPanel("IUICustomMapConfirm"));
    ASSERT_TRUE(dialog);
    dialog->btnClosed->onClick.Invoke();
    EXPECT_FALSE(gui->GetPanel("IUICustomMapConfirm"));
    EXPECT_FALSE(PlayerPrefsManager::GetInstance().IsCustomMapOpen());

    open();
    dialog = dynamic_cast<IUICustomMapConfirmController*>(gui->GetPanel("IUICustomMapConfirm"));
    ASSERT_TRUE(dialog);
    dialog->btnAD->onClick.Invoke();
    // The advert takes some time, so the list appears frames after the press and not within it.
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("IUICustomMap") != nullptr; }, 3.0));
    EXPECT_FALSE(gui->GetPanel("IUICustomMapConfirm"));
    EXPECT_TRUE(PlayerPrefsManager::GetInstance().IsCustomMapOpen());
    gui->ClosePanel("IUICustomMap");
    // The third visit finds the stored flag and skips the dialog.
    open();
    EXPECT_TRUE(gui->GetPanel("IUICustomMap"));
    EXPECT_FALSE(gui->GetPanel("IUICustomMapConfirm"));
}

TEST_F(CustomStageTest, TheSearchDialogClosesOnAFoundStage)
{
    // Opening the dialog must clear a code left from an earlier search; the old value makes that
    // visible.
    GameDataManager::GetInstance().searchMaCode = "old";
    gui->PushPanel("IUIEditStageSearch");
    auto* dialog = dynamic_cast<IUIEditStageSearchController*>(gui->GetPanel("IUIEditStageSearch"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(GameDataManager::GetInstance().searchMaCode.empty());
    dialog->input->setText("1234");
    dialog->btn->onClick.Invoke();
    ASSERT_TRUE(WaitRace());
    // Finding the stage closes the dialog on its own; the test never presses a close button.
    EXPECT_FALSE(gui->GetPanel("IUIEditStageSearch"));
    EXPECT_EQ(GameDataManager::GetInstance().searchMaCode, "1234");
}

TEST_F(CustomStageTest, TheSceneIsBuiltFromTheItems)
{
    // Received order: a target 1004 first, then 1002; two start markers; a cone and a
    // target 1003 at (150, 0, -250) turned 90; a parked car.
    const auto answer = AnswerOf(1, {
        {"s1", 1001, 0, 0, 0, 0},
        {"t4", 1004, 0, 0, 1200, 0},
        {"cone", 3001, 150, 0, -250, 90},
        {"t2", 1002, 0, 0, 2400, 0},
        {"t3", 1003, 150, 0, -250, 90},
        {"car", 2002, -500, 0, 1200, 90},
        {"s2", 1001, 400, 0, 0, 0},
    });
    // Enter builds the stage before it returns, so the race screen can be used on the next line
    // without stepping frames.
    ASSERT_TRUE(IUICustomMapSearch::Enter(game, answer, "77"));
    auto* screen = RaceScreen();
    ASSERT_TRUE(screen && screen->stageController && screen->carScript);
    engine::Transform* other = screen->scene->stageController->GetTransform()->Find("other");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->LocalPosition(), engine::Vector3(0, 0, 0));  // the template's own offset is reset
    // One child per item in the order received, so an index below is the item's place in the list
    // above: 2 is the cone, 4 the marker t3, 5 the parked car.
    ASSERT_EQ(other->Children().size(), 7u);

    engine::Transform* cone = other->Children()[2];
    EXPECT_NEAR(cone->LocalPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(cone->LocalPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(cone->LocalPosition().z, -2.5f, 1e-5f);
    // The direction is compared instead of the angle, which could also read as 270. A turn of -90
    // takes forward (0, 0, 1) to (-1, 0, 0); the wrong sign would give +1.
    const engine::Vector3 ahead = cone->Rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(ahead.x, -1.0f, 1e-4f);  // turned -90 about the vertical
    EXPECT_NEAR(ahead.z, 0.0f, 1e-4f);
    engine::Transform* marker = other->Children()[4];
    // The marker was sent with height 0 like the cone, but stands 0.01 above the ground.
    EXPECT_NEAR(marker->LocalPosition().y, 0.01f, 1e-6f);
    EXPECT_EQ(marker->LocalPosition().x, cone->LocalPosition().x);

    // Targets in the order received, whatever their ids.
    const auto& targets = screen->stageController->targets;
    // Seven items hold three targets: t4, t2 and t3, at children 1, 3 and 4. Sorting by template
    // id would put t2 first, and the car would have to park in another order.
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0]->GetTransform()->Parent(), other->Children()[1]);
    EXPECT_EQ(targets[1]->GetTransform()->Parent(), other->Children()[3]);
    EXPECT_EQ(targets[2]->GetTransform()->Parent(), other->Children()[4]);
    EXPECT_EQ(ShownSlots(screen), 3u);

    // The later start marker is where the car starts.
    EXPECT_NEAR(screen->carScript->GetTransform()->LocalPosition().x, 4.0f, 1e-4f);

    // The parked car keeps its row's texture and never moves.
    engine::Transform* holder = other->Children()[5];
    ASSERT_EQ(holder->Children().size(), 1u);
    engine::GameObject* parked = holder->Children()[0]->GetGameObject();
    auto* parkedCar = parked->GetComponent<CarController>();
    ASSERT_TRUE(parkedCar);
    // The parked car is a full car with its controller switched off, so the input that drives the
    // player's car does not reach it.
    EXPECT_FALSE(parkedCar->Enabled());
    EXPECT_EQ(parked->GetComponent<CarMaterials>()->meshRenderer->Material()->GetTexture("_MainTex"), "car_1003_red");
    const engine::Vector3 was = parked->GetTransform()->Position();
    // The position is compared after the countdown, when cars are free to move.
    Countdown();
    Settle(0.5);
    EXPECT_EQ(parked->GetTransform()->Position(), was);
}

TEST_F(CustomStageTest, TheRaceParksInOrderAndSendsNoRaceRequests)
{
    auto* list = OpenList();
    ASSERT_TRUE(list);
    SearchFromList(list, "42");  // targets 1004 at z 12, then 1002 at z 24
    ASSERT_TRUE(WaitRace());
    auto* screen = RaceScreen();
    auto race = Root().currentRace;
    EXPECT_EQ(race->RaceCar->GearValue, 0);  // P
    EXPECT_EQ(ShownSlots(screen), 2u);
    Countdown();

    // The 1002 slot first is no parking: the 1004 slot is the current one.
    PutCar(0.0f, 24.0f);
    engine::Input::QueueKey(engine::KeyCode::Alpha1, true);
    // Holds P in the wrong slot for 20 frames, long enough for a wrongly accepted parking to show
    // in targetIndex.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    engine::Input::QueueKey(engine::KeyCode::Alpha1, false);
    Frame();
    EXPECT_EQ(screen->targetIndex, 0);
    ASSERT_TRUE(ParkIn(0.0f, 12.0f));
    EXPECT_EQ(screen->targetIndex, 1);
    ASSERT_TRUE(ParkIn(0.35f, 24.0f));  // off-centre: not Perfect
    EXPECT_EQ(race->State, RaceState::Succeed);
    ASSERT_TRUE(StepUntil([&] { return ParkingRatios().size() == 2u; }, 2.0));
    // The first slot was hit in its centre and gives 1.0; the second, 0.35 to the side, counts but
    // gives only 0.8.
    EXPECT_EQ(ParkingRatios(), (std::vector<float>{1.0f, 0.8f}));
    const auto ended = Traced("end_customize");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]->Text("state"), "success");
    EXPECT_EQ(ended[0]->Text("mapCodeId"), "42");
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("IUIEditStageResult") != nullptr; }, 5.0));
    // The parkings are the sole race requests a custom stage sends; its start and end appear in
    // the traces instead.
    for (const auto& op : RaceOps()) {
        EXPECT_EQ(op, "Parking");  // no race start, no race end
    }
}

TEST_F(CustomStageTest, AHitEndsTheRaceOnceAndGesturesComeAsEvents)
{
    ASSERT_TRUE(IUICustomMapSearch::Enter(game, AnswerOf(1, {{"s", 1001, 0, 0, 0, 0}, {"t", 1002, 0, 0, 1200, 0}}), "77"));
    auto* screen = RaceScreen();
    Countdown();

    // Drag and pinch on the camera pad: the screen hears each step once, through the hub.
    auto* layer = screen->GetTransform()->Find("Anchor/touchLayer")->GetGameObject()->GetComponent<CameraTouchController>();
    ASSERT_TRUE(layer);
    const float width = layer->rectTransform->GetRect().width;
    const float yaw = screen->currentRotateY;
    engine::PointerEventData a;
    a.pointerId = 0;
    a.position = {100, 600};
    layer->OnPointerDown(a);
    engine::PointerEventData d;
    d.pointerId = 0;
    d.position = {100 + width, 600};
    d.delta = {width, 0};
    layer->OnDrag(d);
    // The turn is relative to the pad's width: a drag across the whole width is 180 degrees,
    // whatever the resolution. A second listener on the same drag would turn it by 360.
    EXPECT_NEAR(screen->currentRotateY, yaw + 180.0f, 1e-3f);
    engine::PointerEventData b;
    b.pointerId = 1;
    b.position = {1500, 600};
    layer->OnPointerDown(b);
    const float zoom = screen->currentZoomDelta;
    std::vector<float> zooms;
    // Listens in during the pinch, to see the factor the pad sends out and to count the events. It
    // is removed again right after, because it refers to locals of this test.
    const auto token = EventManager::GetInstance().AddChangeFunc([&](IEventType kind, const std::any& payload) {
        if (kind == IEventType::New_ZoomCamera) {
            zooms.push_back(std::any_cast<float>(payload));
        }
    });
    engine::PointerEventData p;
    p.pointerId = 1;
    p.position = {2000, 600};
    p.delta = {500, 0};
    layer->OnDrag(p);
    EventManager::GetInstance().RemoveChangeFunc(token);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_GT(screen->currentZoomDelta, zoom);
    // The event carries a relative change: the distance is multiplied by 1 plus that value and
    // then held between 15 and 25.
    EXPECT_FLOAT_EQ(screen->currentZoomDelta, std::clamp(zoom * (1.0f + zooms[0]), 15.0f, 25.0f));

    // A hit ends the race as Collided; a second one changes nothing.
    auto race = Root().currentRace;
    EventManager::GetInstance().SendEvent(IEventType::New_RaceOnCollided, std::any());
    EXPECT_EQ(race->State, RaceState::Failed);
    // Contacts can report a hit more than once in a crash, so the second event must not end the
    // race again: one trace, one result.
    EventManager::GetInstance().SendEvent(IEventType::New_RaceOnCollided, std::any());
    EXPECT_EQ(race->State, RaceState::Failed);
    const auto ended = Traced("end_customize");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]->Text("state"), "fail");
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("IUIEditStageResult") != nullptr; }, 5.0));
    auto* result = dynamic_cast<IUIEditStageResultController*>(gui->GetPanel("IUIEditStageResult"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->btnFailContinue->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(result->btnSuccContinue->GetGameObject()->ActiveSelf());
    // Even the failed race sends no request to the server.
    EXPECT_TRUE(RaceOps().empty());
}

TEST_F(CustomStageTest, ThePauseButtonNamesTheBaseScene)
{
    ASSERT_TRUE(IUICustomMapSearch::Enter(game, AnswerOf(2, {{"s", 1001, 0, 0, 0, 0}, {"t", 1002, 0, 0, 1200, 0}}), "77"));
    RaceScreen()->OnStop();
    auto* pause = dynamic_cast<UIGamePauseController*>(gui->GetPanel("UIGamePause"));
    ASSERT_TRUE(pause);
    std::shared_ptr<UIGamePauseData> paused = pause->data;
    ASSERT_TRUE(paused);
    EXPECT_TRUE(paused->isEditMap);
    // The title's key ends in the stage's base id, 2 here, so the pause screen shows the scene's
    // name and not the author's name for the stage.
    EXPECT_EQ(paused->str, StringConfDataProvider::GetInstance().GetValue("Txt_EditModel_Name_2"));
}

class CustomStageResultTest : public CustomStageTest {
protected:
    // The stage "42" raced from the list and ended as told.
    IUIEditStageResultController* Finish(bool completed)
    {
        auto* list = OpenList();
        if (!list) {
            return nullptr;
        }
        // The first row after sorting is the stage "42", so its tap goes through the same search
        // as the typed code.
        list->superScrollView->itemList[0]->GetComponent<IUICustomMapItem>()->btn->onClick.Invoke();
        if (!WaitRace()) {
            return nullptr;
        }
        Countdown();
        auto race = Root().currentRace;
        // Ends the race through its callbacks, which saves the driving and makes either outcome
        // certain.
        if (completed) {
            race->onEditStageComplete(3);
        } else {
            race->onEditStageCollided();
        }
        // The outcome of the wait is not checked here: without the panel the cast gives null, and
        // the caller's assert reports it.
        StepUntil([&] { return gui->GetPanel("IUIEditStageResult") != nullptr; }, 5.0);
        return dynamic_cast<IUIEditStageResultController*>(gui->GetPanel("IUIEditStageResult"));
    }
};

TEST_F(CustomStageResultTest, LikeAndRetryAreNeverShownTogether)
{
    for (const bool completed : {true, false}) {
        SCOPED_TRACE(completed);
        auto* result = Finish(completed);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->btnSuccContinue->GetGameObject()->ActiveSelf(), completed);
        EXPECT_EQ(result->btnFailContinue->GetGameObject()->ActiveSelf(), !completed);
        EXPECT_EQ(result->effect->GetGameObject()->ActiveSelf(), completed);
        if (completed) {
            // The effect plays on track 1: first "come", then "stand" follows without further
            // input.
            auto track = result->effect->AnimationState.GetCurrent(1);
            ASSERT_TRUE(track);
            EXPECT_EQ(track->AnimationName(), "come");
            ASSERT_TRUE(StepUntil([&] {
                auto now = result->effect->AnimationState.GetCurrent(1);
                return now && now->AnimationName() == "stand";
            }, 3.0));
        }
        // Closing the result also takes down the race and its screen beneath, and the list is what
        // remains.
        result->btnClosed->onClick.Invoke();
        EXPECT_FALSE(gui->GetPanel("IUIEditStageResult"));
        EXPECT_FALSE(gui->GetPanel("IUIEditStageRacePanel"));
        EXPECT_FALSE(Root().currentRace);
        EXPECT_TRUE(gui->GetPanel("IUICustomMap"));
        // Finish opens the list itself, so the one left here is closed before the next pass.
        gui->ClosePanel("IUICustomMap");
    }
}

TEST_F(CustomStageResultTest, LikesReportEveryTapWithTheStageCode)
{
    auto* result = Finish(true);
    ASSERT_TRUE(result);
    tips.clear();
    result->btnSuccContinue->onClick.Invoke();
    result->btnSuccContinue->onClick.Invoke();
    const auto liked = Traced("map_like");
    // A like does not lock the button: each tap is traced and thanked again, and the result stays
    // open.
    ASSERT_EQ(liked.size(), 2u);
    EXPECT_EQ(liked[1]->Text("mapCodeId"), "42");
    EXPECT_EQ(Tipped("Txt_IUIEditStageResult_LikeSucc"), 2);
    EXPECT_TRUE(gui->GetPanel("IUIEditStageResult"));
}

TEST_F(CustomStageResultTest, RetryLoadsTheStageAgainOrStaysWhenItIsGone)
{
    auto* result = Finish(false);
    ASSERT_TRUE(result);
    // Retried: a new race on a new race screen, the same code reported.
    result->btnFailContinue->onClick.Invoke();
    result->btnFailContinue->onClick.Invoke();  // pending: nothing sent
    EXPECT_EQ(Tipped("Txt_Tips_WaitServerMes"), 1);
    // The old race screen stays under the result, so RaceScreen alone would be true at once. The
    // result's closing is what shows that the retry went through.
    ASSERT_TRUE(StepUntil([&] { return !gui->GetPanel("IUIEditStageResult") && RaceScreen(); }, 5.0));
    // One screen and two joins: the new race replaced the old one instead of being stacked on it.
    EXPECT_EQ(Opened("IUIEditStageRacePanel"), 1);
    EXPECT_EQ(Traced("join_customize").size(), 2u);
    EXPECT_EQ(Traced("join_customize")[1]->Text("mapCodeId"), "42");
    Countdown();
    Root().currentRace->onEditStageComplete(2);
    ASSERT_TRUE(StepUntil([&] { return gui->GetPanel("IUIEditStageResult") != nullptr; }, 5.0));
    // The panel is looked up again because the earlier pointer belongs to the result that the
    // retry closed.
    result = dynamic_cast<IUIEditStageResultController*>(gui->GetPanel("IUIEditStageResult"));
    result->btnSuccContinue->onClick.Invoke();
    EXPECT_EQ(Traced("map_like").back()->Text("mapCodeId"), "42");
    result->btnClosed->onClick.Invoke();

    // The stage is gone from the server: the tip, and the result stays.
    result = Finish(false);
    ASSERT_TRUE(result);
    // Removed after the stage was loaded and raced, so the retry is the first request to miss it.
    logic->CustomStages().Remove("42");
    tips.clear();
    result->btnFailContinue->onClick.Invoke();
    Settle(0.3);
    EXPECT_EQ(tips, std::vector<std::string>{"Error_NO_SUCH_MAP"});
    // The same panel object is still there, not a new one, and the finished race remains beneath
    // it, so the player can still close the result normally.
    EXPECT_EQ(gui->GetPanel("IUIEditStageResult"), result);
    EXPECT_TRUE(RaceScreen());
    EXPECT_TRUE(GameDataManager::GetInstance().searchMaCode.empty());
}

}  // namespace
