#include <algorithm>

#include "app/LoadingManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "tests/panels/PanelFixture.h"
#include "ui/framework/MainCameraController.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIMaskController.h"

namespace {

class CameraPanel : public FullPanel, public IPanelNeedCamera {
public:
    void Awake() override
    {
        auto* go = engine::GameObject::Create("cam", GetTransform());
        holder = go->AddComponent<CameraPlaceHolder>();
        go->GetTransform()->SetPosition({5, 6, 7});
    }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return holder; }
    CameraPlaceHolder* holder = nullptr;
};

}  // namespace

class PanelManagerTest : public PanelFixture {};

TEST_F(PanelManagerTest, FullScenePushHidesBelowAndPopShowsAgain)
{
    auto* a = gui->PushPanel<PlainPanel>("UISeting");
    auto* b = gui->PushPanel<PlainPanel>("UIGM");
    auto* full = gui->PushPanel<FullPanel>("SelectStagePanel");
    ASSERT_TRUE(a && b && full);
    EXPECT_FALSE(Active(a));
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(Active(full));
    openEvents.clear();
    gui->PopPanel();
    EXPECT_EQ(full->hidden, 1);
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(openEvents, (std::vector<std::string>{"UISeting", "UIGM"}));
    EXPECT_EQ(gui->GetPanel("SelectStagePanel"), nullptr);
    EXPECT_EQ(gui->TopPanel(), b);
}

// The reconnect dialog stays shown, and its reconnect running, whatever full-scene panel
// opens after it; the panels around it follow the rule as before.
TEST_F(PanelManagerTest, AFullScenePanelNeverHidesTheReconnectDialog)
{
    auto* below = gui->PushPanel<PlainPanel>("UISeting");
    auto* dialog = gui->PushPanel<PlainPanel>("UIReconnect");
    openEvents.clear();
    auto* full = gui->PushPanel<FullPanel>("IUIMain");
    ASSERT_TRUE(below && dialog && full);
    EXPECT_FALSE(Active(below));
    EXPECT_TRUE(Active(dialog));
    EXPECT_TRUE(Active(full));
    // The dialog was never hidden, so it does not announce itself again.
    EXPECT_EQ(openEvents, std::vector<std::string>{"IUIMain"});
    gui->PushPanel<FullPanel>("SelectStagePanel");
    gui->rebuildPanelStack();
    EXPECT_TRUE(Active(dialog));
    EXPECT_FALSE(Active(full));
    // Above the top panel, where it can be pressed.
    EXPECT_GT(dialog->gameObject()->GetTransform()->GetSiblingIndex(),
              gui->TopPanel()->gameObject()->GetTransform()->GetSiblingIndex());
}

TEST_F(PanelManagerTest, DuplicateNameTakesOverTheRegistryEntry)
{
    auto* first = gui->PushPanel<PlainPanel>("UISeting");
    auto* second = gui->PushPanel<PlainPanel>("UISeting");
    ASSERT_NE(first, second);
    EXPECT_EQ(gui->GetPanel("UISeting"), second);
    gui->ClosePanel("UISeting");
    EXPECT_EQ(second->hidden, 1);
    EXPECT_EQ(first->hidden, 0);
    EXPECT_EQ(gui->TopPanel(), first);
    EXPECT_EQ(gui->GetPanel("UISeting"), nullptr);
    gui->ClosePanel("UISeting");  // no longer registered: nothing
    EXPECT_EQ(gui->TopPanel(), first);
}

TEST_F(PanelManagerTest, MissingTemplateOpensNothing)
{
    gui->panelTemplates.erase("UIGM");
    EXPECT_EQ(gui->PushPanel<PlainPanel>("UIGM"), nullptr);
    EXPECT_EQ(gui->TopPanel(), nullptr);
    gui->PopPanel();  // empty stack: nothing
}

TEST_F(PanelManagerTest, BackdropForEachMaskType)
{
    gui->AddDefaultPanel();
    gui->PushPanel<FullPanel>("SelectStagePanel");
    struct Case {
        std::function<IPanel*()> push;
        bool shown;
        bool click;
        float alpha;
    } cases[] = {
        {[&] { return gui->PushPanel<MaskPanel>("UIGM"); }, true, false, 230},
        {[&] { return gui->PushPanel<ClickMaskPanel>("UILogin"); }, true, true, 170},
        {[&] { return gui->PushPanel<Mask170Panel>("UIGamePause"); }, true, false, 170},
        {[&] { return gui->PushPanel<PlainPanel>("UIResult"); }, false, false, 0},
    };
    for (const auto& c : cases) {
        IPanel* top = c.push();
        auto* mask = dynamic_cast<UIMaskController*>(gui->GetPanel("UIMask"));
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->GetGameObject()->ActiveSelf(), c.shown) << top->UIname();
        if (c.shown) {
            const int s = top->gameObject()->GetTransform()->GetSiblingIndex();
            EXPECT_EQ(Depth("UIMask"), s - 1) << top->UIname();
            EXPECT_EQ(mask->IsCanClick, c.click) << top->UIname();
            auto* image = engine::GameObject::Find("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")->GetComponent<engine::Image>();
            EXPECT_NEAR(image->color.a, c.alpha / 255.0f, 1e-4) << top->UIname();
        }
        gui->PopPanel();
    }
}

