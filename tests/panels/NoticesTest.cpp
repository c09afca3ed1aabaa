/*
 * Checks the notices the panel manager shows over other screens: toasts, the wait indicator,
 * confirm dialogs, network error texts and the info bubble. The fixture opens the default panels
 * first, because toasts and the bubble live in them. Toast tests read either the queue of texts or
 * the rows already on screen, depending on whether a frame has run since the call. Dialogs and the
 * wait indicator are checked through the panel registry, which changes within the call, while
 * closed objects leave the tree only at the end of the frame.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Transform.h"
#include "app/ClientTools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/panels/PanelManagerFixture.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/screens/UIGameTipsController.h"
#include "ui/screens/UIPressItem.h"
#include "ui/screens/UITipsController.h"
#include "ui/screens/UIWaitController.h"

#include "net/NetworkException.h"

class NoticesTest : public PanelManagerFixture {
protected:
    NoticesTest() { gui->AddDefaultPanel(); }

    // The active toast rows in the order of _Items, which the tests read as oldest first. Empty
    // slots and switched-off rows are skipped, so an index here is not an index into _Items.
    std::vector<TipsChildItem*> Rows() const
    {
        std::vector<TipsChildItem*> out;
        auto* tips = gui->GetPanel("UITips")->gameObject()->GetComponent<UIInfoTips>();
        for (const auto& row : tips->_Items) {
            if (row && row->ActiveSelf()) {
                out.push_back(row->GetComponent<TipsChildItem>());
            }
        }
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (auto* row : Rows()) {
            out.push_back(row->_Label->text());
        }
        return out;
    }
};

TEST_F(NoticesTest, ToastsShowOneByOneAndPushTheOlderOnesUp)
{
    gui->ShowTips("one");
    gui->ShowTips("two");
    gui->ShowTips("three");
    gui->ShowTips("");  // dropped
    // One frame lets out a single toast; the other two wait in the queue.
    driver.Step();
    ASSERT_EQ(Texts(), std::vector<std::string>{"one"});
    EXPECT_FLOAT_EQ(Rows()[0]->_EndPos.y, 160);  // placed at 120, rising 40
    // Long enough for exactly one more toast to appear.
    ui.StepSeconds(0.12f);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_FLOAT_EQ(Rows()[1]->_EndPos.y, 120);  // placed at 80
    ui.StepSeconds(0.12f);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // The third toast ends at 120, where the second was. The second therefore moves up 40 to 160,
    // the first one's place, and the first moves from 160 to 200.
    EXPECT_FLOAT_EQ(rows[0]->_EndPos.y, 200);  // kicked up once
    EXPECT_FLOAT_EQ(rows[1]->_EndPos.y, 160);
    EXPECT_FLOAT_EQ(rows[2]->_EndPos.y, 120);
    gui->ShowTips("four");
    ui.StepSeconds(0.12f);
    // The oldest would rise past 200 and goes at once; at most three rows show.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"two", "three", "four"}));
    ui.StepSeconds(2.0f);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(NoticesTest, ToastBackgroundWidensForLongTexts)
{
    gui->ShowTips("short");
    gui->ShowTips(std::string(60, 'W'));
    // Toasts come out one at a time, so the wait has to cover both.
    ui.StepSeconds(0.3f);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // A short text keeps the background at its minimum width of 400.
    EXPECT_FLOAT_EQ(rows[0]->_Bg->rectTransform()->SizeDelta().x, 400);
    EXPECT_FLOAT_EQ(rows[1]->_Bg->rectTransform()->SizeDelta().x, rows[1]->_Label->preferredWidth() + 40);
    // Confirms that sixty letters really exceed the minimum, so the line above tests the widening:
    // the label's width plus 40.
    EXPECT_GT(rows[1]->_Bg->rectTransform()->SizeDelta().x, 400);
}

TEST_F(NoticesTest, ToastsNeedTheirDefaultPanel)
{
    gui->ClosePanel("UITips");
    driver.Step();  // the closed layer goes at the end of its frame
    // Taken after the closed layer has left the tree. Counted earlier, its removal could hide a
    // newly added child.
    const std::size_t children = container->GetTransform()->ChildCount();
    gui->ShowTips("nobody sees this");
    driver.Step();
    // Nothing opens in its place and no toast goes anywhere.
    EXPECT_EQ(gui->GetPanel("UITips"), nullptr);
    EXPECT_EQ(container->GetTransform()->ChildCount(), children);
    // With the default panels back the same call shows the toast.
    gui->AddDefaultPanel();
    gui->ShowTips("now it shows", false);
    driver.Step();
    ASSERT_NE(gui->GetPanel("UITips"), nullptr);
    EXPECT_TRUE(gui->GetPanel("UITips")->gameObject()->ActiveSelf());
    auto* tips = gui->GetPanel("UITips")->gameObject()->GetComponent<UIInfoTips>();
    ASSERT_NE(tips, nullptr);
    // After one frame the toast may be waiting or already on screen; either proves that it was
    // accepted.
    const bool queuedOrShown =
        std::find(tips->_TipStringList.begin(), tips->_TipStringList.end(), "now it shows") != tips->_TipStringList.end() ||
        Texts() == std::vector<std::string>{"now it shows"};
    EXPECT_TRUE(queuedOrShown);
}

TEST_F(NoticesTest, WaitIndicatorIsSharedUntilEveryPromiseSettles)
{
    // The resolver and the rejector exist only once the promise's callback has run, so they are
    // kept in optionals and called later to settle each promise by hand.
    std::optional<Orvan::PromiseResolver<Orvan::Unit>> ra;
    std::optional<Orvan::PromiseRejector> rb;
    Orvan::Promise<> a([&](auto resolve, auto) { ra = resolve; });
    Orvan::Promise<> b([&](auto, auto reject) { rb = reject; });
    gui->ShowWaiting(Orvan::Promise<>::Resolve());  // settled: nothing
    EXPECT_EQ(gui->GetPanel("UIWait"), nullptr);
    gui->ShowWaiting(a);
    auto* wait = gui->GetPanel("UIWait");
    ASSERT_NE(wait, nullptr);
    gui->ShowWaiting(b);
    // The second promise joins the indicator already open instead of stacking another one.
    EXPECT_EQ(gui->GetPanel("UIWait"), wait);
    EXPECT_EQ(gui->GetAllPanel<UIWaitController>().size(), 1u);
    (*ra)();
    // The first promise has settled but the second has not, so the indicator stays.
    EXPECT_EQ(gui->GetPanel("UIWait"), wait);
    (*rb)(std::runtime_error("lost"));
    // A rejection counts as settling just as a result does. The panel goes within the call, with
    // no frame stepped.
    EXPECT_EQ(gui->GetPanel("UIWait"), nullptr);
    EXPECT_TRUE(gui->GetAllPanel<UIWaitController>().empty());
}

TEST_F(NoticesTest, WaitIndicatorDotsCycle)
{
    std::optional<Orvan::PromiseResolver<Orvan::Unit>> r;
    Orvan::Promise<> p([&](auto resolve, auto) { r = resolve; });
    gui->ShowWaiting(p);
    auto* wait = gui->GetAllPanel<UIWaitController>().at(0);
    EXPECT_EQ(wait->Dots(), ".");
    std::vector<std::string> seen;
    // Five steps of 0.2 s pass through every state: one dot, one again, two, three, then none.
    for (int i = 0; i < 5; ++i) {
        ui.StepSeconds(0.2f);
        seen.push_back(wait->Dots());
    }
    // The first dot stays for two steps.
    EXPECT_EQ(seen, (std::vector<std::string>{".", ".", "..", "...", ""}));
    (*r)();
}

TEST_F(NoticesTest, ConfirmDialogButtons)
{
    // One row per press, with the number of times each callback must run. closeUsesCancel decides
    // what btn_closed does: with true it runs the cancel callback, with false it closes the dialog
    // and runs neither.
    struct Case {
        const char* button;
        bool twoButtons;
        bool closeUsesCancel;
        int confirms;
        int cancels;
    } cases[] = {
        {"btn_confirm", true, true, 1, 0},
        {"btn_cancel", true, true, 0, 1},
        {"btn_closed", true, true, 0, 1},
        {"btn_closed", true, false, 0, 0},
        {"btn_cancel", true, false, 0, 1},
        {"btn_confirm", false, true, 1, 0},
    };
    gui->PushPanel("IUIMain");
    for (const auto& c : cases) {
        int confirms = 0;
        int cancels = 0;
        // The callbacks refer to this round's counters, so the dialog must be closed before the
        // round ends.
        auto data = std::make_shared<UIConfirmData>("Sure?", [&] { ++confirms; }, "", "",
                                                    [&] { ++cancels; }, false, c.closeUsesCancel);
        // Set before the push, since the buttons are checked right after it with no frame in
        // between.
        data->isShowTwoBtns = c.twoButtons;
        auto* dialog = gui->PushPanel<UIConfirmController>("UIConfirm", data);
        ASSERT_NE(dialog, nullptr);
        const std::string root = "Canvas/PanelContainer/Panel<UIConfirm>/Anchor/";
        auto* confirm = ui.Find(root + "btn_confirm");
        auto* cancel = ui.Find(root + "btn_cancel");
        EXPECT_EQ(ui.Find(root + "desc")->GetComponent<engine::Text>()->text(), "Sure?");
        EXPECT_EQ(ui.Find(root + "btn_confirm/lab")->GetComponent<engine::Text>()->text(), "Txt_Confirm");
        EXPECT_EQ(cancel->ActiveSelf(), c.twoButtons);
        // With two buttons confirm sits to the right at x 259; alone it moves to the centre.
        EXPECT_EQ(confirm->GetTransform()->LocalPosition(),
                  c.twoButtons ? engine::Vector3(259, -260, 0) : engine::Vector3(0, -260, 0));
        ASSERT_TRUE(ui.Click(root + c.button)) << ui.LastError();
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(cancels, c.cancels) << c.button;
        EXPECT_EQ(gui->GetPanel("UIConfirm"), nullptr);
        // The next round looks up the same path and must not find this dialog there.
        driver.Step();  // the closed dialog goes at the end of the frame
    }
}

TEST_F(NoticesTest, ContinuationMayOpenTheNextDialog)
{
    gui->PushPanel("IUIMain");
    // The second dialog opens under the same name from inside the first one's confirm callback.
    // Closing the first must not take the second with it, or drop its registry entry.
    gui->PushConfirmPanel("first", [&] { gui->PushConfirmPanel("second", nullptr, "", "", nullptr, true, true); }, "",
                          "", nullptr, false, true);
    ASSERT_TRUE(ui.Click("Canvas/PanelContainer/Panel<UIConfirm>/Anchor/btn_confirm")) << ui.LastError();
    auto* second = dynamic_cast<UIConfirmController*>(gui->GetPanel("UIConfirm"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->_gameData->content, "second");
    EXPECT_TRUE(second->_gameData->hideClose);
}

TEST_F(NoticesTest, NetworkErrorTexts)
{
    // No frame is stepped in this test, so every text stays in the queue and can be compared in
    // order.
    auto* tips = gui->GetPanel("UITips")->gameObject()->GetComponent<UIInfoTips>();
    gui->CommonNetworkErrorHandler(nullptr);
    gui->CommonNetworkErrorHandler(std::make_exception_ptr(std::runtime_error("boom")));
    gui->CommonNetworkErrorHandler(std::make_exception_ptr(Orvan::NetworkException(3, "no money")));
    // A server's code is the server's, whatever its value.
    gui->CommonNetworkErrorHandler(std::make_exception_ptr(Orvan::NetworkException(-10000, "odd")));
    // The transport gave up or there is none: the reconnect dialog speaks for that.
    gui->CommonNetworkErrorHandler(std::make_exception_ptr(Orvan::NoTransportError()));
    gui->CommonNetworkErrorHandler(std::make_exception_ptr(Orvan::NoTransportError("the session was lost")));
    // Six calls leave four texts. A null pointer and a foreign exception give the bare message, a
    // server error adds its own text, and the two transport errors add nothing.
    EXPECT_EQ(tips->_TipStringList, (std::vector<std::string>{"Network Error", "Network Error", "Network Error: no money",
                                                              "Network Error: odd"}));
}

TEST_F(NoticesTest, RulesReachTheManagerThroughItsInterface)
{
    // Code that knows only the interface reaches this manager through Current.
    EXPECT_EQ(IGUIManager::Current(), gui.get());
    ClientTools::ShowTips("Txt_Some_Key");
    auto* tips = gui->GetPanel("UITips")->gameObject()->GetComponent<UIInfoTips>();
    // The key arrives as it was passed; nothing has translated it by this point.
    EXPECT_EQ(tips->_TipStringList, std::vector<std::string>{"Txt_Some_Key"});
}

TEST_F(NoticesTest, InfoBubbleWhileHeldAndClampedBelowTheTop)
{
    gui->PushPanel("IUIMain");
    auto* icon = engine::GameObject::Create("icon", container->GetTransform());
    auto* rect = icon->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    icon->AddComponent<engine::Image>();
    auto data = std::make_shared<UIGameTipsData>();
    // The bubble takes its place from this rectangle, so moving the icon moves the bubble.
    data->component = rect;
    data->desc = "fast";
    icon->AddComponent<UIPressItem>()->SetData(game.get(), data);
    IPanel* bubble = gui->GetPanel("UIGameTips");
    EXPECT_FALSE(Active(bubble));
    struct Case {
        float y;
        bool clamped;
    } cases[] = {{0, false}, {600, true}};
    // The icon is 100 high, so its top edge is 50 above its centre. If H were 45, half of it
    // truncates to 22: an icon at 0 puts the bubble at 0 + 26 + 50 + 22 = 98. At 600 the sum would
    // be 698, past the limit of 621 - 22 - 3 = 596, so the limit applies.
    for (const auto& c : cases) {
        rect->SetAnchoredPosition({0, c.y});
        bool shownWhileHeld = false;
        // The screen is 2208 by 1242, so 1104, 621 is its centre, and the icon's offset adds
        // straight onto it.
        ui.PointerDown({1104, 621 + c.y});
        ui.Step();
        shownWhileHeld = Active(bubble);
        auto* item = ui.Find("Canvas/PanelContainer/Panel<UIGameTips>/Anchor/item");
        auto* lab = ui.Find("Canvas/PanelContainer/Panel<UIGameTips>/Anchor/item/lab")->GetComponent<engine::Text>();
        const float H = lab->preferredHeight() + 20;
        // Read while the pointer is still down, because the release hides the bubble.
        const float y = item->GetTransform()->LocalPosition().y;
        ui.PointerUp({1104, 621 + c.y});
        ui.Step();
        EXPECT_TRUE(shownWhileHeld) << c.y;
        EXPECT_FALSE(Active(bubble)) << c.y;
        EXPECT_EQ(lab->text(), "fast");
        if (c.clamped) {
            EXPECT_FLOAT_EQ(y, 621 - std::trunc(H / 2) - 3) << c.y;
        } else {
            EXPECT_FLOAT_EQ(y, c.y + 26 + 50 + std::trunc(H / 2)) << c.y;
        }
    }
}
