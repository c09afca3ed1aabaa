/*
 * Checks the panel manager's rules for its stack, its registry of names and the order in which
 * panels are drawn. Most tests push small test screens, then look at which panels are active, what
 * a name leads to and where each panel sits among its siblings. Stack, registry and drawing order
 * can differ: default panels and overlays are found by name and drawn above the top panel without
 * being the top themselves. Further tests cover the backdrop, the camera, reconnecting, the shop
 * shortcut and tracing. Several use process-wide event managers or configuration and undo their
 * changes before they end.
 */
#include <algorithm>

#include "app/LoadingManager.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "tests/panels/PanelManagerFixture.h"
#include "ui/framework/MainCameraController.h"
#include "ui/screens/UILoadingController.h"
#include "ui/screens/UIMaskController.h"
#include "cars/UIShopController.h"
#include "data/config/ConfigRows.h"
#include "park/ParkPanelData.h"
#include "engine/ScopedLogCapture.h"

namespace {

// A full-scene screen that brings its own camera position. The holder is null until Awake has run,
// so the manager can use it only after that.
class CameraPanel : public FullPanel, public IPanelNeedCamera {
public:
    void Awake() override
    {
        auto* go = engine::GameObject::Create("cam", GetTransform());
        holder = go->AddComponent<CameraPlaceHolder>();
        // Three different non-zero values, so the camera cannot match them by resting at the
        // origin.
        go->GetTransform()->SetPosition({5, 6, 7});
    }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return holder; }
    CameraPlaceHolder* holder = nullptr;
};

}  // namespace

class PanelManagerTest : public PanelManagerFixture {};

TEST_F(PanelManagerTest, FullScenePushHidesBelowAndPopShowsAgain)
{
    auto* a = PushTest<PlainPanel>("TestPlainA");
    auto* b = PushTest<PlainPanel>("TestPlainB");
    auto* full = PushTest<FullPanel>("TestFull");
    ASSERT_TRUE(a && b && full);
    // Both panels below are hidden, not just the one directly beneath.
    EXPECT_FALSE(Active(a));
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(Active(full));
    // Drops the events of the three pushes, leaving only those raised when panels are shown again.
    openEvents.clear();
    gui->PopPanel();
    EXPECT_EQ(full->hidden, 1);
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(Active(b));
    // Panels shown again announce themselves from the bottom of the stack upwards.
    EXPECT_EQ(openEvents, (std::vector<std::string>{"TestPlainA", "TestPlainB"}));
    EXPECT_EQ(gui->GetPanel("TestFull"), nullptr);
    EXPECT_EQ(gui->TopPanel(), b);
}

// The reconnect dialog stays shown, and its reconnect running, whatever full-scene panel
// opens after it; the panels around it follow the rule as before.
TEST_F(PanelManagerTest, AFullScenePanelNeverHidesTheReconnectDialog)
{
    auto* below = PushTest<PlainPanel>("TestPlainA");
    // Opened between a plain panel and a full-scene one, so the same push has to hide the panel
    // below it and pass over the dialog.
    IPanel* dialog = gui->PushPanel("UIReconnect");
    openEvents.clear();
    auto* full = PushTest<FullPanel>("TestFull");
    ASSERT_TRUE(below && dialog && full);
    EXPECT_FALSE(Active(below));
    EXPECT_TRUE(Active(dialog));
    EXPECT_TRUE(Active(full));
    // The dialog was never hidden, so it does not announce itself again.
    EXPECT_EQ(openEvents, std::vector<std::string>{"TestFull"});
    PushTest<FullPanel>("TestFullB");
    // Applies the hiding rule to the whole stack once more, so the exception must hold there as
    // well as during a push.
    gui->rebuildPanelStack();
    EXPECT_TRUE(Active(dialog));
    EXPECT_FALSE(Active(full));
    // Above the top panel, where it can be pressed.
    EXPECT_GT(dialog->gameObject()->GetTransform()->GetSiblingIndex(),
              gui->TopPanel()->gameObject()->GetTransform()->GetSiblingIndex());
}