TEST_F(PanelManagerTest, TapOnBackdropClosesOnlyTheClickableKind)
{
    // Dialogs without content of their own, so nothing of theirs covers the backdrop.
    const std::string blank = R"({"name": "Blank", "active": true, "layer": 5, "rect": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]},
        "components": [], "children": []})";
    gui->RegisterTemplate("MaskDialog", engine::Template::Read("MaskDialog", blank, "MaskDialog"));
    gui->RegisterTemplate("ClickDialog", engine::Template::Read("ClickDialog", blank, "ClickDialog"));
    gui->AddDefaultPanel();
    gui->PushPanel<FullPanel>("SelectStagePanel");
    auto* dialog = gui->PushPanel<MaskPanel>("MaskDialog");
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")) << ui.LastError();
    EXPECT_EQ(gui->TopPanel(), dialog);
    gui->PopPanel();
    gui->PushPanel<ClickMaskPanel>("ClickDialog");
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")) << ui.LastError();
    EXPECT_EQ(gui->TopPanel()->UIname(), "SelectStagePanel");
}

TEST_F(PanelManagerTest, DefaultPanelsOnAnEmptyStackAndAboveTheTop)
{
    gui->AddDefaultPanel();
    EXPECT_EQ(Depth("UIMask"), 0);
    EXPECT_EQ(Depth("UITips"), 1);
    EXPECT_EQ(Depth("UIGameTips"), 2);
    EXPECT_EQ(gui->GetAllPanel<IPanel>().size(), 0u);
    auto* dialog = gui->PushPanel<MaskPanel>("UIGM");
    // Backdrop right under the dialog, toasts and bubble above it.
    const int s = dialog->GetTransform()->GetSiblingIndex();
    EXPECT_EQ(Depth("UIMask"), s - 1);
    EXPECT_GT(Depth("UITips"), s);
    EXPECT_GT(Depth("UIGameTips"), Depth("UITips"));
}

TEST_F(PanelManagerTest, CameraFollowsTheTopmostFullScenePanel)
{
    auto* camObject = engine::GameObject::Create("Main Camera");
    auto* cam = camObject->AddComponent<MainCameraController>();
    cam->game = game.get();
    auto* first = gui->PushPanel<CameraPanel>("SelectStagePanel");
    EXPECT_EQ(gui->CameraControlPanel(), first);
    gui->PushPanel<PlainPanel>("UIGM");  // not full scene: the camera panel stays
    EXPECT_EQ(gui->CameraControlPanel(), first);
    driver.Step();
    EXPECT_EQ(camObject->GetTransform()->Position(), engine::Vector3(5, 6, 7));
    gui->PushPanel<FullPanel>("IUIMain");  // full scene without a camera
    EXPECT_EQ(gui->CameraControlPanel(), nullptr);
    driver.Step();
    EXPECT_EQ(camObject->GetTransform()->Position(), engine::Vector3(0, 0, 0));
    gui->PopPanel();
    EXPECT_EQ(gui->CameraControlPanel(), first);
}

TEST_F(PanelManagerTest, OpeningAnotherPanelClosesTheBuildingMenus)
{
    auto* menu = gui->PushPanel<PlainPanel>("UIBuildMenu");
    gui->PushPanel<PlainPanel>("UIBuildDetail");
    EXPECT_EQ(menu->hidden, 0);
    gui->PushPanel<PlainPanel>("UIGM");
    EXPECT_EQ(menu->hidden, 1);
    EXPECT_EQ(gui->GetPanel("UIBuildMenu"), nullptr);
}

TEST_F(PanelManagerTest, CloseAllKeepsTheBottomPanel)
{
    gui->AddDefaultPanel();
    auto* bottom = gui->PushPanel<FullPanel>("IUIMain");
    gui->PushPanel<PlainPanel>("UIGM");
    gui->PushPanel<PlainPanel>("IUIGuide");
    gui->PushPanel<PlainPanel>("UIReconnect");
    gui->CloseAllPanel();
    EXPECT_EQ(gui->TopPanel(), bottom);
    EXPECT_EQ(gui->GetAllPanel<IPanel>().size(), 1u);
    EXPECT_EQ(gui->GetPanel("IUIGuide"), nullptr);
    EXPECT_NE(gui->GetPanel("UITips"), nullptr);
}

