/*
 * Drives widgets with simulated taps, drags and frames, and checks the states, texts and sounds
 * that result. The fixture points the shared sound hook at a vector, so a test can count sounds
 * and see their numbers. Tests build objects under the container, set fields and then step the ui,
 * because much of the behaviour begins in the first frame and not when a component is added.
 * Time-based checks advance the simulated clock in seconds and do not sleep.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ImageAnimationEx.h"
#include "ui/widgets/LongPressOrClickEventTrigger.h"
#include "ui/widgets/StringItem.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/TextExtension.h"
#include "ui/widgets/TextSpacing.h"
#include "ui/widgets/FontGradient.h"
#include "ui/widgets/UILabelNumberAnima.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UIToggleEx.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

class WidgetComponentsTest : public UiFixture {
protected:
    WidgetComponentsTest()
    {
        WidgetServices::playButtonSound = [this](int music) { sounds.push_back(music); };
    }
    // The hooks are static and outlive the fixture, while the sound lambda holds this object. They
    // are reset before the vector dies; otherwise a later sound would write into a destroyed
    // fixture. The instantiate hook is cleared too, because the list test installs a lambda that
    // refers to its own locals.
    ~WidgetComponentsTest() override
    {
        WidgetServices::playButtonSound = nullptr;
        WidgetServices::instantiate = nullptr;
    }
    // Sound numbers in playing order, so both the count and the values can be checked.
    std::vector<int> sounds;
};

TEST_F(WidgetComponentsTest, TabsDebounceSelectOneAndADragCancels)
{
    GameObject* group = Rect("tabs", container, {0, 0}, {800, 200});
    std::vector<std::string> selected;
    UITabEx* tabs[2];
    for (int i = 0; i < 2; ++i) {
        // The tabs sit 300 apart and are 200 wide, which leaves a gap of 100 between them, so a
        // tap on one cannot land on the other.
        GameObject* go = Panel("tab" + std::to_string(i), group, {i * 300.0f - 150.0f, 0}, {200, 100});
        GameObject* normal = Rect("normal", go, {0, 0}, {10, 10});
        GameObject* pressed = Rect("pressed", go, {0, 0}, {10, 10});
        tabs[i] = go->AddComponent<UITabEx>();
        tabs[i]->normalObj = normal;
        tabs[i]->pressedObj = pressed;
        tabs[i]->music = 4;
        tabs[i]->isDefault = i == 0;
        // The index is captured by value: the loop variable is gone by the time a tap runs the
        // handler.
        tabs[i]->OnClickHandler = [&selected, i] { selected.push_back("tab" + std::to_string(i)); };
    }
    ui.Step();  // Start selects the default tab, without sound
    EXPECT_EQ(selected, std::vector<std::string>{"tab0"});
    EXPECT_TRUE(tabs[0]->mState);
    EXPECT_TRUE(sounds.empty());

    // A double tap within 0.2 s selects once with one sound.
    EXPECT_TRUE(ui.Click("PanelContainer/tabs/tab1"));
    EXPECT_TRUE(ui.Click("PanelContainer/tabs/tab1"));
    EXPECT_EQ(selected, (std::vector<std::string>{"tab0", "tab1"}));
    EXPECT_EQ(sounds, std::vector<int>{4});
    // Choosing tab1 has also reset tab0: its state is off, its pressed object is hidden and its
    // normal object is back.
    EXPECT_FALSE(tabs[0]->mState);
    EXPECT_FALSE(tabs[0]->pressedObj->ActiveSelf());
    EXPECT_TRUE(tabs[0]->normalObj->ActiveSelf());
    EXPECT_TRUE(tabs[1]->pressedObj->ActiveSelf());
    // The current tab is a static of the class, so it is shared between tabs and not kept by their
    // parent.
    EXPECT_EQ(UITabEx::CurrentTab.Get(), tabs[1]);

    // Later, a tap selects again (the handler runs again too).
    ui.StepSeconds(0.3f);
    // This tab is selected already, yet the list grows from 2 to 3 entries: once the 0.2 s window
    // is over, a repeated tap counts again.
    ui.Click("PanelContainer/tabs/tab1");
    EXPECT_EQ(selected.size(), 3u);

    // A press that turns into a drag selects nothing and hands the drag on.
    ui.StepSeconds(0.3f);
    int drags = 0;
    tabs[0]->OnDragHandler = [&](PointerEventData&) { ++drags; };
    // The press begins on tab0, which is not the selected one. The count stays at 3 and tab1 keeps
    // its state, so the move has cancelled the tap.
    ui.Drag("PanelContainer/tabs/tab0", {0, 40}, 2);
    EXPECT_EQ(selected.size(), 3u);
    EXPECT_GT(drags, 0);
    EXPECT_TRUE(tabs[1]->mState);
}

TEST_F(WidgetComponentsTest, ToggleSoundsOnStartAndHonoursIsCanClick)
{
    GameObject* go = Panel("switch", container, {0, 0}, {200, 100});
    auto* on = Rect("on", go, {0, 0}, {10, 10});
    auto* off = Rect("off", go, {0, 0}, {10, 10});
    auto* toggle = go->AddComponent<UIToggleEx>();
    toggle->trueObj = on;
    toggle->falseObj = off;
    // Set before the first frame, so Start applies it: the handler runs with true and one sound
    // plays. The default tab in the test above starts silently.
    toggle->State = true;
    std::vector<bool> states;
    toggle->OnClickHandler = [&](bool s) { states.push_back(s); };
    ui.Step();
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(states, std::vector<bool>{true});

    // A tap flips the state, here from true to false, and swaps which of the two objects is shown.
    ui.Click("PanelContainer/switch");
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_FALSE(on->ActiveSelf());

    toggle->isCanClick = false;
    // Half a second passes first, so that the ignored tap can be put down to isCanClick and not to
    // two taps in quick succession.
    ui.StepSeconds(0.5f);
    ui.Click("PanelContainer/switch");
    EXPECT_EQ(states.size(), 2u);
    // The direct call ignores isCanClick: it sets the state and runs the handler, but plays
    // nothing. The two sounds counted below come from Start and from the first tap.
    toggle->OnclickWithoutMusic(true);
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(WidgetComponentsTest, ButtonExClicksThenSoundsEvenWhenNotInteractable)
{
    auto* b = Panel("btn", container, {0, 0}, {200, 100})->AddComponent<ButtonEx>();
    b->music = 2;
    std::vector<std::string> order;
    b->onClick.AddListener([&] { order.push_back("click"); });
    // Replaces the fixture's hook so that clicks and sounds land in one list, which is what makes
    // their order visible.
    WidgetServices::playButtonSound = [&](int m) { order.push_back("sound" + std::to_string(m)); };
    // The tap below still gets through, so switching interactable off stops neither the listener
    // nor the sound of this button.
    b->setInteractable(false);
    ui.Click("PanelContainer/btn");
    EXPECT_EQ(order, (std::vector<std::string>{"click", "sound2"}));
    PointerEventData right;
    right.button = PointerButton::Right;
    // The event goes straight to the button, since the simulated tap offers no choice of mouse
    // button. A right click adds neither a click nor a sound, so the list stays at 2.
    b->OnPointerClick(right);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(WidgetComponentsTest, LongPressAgainstClick)
{
    auto* trigger = Panel("hold", container, {0, 0}, {200, 100})->AddComponent<LongPressOrClickEventTrigger>();
    int longs = 0, clicks = 0;
    trigger->onLongPress.AddListener([&] { ++longs; });
    trigger->onClick.AddListener([&] { ++clicks; });
    // The limit for a long press lies between the two durations used here: 1.5 s counts as long
    // and 0.5 s as a click. One press gives one of the two events and not both.
    ui.Press("PanelContainer/hold", 1.5f);
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(clicks, 0);
    ui.Click("PanelContainer/hold");
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(clicks, 1);
    ui.Press("PanelContainer/hold", 0.5f);
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetComponentsTest, StringItemRunsAfterACallRightAfterInstantiation)
{
    GameObject* go = Rect("title", container, {0, 0}, {200, 50});
    auto* text = go->AddComponent<Text>();
    auto* item = go->AddComponent<StringItem>();
    item->stringKey = "Txt_Unknown_Key";  // set after creation, before the first frame
    // This text is lost on purpose: the item writes its own text in the first frame, after the
    // caller has finished setting up the object.
    text->setText("set by the panel");
    ui.Step();
    EXPECT_EQ(text->text(), "Txt_Unknown_Key");  // a missing key shows the key itself
}

TEST_F(WidgetComponentsTest, NumberRollEndsExactlyOnItsTarget)
{
    GameObject* go = Rect("gold", container, {0, 0}, {200, 50});
    go->AddComponent<Text>();
    auto* roll = go->AddComponent<UILabelNumberAnima>();
    int ends = 0;
    roll->OnAnimaEnd = [&] { ++ends; };
    std::vector<int> shown;
    roll->onTextChange = [&] { shown.push_back(roll->GetCurNum()); };
    // Rolls from 100 down to 40 in one second. The step of 1.2 s below leaves room for the last
    // frame to pass the end.
    roll->SetAnima(100, 40, 1.0f);
    roll->BeginAnima();
    Time::SetTimeScale(0.0f);  // the roll runs on unscaled time
    ui.StepSeconds(1.2f);
    // The time scale is global, so it is restored before the ASSERT, which can leave the test
    // early and would otherwise freeze time for later tests.
    Time::SetTimeScale(1.0f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 40);
    EXPECT_EQ(ends, 1);
    // Going down, a shown value may repeat but must not rise. The first one is above 90, so the
    // roll starts near 100 and does not jump.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_GT(shown.front(), 90);
    // The component switches itself off at the end, and the next part relies on that.
    EXPECT_FALSE(roll->Enabled());

    // On a disabled component the target shows at once.
    roll->SetLab("7");
    roll->_CurrentNum = 100;
    roll->_MaxNum = 40;
    roll->BeginAnima();
    EXPECT_EQ(roll->GetCurNum(), 40);
    // Text that is not wholly a number counts as 0; the leading 12 is not used.
    roll->SetLab("12x");
    EXPECT_EQ(roll->GetCurNum(), 0);
}

TEST_F(WidgetComponentsTest, RecyclingListBindsTheRightRowsAfterAScroll)
{
    GameObject* view = Panel("rank", container, {0, 0}, {600, 800});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = Rect("content", view, {0, 0}, {600, 0});
    auto* crt = content->GetComponent<RectTransform>();
    // Pivot and anchors at the top edge make the arithmetic simple: row i lies at y = -100 * i,
    // and scrolling down by 350 means an anchored y of +350.
    crt->SetPivot({0.5f, 1.0f});
    crt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    crt->SetAnchoredPosition({0, 0});
    scroll->content = crt;
    GameObject* row = Panel("row", content, {0, 0}, {600, 100});
    int made = 0;
    // Stands in for the real copy and counts the calls. The new object gets no parent here, so
    // placing it under the content is left to the list.
    WidgetServices::instantiate = [&](GameObject& original) {
        ++made;
        GameObject* go = GameObject::Create(original.Name());
        go->AddComponent<RectTransform>()->SetSizeDelta({600, 100});
        return go;
    };
    // Fields set before it wakes, as a template's are.
    view->SetActive(false);
    // Added while the view is inactive, so the component does not wake until the fields below are
    // set.
    auto* list = view->AddComponent<SuperScrollView>();
    list->item = row;
    list->itemHeight = 100;
    list->maxItemCount = 8;
    view->SetActive(true);
    std::map<std::string, int> bound;
    list->callFunc = [&](GameObject* r, int index) { bound[r->Name()] = index; };
    list->SetData(50);
    // Eight rows fill the view of 800, and one more covers the row that is partly visible while
    // scrolling.
    EXPECT_EQ(made, 9);
    EXPECT_EQ(list->itemList.size(), 9u);
    EXPECT_FALSE(row->ActiveSelf());
    // 50 rows of 100 give a height of 5000, although just 9 row objects exist.
    EXPECT_EQ(crt->SizeDelta().y, 5000.0f);
    EXPECT_EQ(list->itemList[8]->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, -800));

    // 350 / 100 rounds down to 3, the first index; the window of 9 rows then ends at 3 + 8 = 11.
    crt->SetAnchoredPosition({0, 350});
    ui.Step();
    EXPECT_EQ(list->firstIndex, 3);
    EXPECT_EQ(list->lastIndex, 11);
    std::vector<int> window;
    // After recycling, the list is still sorted by index, and a row's name and position both
    // follow the index it now shows.
    for (const auto& r : list->itemList) {
        window.push_back(std::stoi(r->Name()));
        EXPECT_EQ(r->GetComponent<RectTransform>()->AnchoredPosition().y, -100.0f * std::stoi(r->Name()));
    }
    EXPECT_EQ(window, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Still 9: scrolling has moved existing rows and created none.
    EXPECT_EQ(made, 9);

    // Scrolling back moves rows from the end of the list to its front: 150 gives first index 1 and
    // last index 9.
    crt->SetAnchoredPosition({0, 150});
    ui.Step();
    EXPECT_EQ(list->firstIndex, 1);
    EXPECT_EQ(list->lastIndex, 9);
    EXPECT_EQ(list->itemList.front()->Name(), "1");

    // New data, fewer rows than the window: exactly its rows show, from the top.
    auto shown = [&] {
        std::vector<std::string> names;
        // Reads the children of the content and not the list's own records, so a leftover row that
        // is still active would show up. The hidden template is skipped.
        for (std::size_t i = 0; i < crt->ChildCount(); ++i) {
            GameObject* child = crt->GetChild(i)->GetGameObject();
            if (child->ActiveSelf()) names.push_back(child->Name());
        }
        return names;
    };
    bound.clear();
    list->SetData(3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(list->itemList.size(), 3u);
    // New data also takes the scroll position back from 150 to 0; with a content height of 300,
    // the old offset would hide the first row.
    EXPECT_EQ(crt->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(crt->SizeDelta().y, 300.0f);
    EXPECT_EQ(list->itemList[2]->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, -200));
    ui.Step();
    EXPECT_EQ(crt->ChildCount(), 4u);  // the row template and the three rows
    EXPECT_EQ(shown(), (std::vector<std::string>{"0", "1", "2"}));
    list->SetData(0);
    ui.Step();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(list->itemList.empty());
}

TEST_F(WidgetComponentsTest, EllipsisSpacingAndGradient)
{
    GameObject* go = Rect("name", container, {0, 0}, {50, 40});
    auto* text = go->AddComponent<Text>();
    text->fontSize = 20;  // two lines of five characters fit
    TextExtension::SetTextWithEllipsis(text, "abcdefghijklmn");
    // Ten characters fit and the ellipsis takes one place, so nine letters remain. Below, a text
    // of exactly ten is left as it is.
    EXPECT_EQ(text->text(), "abcdefghi…");
    TextExtension::SetTextWithEllipsis(text, "abcdefghij");
    EXPECT_EQ(text->text(), "abcdefghij");

    text->setText("ab");
    auto* spacing = go->AddComponent<TextSpacing>();
    spacing->spacing = 3.0f;
    const auto mesh = text->Mesh();
    // Two characters of six vertices each, so index 6 is the first vertex of the second character.
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_FLOAT_EQ(mesh[0].position.x, -25.0f);
    // The line starts at the left edge of the 50 wide rect, -25. The second character follows
    // after one advance of 10 and the extra spacing of 3, at -12.
    EXPECT_FLOAT_EQ(mesh[6].position.x, -25.0f + 10.0f + 3.0f);

    // Two lines of height 20 fill the rect from y = 20 to y = -20 and meet at 0, which gives top,
    // middle and bottom vertices. The middle is half of 255, cut to 127.
    text->setText("a\nb");
    spacing->SetEnabled(false);
    go->AddComponent<FontGradient>();
    const auto shaded = text->Mesh();
    for (const auto& v : shaded) {
        if (v.position.y == 20.0f) {
            EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
        } else if (v.position.y == -20.0f) {
            EXPECT_EQ(v.color, (Color32{0, 0, 0, 255}));
        } else {
            EXPECT_EQ(v.color, (Color32{127, 127, 127, 255}));
        }
    }
}

TEST_F(WidgetComponentsTest, FrameAnimationWaitsThenRestarts)
{
    GameObject* go = Panel("frames", container, {0, 0}, {10, 10});
    auto* anim = go->AddComponent<ImageAnimationEx>();
    // The width differs per frame (20, 21, 22), so the size of the rect also tells which sprite
    // was applied.
    for (int i = 0; i < 3; ++i) anim->SpriteFrames.push_back(std::make_shared<Sprite>("f" + std::to_string(i), glm::vec2(20 + i, 20)));
    anim->FPS = 10.0f;
    anim->AutoPlay = true;
    // Counted in ticks of 0.5 s and not in seconds: 2 ticks make the wait of about 1 s measured
    // below.
    anim->WaitDelay = 2.0f;
    auto* image = go->GetComponent<Image>();
    auto frameName = [&] { return image->sprite ? image->sprite->Name() : std::string("none"); };

    ui.Step();  // Start: playing forward
    ui.StepSeconds(0.25f);  // two frames of 0.1 s passed
    EXPECT_EQ(frameName(), "f2");
    EXPECT_EQ(go->GetComponent<RectTransform>()->SizeDelta(), Vector2(22, 20));
    ui.StepSeconds(0.1f);  // past the last frame: stops and waits
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_TRUE(anim->IsWait);
    // Two ticks of 0.5 s, then frame 0 again, playing forward.
    int frames = 0;
    // The cap of 200 frames makes a wait that does not end fail the test and not hang it. The last
    // frame, f2, stays visible while waiting.
    while (anim->IsWait && frames < 200) {
        EXPECT_EQ(frameName(), "f2");
        ui.Step();
        ++frames;
    }
    EXPECT_NEAR(frames * ui.FrameDelta(), 1.0f, 0.05f);
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_EQ(frameName(), "f0");
}