TEST_F(PanelManagerTest, DuplicateNameTakesOverTheRegistryEntry)
{
    // Both panels stay on the stack, but the name leads to the newer one. After that one is closed
    // by name, the older is still the top panel while no name finds it any more.
    auto* first = PushTest<PlainPanel>("TestPlainA");
    auto* second = PushTest<PlainPanel>("TestPlainA");
    ASSERT_NE(first, second);
    EXPECT_EQ(gui->GetPanel("TestPlainA"), second);
    gui->ClosePanel("TestPlainA");
    EXPECT_EQ(second->hidden, 1);
    EXPECT_EQ(first->hidden, 0);
    EXPECT_EQ(gui->TopPanel(), first);
    EXPECT_EQ(gui->GetPanel("TestPlainA"), nullptr);
    gui->ClosePanel("TestPlainA");  // no longer registered: nothing
    EXPECT_EQ(gui->TopPanel(), first);
}

TEST_F(PanelManagerTest, MissingTemplateOpensNothing)
{
    // The screen is registered, so the missing template is the one thing that stops the push.
    GUIManager::RegisterScreen<PlainPanel>("TestNoTemplate");
    EXPECT_EQ(gui->PushPanel<PlainPanel>("TestNoTemplate"), nullptr);
    EXPECT_EQ(gui->TopPanel(), nullptr);
    gui->PopPanel();  // empty stack: nothing
}

TEST_F(PanelManagerTest, OnlyTheRegisteredScreenOpensUnderAName)
{
    // Leaves the name with a screen and a template but the stack empty, so each refused push below
    // can be checked against a null top panel.
    PushTest<PlainPanel>("TestPlainA");
    gui->PopPanel();
    // Each push must return null, log its reason and leave the stack untouched.
    struct Case {
        const char* what;
        std::function<IPanel*()> push;
        const char* logged;
    } cases[] = {
        {"a name without a screen", [&] { return gui->PushPanel("TestNobody"); }, "panel TestNobody has no registered screen"},
        {"a name the table gives no screen", [&] { return gui->PushPanel("SelectStagePanel"); },
         "panel SelectStagePanel has no registered screen"},
        {"show data of another type", [&] { return gui->PushPanel("TestPlainA", std::make_shared<int>(1)); },
         "panel TestPlainA shows"},
        {"another controller", [&] { return gui->PushPanel<FullPanel>("TestPlainA"); },
         "panel TestPlainA is opened as another controller"},
        {"a game screen's data for another screen", [&] { return gui->PushPanel("UIConfirm", std::make_shared<std::string>("x")); },
         "panel UIConfirm shows"},
    };
    for (const auto& c : cases) {
        // A fresh capture per case, so a message from an earlier one cannot satisfy this check.
        engine::ScopedLogCapture log;
        EXPECT_EQ(c.push(), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(gui->TopPanel(), nullptr) << c.what;
    }
    // A second controller under a registered name is refused; the first stays.
    {
        engine::ScopedLogCapture log;
        GUIManager::RegisterScreen<FullPanel>("TestPlainA");
        EXPECT_TRUE(log.Contains("panel TestPlainA is registered as")) ;
    }
    auto* again = PushTest<PlainPanel>("TestPlainA");
    ASSERT_NE(again, nullptr);
    // False shows that the name still opens the plain screen and not the full-scene one just
    // offered for it.
    EXPECT_FALSE(again->FullScene());
    // With the right data, by name alone.
    gui->PopPanel();
    // A string is the data type this screen accepts; the int above was refused.
    auto text = std::make_shared<std::string>("shown");
    EXPECT_NE(gui->PushPanel("TestPlainA", text), nullptr);
}

TEST_F(PanelManagerTest, BackdropForEachMaskType)
{
    // The backdrop is one of the default panels, so without this call there would be no UIMask to
    // find.
    gui->AddDefaultPanel();
    PushTest<FullPanel>("TestFull");
    // Alpha is given on a scale of 0 to 255 and compared as a fraction: 170 becomes about 0.667.
    // In the row without a backdrop, click and alpha are not checked.
    struct Case {
        std::function<IPanel*()> push;
        bool shown;
        bool click;
        float alpha;
    } cases[] = {
        {[&] { return PushTest<MaskPanel>("TestMask"); }, true, false, 230},
        {[&] { return PushTest<ClickMaskPanel>("TestClickMask"); }, true, true, 170},
        {[&] { return PushTest<Mask170Panel>("TestMask170"); }, true, false, 170},
        {[&] { return PushTest<PlainPanel>("TestPlainC"); }, false, false, 0},
    };
    for (const auto& c : cases) {
        IPanel* top = c.push();
        auto* mask = dynamic_cast<UIMaskController*>(gui->GetPanel("UIMask"));
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->GetGameObject()->ActiveSelf(), c.shown) << top->UIname();
        if (c.shown) {
            const int s = top->gameObject()->GetTransform()->GetSiblingIndex();
            // The backdrop moves to just below the top panel, covering everything under the dialog
            // but not the dialog itself.
            EXPECT_EQ(Depth("UIMask"), s - 1) << top->UIname();
            EXPECT_EQ(mask->IsCanClick, c.click) << top->UIname();
            auto* image = engine::GameObject::Find("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")->GetComponent<engine::Image>();
            EXPECT_NEAR(image->color.a, c.alpha / 255.0f, 1e-4) << top->UIname();
        }
        // Back to the full-scene panel alone, so each mask type is judged on the same stack.
        gui->PopPanel();
    }
}