TEST_F(PanelManagerTest, StartRegistersTheContentPackAndReportsStageOne)
{
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Panels/UIConfirm.prefab"), "UIConfirm");
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Panels/Sub/UIConfirm.prefab"), "");
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Sound/x.ogg"), "");
    std::vector<std::string> ends;
    auto token = LoadingManager::GetInstance().AddChangeFunc([&](int kind, const std::any& payload) {
        if (kind == LoadingManager::UI_1) {
            ends.push_back(std::any_cast<std::string>(payload));
        }
    });
    auto* runner = engine::GameObject::Create("runner")->AddComponent<PlainPanel>();
    runner->StartCoroutine(gui->Start(nullptr));
    driver.StepFrames(2);
    LoadingManager::GetInstance().RemoveChangeFunc(token);
    EXPECT_EQ(ends, std::vector<std::string>{"End"});
    EXPECT_NE(gui->GetPanel("UIMask"), nullptr);
    EXPECT_FALSE(Active(gui->GetPanel("UITips")));
}

TEST_F(PanelManagerTest, ReconnectBeforeTheMainMenuRerunsLoading)
{
    gui->PushPanel<PlainPanel>("UIRealName");
    int recontent = 0;
    auto token = LoadingManager::GetInstance().AddChangeFunc([&](int kind, const std::any&) {
        recontent += kind == LoadingManager::Recontent;
    });
    int mainMenus = 0;
    gui->openers.openMainMenu = [&] { ++mainMenus; };
    {
        UILoadingController loading;  // still there: the main menu was never reached
        gui->OnReconnect();
    }
    EXPECT_EQ(recontent, 1);
    EXPECT_EQ(mainMenus, 0);
    EXPECT_EQ(gui->GetPanel("UIRealName"), nullptr);
    // The loading screen is gone once it opened the main menu: a main menu closed with the
    // reconnect dialog beneath it opens again, with no loading event nobody would hear.
    gui->OnReconnect();
    LoadingManager::GetInstance().RemoveChangeFunc(token);
    EXPECT_EQ(recontent, 1);
    EXPECT_EQ(mainMenus, 1);
}

TEST_F(PanelManagerTest, ReconnectInsideTheStageTutorialEntersTheStage)
{
    struct Case {
        bool ahead;
        bool before;
        std::vector<std::string> opened;
    } cases[] = {
        {false, false, {"main"}},
        {true, true, {"main", "stage"}},
        {true, false, {"main", "map"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> opened;
        gui->PushPanel<FullPanel>("IUIMain");
        gui->openers.openMainMenu = [&] { opened.push_back("main"); };
        gui->openers.enterTutorialStage = [&] { opened.push_back("stage"); };
        gui->openers.openStageSelection = [&] { opened.push_back("map"); };
        gui->openers.mapGuideAhead = [&] { return c.ahead; };
        gui->openers.beforeMapGuideEnd = [&] { return c.before; };
        gui->OnReconnect();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(gui->GetPanel("IUIMain"), nullptr);
    }
}

TEST_F(PanelManagerTest, ShopShortcutPicksTheTab)
{
    std::vector<int> tabs;
    gui->openers.openShop = [&](int type) { tabs.push_back(type); };
    gui->ShowUIShop(10002);
    gui->ShowUIShop(10001);
    EXPECT_EQ(tabs, (std::vector<int>{1, 2}));
}

TEST_F(PanelManagerTest, OpeningsOfConfiguredPanelsAreTraced)
{
    std::vector<std::string> traced;
    game->traceReport = [&](const std::string& event, const GameApplication::TraceProperties& props) {
        traced.push_back(event + ":" + std::any_cast<std::string>(props.at("panelName")));
    };
    gui->PushPanel<PlainPanel>("UIGM");  // configuration not loaded yet: nothing traced
    auto config = std::make_shared<BaseConfig>();
    config->NeedTGAUIs = "SelectStagePanel&UIReconnect&UIShop";
    ConstValueDataProvider::GetInstance().InitJson(config);
    gui->PushPanel<FullPanel>("SelectStagePanel");
    gui->PushPanel<PlainPanel>("UIReconnect");  // never traced
    gui->PushPanel<PlainPanel>("UISeting");
    ConstValueDataProvider::GetInstance().InitJson(nullptr);
    EXPECT_EQ(traced, std::vector<std::string>{"PanelOpen:SelectStagePanel"});
}
