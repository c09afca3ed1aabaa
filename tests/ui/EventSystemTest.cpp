/*
 * Drives the UI with simulated pointers, keys, typing and touches and checks who receives them.
 * The tests place objects under the fixture's canvas or container, send input through ui, and
 * compare click counters, recorded event names or the Input state. Click takes an object's path
 * and returns false, with the reason in LastError, when the pointer can't reach it. ClickAt and
 * the raw pointer calls take screen positions instead; the middle of the 2208 by 1242 design is
 * 1104, 621, from which the offsets of the panels are counted.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// Records the pointer events an object gets, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Tests compare the whole list, so a missing, extra or misplaced event fails; clear it between
    // gestures.
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { seen.push_back("exit"); }
};

}  // namespace

class EventSystemTest : public UiFixture {
protected:
    // The listener keeps the bare pointer, so the counter must outlive any click on the button.
    Button* MakeButton(const std::string& name, Vector2 pos, int* clicks)
    {
        GameObject* go = Panel(name, container, pos, {200, 100});
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, ClickReachesAButtonOnlyWhenNothingBlocksIt)
{
    int clicks = 0;
    MakeButton("btn", {0, 0}, &clicks);
    EXPECT_TRUE(ui.Click("PanelContainer/btn")) << ui.LastError();
    EXPECT_EQ(clicks, 1);

    // A backdrop drawn later (a later sibling) covers the button and takes the click.
    GameObject* backdrop = Panel("mask", container, {0, 0}, {2208, 1242});
    // The failed click must also leave the counter alone: the backdrop takes the event although it
    // has no click handler of its own.
    EXPECT_FALSE(ui.Click("Canvas/PanelContainer/btn"));
    EXPECT_NE(ui.LastError().find("covered by Canvas/PanelContainer/mask"), std::string::npos) << ui.LastError();
    EXPECT_EQ(clicks, 1);

    // Each open takes the backdrop out of the pointer's way and its close must undo that
    // completely. The cases share one backdrop, and a leftover change would let the next case pass
    // for the wrong reason.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
    } unblocking[] = {
        {"not a raycast target", [&] { backdrop->GetComponent<Image>()->raycastTarget = false; },
         [&] { backdrop->GetComponent<Image>()->raycastTarget = true; }},
        {"image disabled", [&] { backdrop->GetComponent<Image>()->SetEnabled(false); },
         [&] { backdrop->GetComponent<Image>()->SetEnabled(true); }},
        {"inactive", [&] { backdrop->SetActive(false); }, [&] { backdrop->SetActive(true); }},
        {"canvas group lets pointers through",
         [&] { backdrop->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [&] { DestroyImmediate(backdrop->GetComponent<CanvasGroup>()); }},
        {"moved below the button", [&] { backdrop->GetTransform()->SetSiblingIndex(0); },
         [&] { backdrop->GetTransform()->SetAsLastSibling(); }},
    };
    for (const Case& c : unblocking) {
        c.open();
        // Clicks add up over the cases, so each one is measured against the count just before it.
        const int before = clicks;
        EXPECT_TRUE(ui.Click("PanelContainer/btn")) << c.what << ": " << ui.LastError();
        EXPECT_EQ(clicks, before + 1) << c.what;
        c.close();
        // Blocked again, which shows that the change made by open, and nothing else, had let the
        // click through.
        EXPECT_FALSE(ui.Click("PanelContainer/btn")) << c.what << " undone";
    }

    // A higher-sorting canvas lies on top of everything in a lower one.
    backdrop->SetActive(false);
    // The old backdrop is inactive by now, so only the sorting order of this canvas decides: at 10
    // its cover hides the button, at -1 it lies below the button's canvas.
    GameObject* top = GameObject::Create("TopCanvas");
    top->AddComponent<Canvas>()->sortingOrder = 10;
    Panel("cover", top, {0, 0}, {400, 400});
    EXPECT_FALSE(ui.Click("PanelContainer/btn"));
    top->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_TRUE(ui.Click("PanelContainer/btn")) << ui.LastError();
}

// LastError tells a path that matches nothing from an object that exists but is switched off.
// Click's result speaks only of reaching the target, not of the target reacting.
TEST_F(EventSystemTest, MissingOrInactiveTargetsAreReported)
{
    int clicks = 0;
    Button* b = MakeButton("btn", {0, 0}, &clicks);
    EXPECT_FALSE(ui.Click("PanelContainer/nothing"));
    EXPECT_NE(ui.LastError().find("no object"), std::string::npos);
    b->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ui.Click("PanelContainer/btn"));
    EXPECT_NE(ui.LastError().find("inactive"), std::string::npos);
    b->GetGameObject()->SetActive(true);
    b->setInteractable(false);
    EXPECT_TRUE(ui.Click("PanelContainer/btn"));
    EXPECT_EQ(clicks, 0);  // reached, but a button that is not interactable does nothing
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameObject)
{
    GameObject* parent = Panel("parent", container, {0, 0}, {600, 600});
    auto* rec = parent->AddComponent<Recorder>();
    Panel("child", parent, {-100, 0}, {100, 100});  // no handler: the parent takes its events
    // The child's middle lies 100 left of the screen's middle, hence 1104 - 100.
    ui.ClickAt({1104 - 100, 621});
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"enter", "down", "up", "click"}));

    // Pressed on the object, released elsewhere: no click.
    rec->seen.clear();
    // The pointer is still inside the parent after the click, so moving to its middle records no
    // second enter.
    ui.PointerDown({1104, 621});
    ui.Step();
    ui.PointerMove({100, 100});
    ui.PointerUp({100, 100});
    ui.Step();
    // The parent spans 804 to 1404 across, so x = 100 is outside and gives the exit. The release
    // still goes to the object that was pressed, but without a click.
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"down", "exit", "up"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfAButtonInIt)
{
    GameObject* view = Panel("view", container, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Rect("content", view, {0, 0}, {400, 2000});
    // With pivot and anchors at the top middle, y = 0 lines up the top edges and a growing y
    // scrolls towards the end. The content is 2000 high in a view of 400, which leaves 1600 to
    // scroll.
    content->GetComponent<RectTransform>()->SetPivot({0.5f, 1.0f});
    content->GetComponent<RectTransform>()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    scroll->content = content->GetComponent<RectTransform>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    int clicks = 0;
    GameObject* row = Panel("row", content, {0, -100}, {300, 100});
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });

    // Five moves of 60: the drag starts past the threshold, at the first move, and counts from there.
    EXPECT_TRUE(ui.Drag("PanelContainer/view/content/row", {0, 300}));
    EXPECT_EQ(clicks, 0);
    // Of the 300 dragged, the first 60 only start the drag, which leaves 240.
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->AnchoredPosition().y, 240.0f);
    EXPECT_FALSE(changes.empty());
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 240 / 1600 = 0.85.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 240.0f / 1600.0f, 1e-4f);

    // Clamped: the content cannot leave the view.
    ui.Drag("PanelContainer/view", {0, -900});
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->AnchoredPosition().y, 0.0f);
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->AnchoredPosition().y, 1600.0f);

    // A short tap still clicks.
    scroll->setVerticalNormalizedPosition(1.0f);
    EXPECT_TRUE(ui.Click("PanelContainer/view/content/row")) << ui.LastError();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MasksClipPointersToTheirRect)
{
    GameObject* view = Panel("view", container, {0, 0}, {200, 200});
    view->AddComponent<Mask>();
    int clicks = 0;
    // The view reaches 100 above its middle, while the row spans 250 to 350 and so lies wholly
    // outside the mask.
    GameObject* row = Panel("row", view, {0, 300}, {200, 100});  // scrolled out of the view
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_FALSE(ui.Click("PanelContainer/view/row"));
    EXPECT_EQ(clicks, 0);
    // The row has not moved; with the mask off it can be clicked, so the clipping alone had kept
    // the pointer away.
    view->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_TRUE(ui.Click("PanelContainer/view/row")) << ui.LastError();
}

TEST_F(EventSystemTest, TogglesSlidersAndTyping)
{
    auto* toggle = Panel("toggle", container, {-500, 0}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    ui.Click("PanelContainer/toggle");
    ui.Click("PanelContainer/toggle");
    // The first click reports false because a new toggle starts switched on.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    GameObject* sliderGo = Panel("slider", container, {0, -400}, {400, 50});
    auto* slider = sliderGo->AddComponent<Slider>();
    // The slider is 400 wide around x = 1104, so it starts at 904. The click at 1204 is 300 along
    // it, and 300 / 400 = 0.75.
    ui.ClickAt({1104 + 100, 621 - 400});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);

    GameObject* field = Panel("input", container, {400, 0}, {300, 80});
    auto* label = Rect("Text", field, {0, 0}, {300, 80})->AddComponent<Text>();
    auto* input = field->AddComponent<InputField>();
    input->textComponent = label;
    input->contentType = InputField::ContentType::IntegerNumber;
    input->characterLimit = 6;
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // The letter is dropped and doesn't use up the limit: six digits are accepted and the 7 is
    // refused. Type also ends the edit, so onEndEdit has fired and the focus is gone when it
    // returns.
    EXPECT_TRUE(ui.Type("PanelContainer/input", "12a34567"));
    EXPECT_EQ(input->text(), "123456");
    EXPECT_EQ(label->text(), "123456");
    EXPECT_EQ(ended, "123456");
    EXPECT_FALSE(input->isFocused());
}

TEST_F(EventSystemTest, KeysAxesAndTouches)
{
    ui.KeyDown(KeyCode::D);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    // The raw axis jumps to its full value with the key, whereas GetAxis climbs over the frames.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    ui.Step(29);  // 30 frames of 1/60 s at 3 units a second
    // Half a second at 3 units a second would make 1.5, so this also checks that the axis stops at
    // 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
    ui.KeyUp(KeyCode::D);
    // A release is reported only until the next frame, so it has to be read before the Step below.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    ui.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::D));

    ui.TouchBegin(3, {100, 200});
    // Fatal on failure, because GetTouch throws for an index out of range. GetTouch takes the
    // position in the list, here 0, while the event system is asked by finger id, here 3.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(3));  // nothing of the UI there
    ui.TouchMove(3, {150, 200});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
    // A frame without movement turns Moved into Stationary.
    ui.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    ui.TouchEnd(3, {150, 200});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed until the next frame so its Ended phase can be read; after that
    // the list is empty.
    ui.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(EventSystemTest, CanvasScalesTheDesignResolutionToTheScreen)
{
    // 2560 / 1080 is about 2.37 against the design's 1.78. Matching the height gives a scale of
    // 1080 / 1242, about 0.87, and a canvas 2944 units wide.
    Screen::SetResolution(2560, 1080);  // wider than the design: height matches
    GameObject* corner = Panel("corner", canvas, {0, 0}, {100, 100});
    auto* rt = corner->GetComponent<RectTransform>();
    // Anchors and pivot both at the top right put the panel's own corner on the screen's corner at
    // position 0, whatever the canvas width.
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({0, 0});
    // No frame runs after the changes above, so the layout has to be brought up to date before it
    // is measured.
    Canvas::ForceUpdateCanvases();
    const float scale = 1080.0f / 1242.0f;
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->CanvasSize().x, 2560.0f / scale, 1e-2f);
    const auto corners = rt->GetWorldCorners();
    // Corner 2 is the top right and corner 0 the bottom left. The 100 units shrink to about 87
    // pixels, so the left edge is near 2473.
    EXPECT_NEAR(corners[2].x, 2560.0f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1080.0f, 1e-2f);
    EXPECT_NEAR(corners[0].x, 2560.0f - 100.0f * scale, 1e-2f);
    Vector2 centre;
    ASSERT_TRUE(ui.ScreenPositionOf(*corner, centre));
    // Finding the panel at its own centre shows that hit testing uses the same scale as the
    // layout.
    EXPECT_EQ(ui.HitAt(centre), corner);
}