TEST_F(PanelManagerTest, TapOnBackdropClosesOnlyTheClickableKind)
{
    // Dialogs without content of their own, so nothing of theirs covers the backdrop.
    gui->AddDefaultPanel();
    PushTest<FullPanel>("TestFull");
    auto* dialog = PushTest<MaskPanel>("MaskDialog");
    // The click must land on the backdrop for the next check to mean anything: the tap arrives and
    // the dialog still stays.
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")) << ui.LastError();
    EXPECT_EQ(gui->TopPanel(), dialog);
    gui->PopPanel();
    PushTest<ClickMaskPanel>("ClickDialog");
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIMask>/Anchor/mask")) << ui.LastError();
    // The tap closed the dialog within the click, leaving the panel beneath it on top.
    EXPECT_EQ(gui->TopPanel()->UIname(), "TestFull");
}

TEST_F(PanelManagerTest, DefaultPanelsOnAnEmptyStackAndAboveTheTop)
{
    gui->AddDefaultPanel();
    EXPECT_EQ(Depth("UIMask"), 0);
    EXPECT_EQ(Depth("UITips"), 1);
    EXPECT_EQ(Depth("UIGameTips"), 2);
    // Default panels are registered by name but not listed among the open panels.
    EXPECT_EQ(gui->GetAllPanel<IPanel>().size(), 0u);
    auto* dialog = PushTest<MaskPanel>("TestMask");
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
    // Set by hand before the first frame, since nothing else in this test links the camera to the
    // application.
    cam->game = game.get();
    auto* first = PushTest<CameraPanel>("TestCamera");
    EXPECT_EQ(gui->CameraControlPanel(), first);
    PushTest<PlainPanel>("TestPlainB");  // not full scene: the camera panel stays
    EXPECT_EQ(gui->CameraControlPanel(), first);
    // The manager changes the controlling panel at once; the camera itself moves when a frame
    // runs.
    driver.Step();
    EXPECT_EQ(camObject->GetTransform()->Position(), engine::Vector3(5, 6, 7));
    PushTest<FullPanel>("TestFull");  // full scene without a camera
    // The camera panel is still on the stack, but a full-scene panel above it ends its control,
    // and the camera goes back to the origin.
    EXPECT_EQ(gui->CameraControlPanel(), nullptr);
    driver.Step();
    EXPECT_EQ(camObject->GetTransform()->Position(), engine::Vector3(0, 0, 0));
    gui->PopPanel();
    EXPECT_EQ(gui->CameraControlPanel(), first);
}

TEST_F(PanelManagerTest, OpeningAnotherPanelClosesTheBuildingMenus)
{
    ASSERT_NE(gui->PushPanel("UIBuildMenuCreate", std::make_shared<UIBuildMenuCreateData>(1, 1)), nullptr);
    IPanel* menu = gui->GetPanel("UIBuildMenuCreate");
    // A building screen: the menu stays.
    ASSERT_NE(gui->PushPanel("UIBuildList", std::make_shared<UIBuildListData>()), nullptr);
    // The same pointer shows that the menu stayed open and was not closed and opened again.
    EXPECT_EQ(gui->GetPanel("UIBuildMenuCreate"), menu);
    PushTest<PlainPanel>("TestPlainB");
    // A plain panel is enough to close the menu; it need not be full scene.
    EXPECT_EQ(gui->GetPanel("UIBuildMenuCreate"), nullptr);
}

