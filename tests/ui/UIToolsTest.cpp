/*
 * Runs the UITools helpers against live UI objects and reads the results back from the objects,
 * labels and events they changed. UiFixture supplies a 2208 x 1242 container, and UIToolsTest puts
 * CopyRow into the WidgetServices hook so that pooled rows can be made from a template. Steps
 * within a test build on each other: a pool, label, rect or call counter carries its state into
 * later expectations, so moving a step can change the numbers after it. Several tests also pass
 * null objects, which must be ignored or give a null or zero result.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/config/MoneyNumData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

namespace {

// Copies a row template the way the content layer's copy does, as far as these tests look.
GameObject* CopyRow(GameObject& original)
{
    GameObject* go = GameObject::Create(original.Name());
    auto* rt = go->AddComponent<RectTransform>();
    // A template with a plain transform has no size to hand on, so the copy then keeps the default
    // size.
    if (auto* src = dynamic_cast<RectTransform*>(original.GetTransform())) rt->SetSizeDelta(src->SizeDelta());
    // Only the presence of a Text is carried over, not its string or font size.
    if (original.GetComponent<Text>()) go->AddComponent<Text>();
    go->SetActive(original.ActiveSelf());
    return go;
}

// Stands for a config record with X, Y and Z members, the form SetTransformPosition accepts
// besides an int array.
struct Vec3Record {
    float X, Y, Z;
};

}  // namespace

// The hook is static and outlives each test object, so the destructor clears it to keep CopyRow
// from staying installed for other tests.
class UIToolsTest : public UiFixture {
protected:
    UIToolsTest() { WidgetServices::instantiate = CopyRow; }
    ~UIToolsTest() override { WidgetServices::instantiate = nullptr; }
};

TEST_F(UIToolsTest, PooledChildrenAreReusedInOrder)
{
    GameObject* list = Rect("list", container, {0, 0}, {500, 500});
    GameObject* row = Rect("row", container, {300, 300}, {100, 40});
    // The template gets a scale and a rotation of its own because a row handed out must sit in the
    // list at zero position, unit scale and no rotation.
    row->GetTransform()->SetLocalScale({2, 2, 2});
    row->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    std::vector<Ref<GameObject>> pool;

    GameObject* a = UITools::GetOneCached(&pool, list, row);
    // The first row is still active and so counts as taken, which forces a second copy.
    GameObject* b = UITools::GetOneCached(&pool, list, row);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->GetTransform()->Parent(), list->GetTransform());
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(b->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->GetTransform()->LocalEulerAngles(), Vector3(0, 0, 0));
    EXPECT_TRUE(b->ActiveSelf());

    UITools::SetCachedItemHide(&pool);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // Hidden rows are free again and are searched from the front, so a comes back before b and the
    // pool does not grow.
    EXPECT_EQ(UITools::GetOneCached(&pool, list, row), a);
    EXPECT_EQ(UITools::GetOneCached(&pool, list, row), b);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_NE(UITools::GetOneCachedEx(&pool, list, row), nullptr);  // always a new row
    EXPECT_EQ(pool.size(), 3u);

    // Destroyed rows are skipped; nothing free and no template: none, nothing changes.
    UITools::SetCachedItemHide(&pool);
    DestroyImmediate(a);
    EXPECT_EQ(UITools::GetOneCached(&pool, list, row), b);
    // Takes the third row, the last free one, so that the next call has nothing to reuse and no
    // template to copy.
    UITools::GetOneCached(&pool, list, row);
    EXPECT_EQ(UITools::GetOneCached(&pool, list, nullptr), nullptr);
    EXPECT_EQ(UITools::GetOneCached(&pool, nullptr, row), nullptr);
    // The destroyed row's slot stays in the pool, so the size remains 3 with two living rows.
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(UITools::GetOneCached(nullptr, list, row), nullptr);
    UITools::SetCachedItemHide(nullptr);
}

TEST_F(UIToolsTest, BindingAgainLeavesOneHandler)
{
    auto* button = Panel("b", container, {0, 0}, {100, 100})->AddComponent<Button>();
    int first = 0, second = 0;
    // Each bind first removes the listeners already there. Panels that bind again whenever they
    // open therefore do not run a handler twice.
    UITools::onAddClick(button, [&] { ++first; });
    UITools::onAddClick(button, [&] { ++second; });
    UITools::onAddClick(button, nullptr);  // no handler: nothing bound, the last one stays
    UITools::onAddClick(nullptr, [&] { ++first; });
    button->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);

    auto* slider = Panel("s", container, {0, 0}, {100, 100})->AddComponent<Slider>();
    float got = -1;
    UITools::onSliderChaneged(slider, [&](float) { got = 0; });
    UITools::onSliderChaneged(slider, [&](float v) { got = v; });
    // Setting the value from code raises the change event too, and the 0.5 can only come from the
    // second handler.
    UITools::setSlider(slider, 0.5f);
    EXPECT_EQ(got, 0.5f);
    EXPECT_EQ(slider->onValueChanged.GetListenerCount(), 1u);

    auto* toggle = Panel("t", container, {0, 0}, {100, 100})->AddComponent<Toggle>();
    int calls = 0;
    UITools::onAddToggleOnclick(toggle, [&](bool) { ++calls; });
    UITools::onAddToggleOnclick(toggle, [&](bool) { ++calls; });
    UITools::SetToggle(toggle, false);
    EXPECT_EQ(calls, 1);

    auto* input = Panel("i", container, {0, 0}, {100, 100})->AddComponent<InputField>();
    UITools::onInputChanged(input, [&](const std::string&) { ++calls; });
    // Unlike onAddClick, a null handler here still removes the old one. The counter therefore
    // stays at the 1 left by the toggle when the text is set below.
    UITools::onInputChanged(input, nullptr);  // clears, binds nothing
    UITools::SetInputDafault(input, "abc");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input->text(), "abc");
}

TEST_F(UIToolsTest, ColourStringsAndLabels)
{
    EXPECT_EQ(UITools::GetColorStr("gold", "FFCC00"), "<color=#FFCC00>gold</color>");
    // Empty text stays empty and gets no tag pair around it.
    EXPECT_EQ(UITools::GetColorStr("", "FFCC00"), "");
    EXPECT_EQ(UITools::GetColorRedStr("5"), "<color=#C7210B>5</color>");
    EXPECT_EQ(UITools::GetColorRedStr(""), "");

    auto* label = Rect("label", container, {0, 0}, {300, 50})->AddComponent<Text>();
    // The label reads need/have. When have is below need it turns red whatever colour is passed;
    // otherwise the given colour is used, or no tag if that is empty. Equal amounts count as
    // enough, as the 10/10 row shows.
    struct Case {
        int64_t need, have;
        const char* color;
        const char* expected;
    } cases[] = {
        {10, 3, "", "<color=#C7210B>10/3</color>"},
        {10, 3, "00FF00", "<color=#C7210B>10/3</color>"},
        {10, 12, "", "10/12"},
        {10, 12, "00FF00", "<color=#00FF00>10/12</color>"},
        {10, 10, "", "10/10"},
    };
    for (const Case& c : cases) {
        UITools::SetConstLabel(label, c.need, c.have, c.color);
        EXPECT_EQ(label->text(), c.expected);
    }

    UITools::setLabelText(label, "hi", 30, true);
    EXPECT_EQ(label->text(), "<b>hi</b>");
    EXPECT_EQ(label->fontSize, 30);
    // Without a size argument the font size of 30 from the call before is kept.
    UITools::setLabelText(label, 42);
    EXPECT_EQ(label->text(), "42");
    EXPECT_EQ(label->fontSize, 30);
    // This overload writes the colour as a bracketed prefix, not as a color tag.
    UITools::setLabelText(label, std::string("x"), std::string("ff0000"));
    EXPECT_EQ(label->text(), "[ff0000]x");
    UITools::setLabelText(nullptr, "ignored");

    MoneyNumData reward(10001, 250);
    UITools::setRewardObj(&reward, nullptr, label, "x");
    EXPECT_EQ(label->text(), "x250");
    // A null reward leaves the label showing its previous text.
    UITools::setRewardObj(static_cast<const MoneyNumData*>(nullptr), nullptr, label);
    EXPECT_EQ(label->text(), "x250");

    // Channels are given as bytes and stored as fractions: 51 / 255 = 0.2. SetTextAph uses the
    // same scale and changes alpha alone.
    UITools::SetColor(label, 255, 0, 51);
    EXPECT_EQ(label->color, (Color{1.0f, 0.0f, 0.2f, 1.0f}));
    UITools::SetTextAph(label, 51);
    EXPECT_FLOAT_EQ(label->color.a, 0.2f);
    EXPECT_FLOAT_EQ(label->color.r, 1.0f);
}

TEST_F(UIToolsTest, Sizes)
{
    GameObject* box = Rect("box", container, {0, 0}, {120.7f, 80.2f});
    auto* rt = box->GetComponent<RectTransform>();
    // getWidth cuts the fraction off, 120.7 to 120, while the real sizes round up: 120.7 to 121
    // and 80.2 to 81.
    EXPECT_EQ(UITools::getWidth(rt), 120);
    EXPECT_EQ(UITools::getRealWidth(rt), 121);
    EXPECT_EQ(UITools::getRealHeight(rt), 81);
    // The sign of a size is dropped, so -300 sets 300, and the height is left alone.
    UITools::setWidth(rt, -300);
    EXPECT_EQ(rt->SizeDelta(), Vector2(300.0f, 80.2f));
    UITools::setWidthHeight(rt, 10, -20);
    EXPECT_EQ(rt->SizeDelta(), Vector2(10.0f, 20.0f));
    // Stretched anchors: the laid-out width is the parent's plus the size delta.
    rt->SetAnchors({0, 0}, {1, 1});
    // getWidth reads the size delta of 100, while getRealWidth reads the laid-out rect: 2208 + 100
    // = 2308.
    UITools::setWidth(rt, 100);
    EXPECT_EQ(UITools::getWidth(rt), 100);
    EXPECT_EQ(UITools::getRealWidth(rt), 2308);
    EXPECT_EQ(UITools::getWidth(nullptr), 0);
    EXPECT_EQ(UITools::getRealHeight(nullptr), 0);

    auto* label = box->AddComponent<Text>();
    label->fontSize = 20;
    label->setText("abcdefghij");  // ten Latin characters of 10 units
    EXPECT_EQ(UITools::getLabelWidth(label), 100);
    EXPECT_EQ(UITools::getLabeHeight(rt), 20);  // one line: the stretched rect is 2308 wide
    // With both anchors at one point the size delta is the whole width again, so 50 becomes the
    // width at which the text wraps.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    UITools::setWidth(rt, 50);
    EXPECT_EQ(UITools::getLabeHeight(rt), 40);  // wrapped at five characters a line
    EXPECT_EQ(UITools::getLabelWidth(nullptr), 0);
}

TEST_F(UIToolsTest, ScreenPositionsAndRandomBounds)
{
    // Input is an offset from the screen centre in 2208 x 1242 units, scaled to the current
    // resolution. At 1104 x 621 the factor is 0.5, so x = 552 gives 552 + 276 = 828 and y = 0
    // gives 310.5.
    struct Case {
        int w, h;
        std::vector<int> xy;
        Vector3 expected;
    } cases[] = {
        {2208, 1242, {0, 0}, {1104, 621, 0}},
        {2208, 1242, {-1104, -621}, {0, 0, 0}},
        {2208, 1242, {1104, 621}, {2208, 1242, 0}},
        {1104, 621, {552, 0}, {828, 310.5f, 0}},
        {2208, 1242, {}, {1104, 621, 0}},  // a short array reads as the centre
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(UITools::GetNewScreenPos(c.xy), c.expected);
    }
    // The resolution is global, and the marker check below needs the screen to match the
    // container's size again.
    Screen::SetResolution(2208, 1242);

    // A marker object's position in a rect's local space (the rect centred on the screen).
    GameObject* marker = Rect("marker", container, {100, -50}, {10, 10});
    // Brings the layout up to date before the marker's position is read.
    Canvas::ForceUpdateCanvases();
    const Vector2 local = UITools::CurrMousePosition(marker, container->GetComponent<RectTransform>());
    EXPECT_NEAR(local.x, 100.0f, 1e-3f);
    EXPECT_NEAR(local.y, -50.0f, 1e-3f);
    EXPECT_EQ(UITools::CurrMousePosition(nullptr, container->GetComponent<RectTransform>()), Vector2(0, 0));

    // The int form leaves out its upper bound, so 10 to 15 makes six values, and 2000 draws are
    // enough to expect all of them. The float form may return its upper bound.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = UITools::Random(10, 16);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 16);
        seen.insert(v);
        const float f = UITools::Random(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(UIToolsTest, BothParentHelpers)
{
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* item = GameObject::Create("item");
    item->GetTransform()->SetLocalPosition({14, 4, 0});

    // Keeping the world pose: the local position changes to stay in place.
    UITools::setTransParent(item, parent);
    EXPECT_EQ(item->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3(2, 2, 0));
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(14, 4, 0));

    // Keeping the local values (and with isReset a zero local position).
    GameObject* other = GameObject::Create("other");
    other->GetTransform()->SetLocalPosition({3, 3, 3});
    UITools::setTransParent(other, parent, false);
    EXPECT_EQ(other->GetTransform()->LocalPosition(), Vector3(3, 3, 3));
    UITools::setTransParent(other, item, true);
    EXPECT_EQ(other->GetTransform()->LocalPosition(), Vector3(0, 0, 0));

    // The component form keeps the world pose, then resets the local position by default.
    GameObject* third = GameObject::Create("third");
    third->GetTransform()->SetLocalScale({1, 1, 1});
    // Keeping the world scale of 1 under a parent scaled by 2 leaves a local scale of 0.5; the
    // reset touches the position only.
    UITools::setTransParent(third->GetTransform(), parent->GetTransform());
    EXPECT_EQ(third->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(third->GetTransform()->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    // With either side null nothing moves, so third stays under the parent it already has.
    UITools::setTransParent(nullptr, parent);
    UITools::setTransParent(third, nullptr);
    EXPECT_EQ(third->GetTransform()->Parent(), parent->GetTransform());

    UITools::SetTransformPosition(item, Vec3Record{1, 2, 3});
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    UITools::SetTransformPosition(item, std::vector<int>{4, 5});  // too short: nothing
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    UITools::setDepth(item->GetTransform(), 0);
    EXPECT_EQ(item->GetTransform()->GetSiblingIndex(), 0);
}

TEST_F(UIToolsTest, PrefixedSettings)
{
    TempDataFolder dir;
    EXPECT_EQ(UITools::GetKey("a"), "_a");
    EXPECT_FALSE(UITools::HasKey("a"));
    EXPECT_EQ(UITools::GetInt("a"), 0);
    UITools::SetInt("a", 7);
    // Reading the shared store directly shows that the value lies under the prefixed key, so code
    // that bypasses UITools must add the underscore itself.
    EXPECT_EQ(StoredSettings::Default().GetInt("_a"), 7);
    UITools::SetString("a", "seven");  // replaces the int
    EXPECT_EQ(UITools::GetString("a"), "seven");
    UITools::RemoveData("a");
    EXPECT_FALSE(UITools::HasKey("a"));
}