TEST_F(PanelManagerTest, CloseAllKeepsTheBottomPanel)
{
    gui->AddDefaultPanel();
    auto* bottom = PushTest<FullPanel>("TestFull");
    PushTest<PlainPanel>("TestPlainB");
    // Both tutorial overlays and the reconnect dialog are open as well, since they follow rules of
    // their own elsewhere and must still be closed here.
    ASSERT_NE(gui->PushPanel("IUIGuide", std::make_shared<NewGuide>()), nullptr);
    ASSERT_NE(gui->PushPanel("UIGuide", std::make_shared<Guide>()), nullptr);
    ASSERT_NE(gui->PushPanel("UIReconnect"), nullptr);
    gui->CloseAllPanel();
    EXPECT_EQ(gui->GetPanel("UIGuide"), nullptr);
    EXPECT_EQ(gui->TopPanel(), bottom);
    // Only the bottom panel is counted; the default panels survive too but are not in this list.
    EXPECT_EQ(gui->GetAllPanel<IPanel>().size(), 1u);
    EXPECT_EQ(gui->GetPanel("IUIGuide"), nullptr);
    EXPECT_EQ(gui->GetPanel("UIReconnect"), nullptr);
    EXPECT_NE(gui->GetPanel("UITips"), nullptr);
}

TEST_F(PanelManagerTest, StartRegistersTheContentPackAndReportsStageOne)
{
    // A name comes back only for a prefab directly in the Panels folder. A subfolder or another
    // folder gives an empty string.
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Panels/UIConfirm.prefab"), "UIConfirm");
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Panels/Sub/UIConfirm.prefab"), "");
    EXPECT_EQ(GUIManager::PanelNameOfKey("Assets/ResourcesDynamic/Sound/x.ogg"), "");
    std::vector<std::string> ends;
    auto token = LoadingManager::GetInstance().AddChangeFunc([&](int kind, const std::any& payload) {
        if (kind == LoadingManager::UI_1) {
            ends.push_back(std::any_cast<std::string>(payload));
        }
    });
    // This panel is never pushed; it serves as the component that runs the coroutine.
    auto* runner = engine::GameObject::Create("runner")->AddComponent<PlainPanel>();
    runner->StartCoroutine(gui->Start(nullptr));
    driver.StepFrames(2);
    LoadingManager::GetInstance().RemoveChangeFunc(token);
    // The end of the stage must be reported exactly once.
    EXPECT_EQ(ends, std::vector<std::string>{"End"});
    EXPECT_NE(gui->GetPanel("UIMask"), nullptr);
    // The toast layer exists but stays switched off while there is nothing to show.
    EXPECT_FALSE(Active(gui->GetPanel("UITips")));
}

TEST_F(PanelManagerTest, ReconnectBeforeTheMainMenuRerunsLoading)
{
    ASSERT_NE(gui->PushPanel("UIRealName"), nullptr);
    int recontent = 0;
    auto token = LoadingManager::GetInstance().AddChangeFunc([&](int kind, const std::any&) {
        recontent += kind == LoadingManager::Recontent;
    });
    {
        // The lifetime of this object is the condition under test: it exists during the first
        // OnReconnect and is destroyed at the closing brace, before the second.
        UILoadingController loading;  // still there: the main menu was never reached
        gui->OnReconnect();
    }
    EXPECT_EQ(recontent, 1);
    // On this path the manager closes what is open and leaves the main menu to the loading that
    // the event starts again.
    EXPECT_EQ(gui->GetPanel("IUIMain"), nullptr);
    EXPECT_EQ(gui->GetPanel("UIRealName"), nullptr);
    // The loading screen is gone once it opened the main menu: a main menu closed with the
    // reconnect dialog beneath it opens again, with no loading event nobody would hear.
    gui->OnReconnect();
    LoadingManager::GetInstance().RemoveChangeFunc(token);
    // Still one: the second call opened the menu itself and raised no further event.
    EXPECT_EQ(recontent, 1);
    EXPECT_NE(gui->GetPanel("IUIMain"), nullptr);
}

TEST_F(PanelManagerTest, ReconnectOnTheMainMenuOpensAFreshOne)
{
    // Without a logged-in player there is no tutorial to go back to: only the fresh menu.
    ASSERT_NE(gui->PushPanel("IUIMain"), nullptr);
    // Kept for comparison only; the panel is closed by the call below and must not be used
    // afterwards.
    IPanel* before = gui->GetPanel("IUIMain");
    gui->OnReconnect();
    IPanel* after = gui->GetPanel("IUIMain");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // One open panel means the old menu was replaced and not covered by the new one.
    EXPECT_EQ(gui->GetAllPanel<IPanel>().size(), 1u);
}

TEST_F(PanelManagerTest, ShopShortcutPicksTheTab)
{
    for (const auto& [money, tab] : std::vector<std::pair<int, UIShopType>>{{10002, UIShopType::FreeShop},
                                                                         {10001, UIShopType::GoldShop}}) {
        gui->ShowUIShop(money);
        auto* shop = dynamic_cast<UIShopController*>(gui->GetPanel("UIShop"));
        ASSERT_NE(shop, nullptr) << money;
        EXPECT_EQ(shop->_curType, static_cast<int>(tab)) << money;
        // Closed each round, so the next tab is chosen by a newly opened shop.
        gui->ClosePanel("UIShop");
    }
}

TEST_F(PanelManagerTest, OpeningsOfConfiguredPanelsAreTraced)
{
    std::vector<std::string> traced;
    // Stores each report as event and panel name, for example PanelOpen:TestFull, so one
    // comparison covers content, order and number.
    game->traceReport = [&](const std::string& event, const GameApplication::TraceProperties& props) {
        traced.push_back(event + ":" + std::any_cast<std::string>(props.at("panelName")));
    };
    PushTest<PlainPanel>("TestPlainB");  // configuration not loaded yet: nothing traced
    auto config = std::make_shared<BaseConfig>();
    // Names are separated by an ampersand. UIReconnect is listed on purpose: being on the list
    // must not be enough to trace it. TestPlainA is absent and stays untraced for that reason.
    config->NeedTGAUIs = "TestFull&UIReconnect&UIShop";
    ConstValueDataProvider::GetInstance().InitJson(config);
    PushTest<FullPanel>("TestFull");
    gui->PushPanel("UIReconnect");  // never traced
    PushTest<PlainPanel>("TestPlainA");
    // The provider is shared by the whole process, so the configuration is removed before the
    // check and later tests start without it.
    ConstValueDataProvider::GetInstance().InitJson(nullptr);
    EXPECT_EQ(traced, std::vector<std::string>{"PanelOpen:TestFull"});
}

TEST_F(PanelManagerTest, TheTutorialOverlaysStayAboveAFullScenePanelOpenedAfterThem)
{
    gui->AddDefaultPanel();
    PushTest<FullPanel>("TestFull");
    for (const char* name : {"UIGuide", "IUIGuide"}) {
        SCOPED_TRACE(name);
        // Each overlay takes its own data type, and a push with another type would be refused.
        IPanel* overlay = std::string(name) == "UIGuide"
                              ? gui->PushPanel(name, std::make_shared<Guide>())
                              : gui->PushPanel(name, std::make_shared<NewGuide>());
        ASSERT_NE(overlay, nullptr);
        // The park editor (full scene) opens while the step shows.
        auto* editor = PushTest<FullPanel>("TestFullB");
        EXPECT_TRUE(overlay->gameObject()->ActiveSelf());
        EXPECT_GT(overlay->gameObject()->GetTransform()->GetSiblingIndex(),
                  editor->GetTransform()->GetSiblingIndex());
        // The overlay is drawn higher, yet the editor counts as the top panel. That is why the pop
        // below closes the editor and leaves the overlay open.
        EXPECT_EQ(gui->TopPanel(), editor);
        gui->PopPanel();
        EXPECT_EQ(gui->GetPanel(name), overlay);
        // Closed so that the other overlay is tested without this one.
        gui->ClosePanel(name);
    }
}
