/*
 * Follows widgets from JSON template to live object and on to a copy of that object. Component
 * types are registered first, then a template is read, given its atlas and instantiated under the
 * container, and the tests compare fields and references with the JSON. References are written as
 * paths from the template's root and must end up at objects of the new instance. The same rule is
 * checked for copies made by UITools, which start from the live row and not from the template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ScopedLogCapture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RegisterWidgetTypes.h"
#include "ui/widgets/StringItem.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/TweenScale.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

namespace {

// Must match the asset path written in the row's JSON, because the atlas is handed to the template
// under this key.
constexpr const char* kAtlas = "Assets/ResourcesDynamic/GUIAtlas.spriteatlas";

// A shop row: a sounding button whose graphic is its child's image, a label with a string
// key, a tab, a toggle pair in a group, a slider and a grid.
constexpr const char* kRow = R"({
    "name": "ShopItem", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                  "sizeDelta": [600, 100], "anchoredPosition": [10, -20]},
    "components": [{"type": "ButtonEx", "fields": {"targetGraphic": {"ref": "bg", "component": "Image"},
                                                   "interactable": false, "music": 3}},
                   {"type": "TweenScale", "fields": {"m_scaleObj": {"ref": ""}, "m_to": [1.2, 1.2, 1], "m_myEase": 1}}],
    "children": [
        {"name": "bg", "rect": {"sizeDelta": [600, 100]},
         "components": [{"type": "Image", "fields": {"sprite": {"asset": "Assets/ResourcesDynamic/GUIAtlas.spriteatlas", "sub": "icon_no1"},
                                                     "color": [1, 0.5, 0.25, 0.5], "raycastTarget": false,
                                                     "type": 3, "fillAmount": 0.25}},
                        {"type": "Outline", "fields": {"effectDistance": [2, -2], "effectColor": [0, 0, 0]}}]},
        {"name": "lab_name", "rect": {},
         "components": [{"type": "Text", "fields": {"text": "Txt_Shop_Name", "fontSize": 36, "alignment": 4}},
                        {"type": "StringItem", "fields": {"stringKey": "Txt_Shop_Name"}}]},
        {"name": "tab", "rect": {},
         "components": [{"type": "Image"},
                        {"type": "UITabEx", "fields": {"normalObj": {"ref": "tab/normal"}, "pressedObj": {"ref": "tab/pressed"},
                                                       "isDefault": true, "music": 2}}],
         "children": [{"name": "normal", "rect": {}}, {"name": "pressed", "rect": {}, "active": false}]},
        {"name": "toggles", "rect": {}, "components": [{"type": "ToggleGroup"}],
         "children": [
            {"name": "a", "rect": {}, "components": [{"type": "Toggle", "fields": {"isOn": true, "group": {"ref": "toggles"}}}]},
            {"name": "b", "rect": {}, "components": [{"type": "Toggle", "fields": {"isOn": true, "group": {"ref": "toggles"},
                                                                                   "graphic": {"ref": "bg"}}}]}]},
        {"name": "progress", "rect": {}, "components": [{"type": "Slider", "fields": {
            "fillRect": {"ref": "progress/fill"}, "minValue": 10, "maxValue": 20, "wholeNumbers": true, "value": 14.6}}],
         "children": [{"name": "fill", "rect": {}}]},
        {"name": "grid", "rect": {}, "components": [{"type": "GridLayoutGroup", "fields": {
            "cellSize": [120, 80], "spacing": [4, 6], "constraint": 1, "constraintCount": 3,
            "padding": {"left": 5, "top": 7}, "childAlignment": 1}}]}
    ]})";

// Reads the JSON and supplies the atlas by hand, so no asset file is loaded. The sub name
// "icon_no1" picks the second sprite, which shows that the lookup goes by name and not by taking
// the first one.
std::shared_ptr<Template> Read(const std::string& json)
{
    auto t = Template::Read("ShopItem", json, "ShopItem.prefab");
    t->SetReferencedAsset(kAtlas, std::make_shared<SpriteAtlas>(
                                      "GUIAtlas", std::vector<std::shared_ptr<Sprite>>{
                                                      std::make_shared<Sprite>("icon_no0", glm::vec2(10, 10)),
                                                      std::make_shared<Sprite>("icon_no1", glm::vec2(64, 32))}));
    return t;
}

// The path is relative to the given object and has to exist, since the result of Find is used
// without a check.
GameObject* Child(GameObject* go, std::string_view path) { return go->GetTransform()->Find(path)->GetGameObject(); }

}  // namespace

class WidgetTemplateTest : public UiFixture {
protected:
    // Runs before each test, so the types are known when a template is read. With the instantiate
    // hook empty, UITools falls back to its default copy, which is what most checks below depend
    // on.
    WidgetTemplateTest()
    {
        RegisterWidgetTypes();
        WidgetServices::instantiate = nullptr;
    }
};

TEST_F(WidgetTemplateTest, RegistrationIsIdempotentAndCoversEveryWidget)
{
    // The constructor has registered the types once already, so this is the second time.
    RegisterWidgetTypes();
    RegisterUiTypes();
    const auto& r = ComponentRegistry::Instance();
    // These are the names that a template writes under "type", so the lookup goes by the same
    // strings.
    for (const char* name :
         {"RectTransform", "Image", "RawImage", "Text", "Button", "Toggle", "ToggleGroup", "Slider", "Scrollbar", "Dropdown",
          "InputField", "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement",
          "ContentSizeFitter", "Outline", "Shadow", "Mask", "RectMask2D", "CanvasGroup", "GraphicRaycaster", "CanvasRenderer",
          "EventTrigger", "EventSystem", "Canvas", "Animation", "SkeletonAnimation", "AudioSource", "Camera", "ButtonEx",
          "ButtonScaleEx", "CurvedMoveEffect", "EventListenerEx", "FontGradient", "ImageAnimationEx",
          "LoadingPanelController", "LongPressOrClickEventTrigger", "StringItem", "SuperScrollView", "TextSpacing",
          "TweenAlpha", "TweenPosition", "TweenRot", "TweenScale", "TypewriterEffect", "UIArrow", "UIImageAnima",
          "UILabelNumberAnima", "UITabEx", "UIToggleEx"}) {
        EXPECT_NE(r.Find(name), nullptr) << name;
    }
    // A second registration kept one entry per field.
    const auto& fields = r.Find("ButtonEx")->Fields();
    // One field is ButtonEx's own and the other is also used on a plain Button, so both kinds are
    // checked for duplicates.
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "music"; }), 1);
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "targetGraphic"; }), 1);
}

TEST_F(WidgetTemplateTest, TemplateSetsFieldsAndReferencesOfTheInstance)
{
    auto t = Read(kRow);
    GameObject* row = Instantiate(*t, container->GetTransform());
    ASSERT_NE(row, nullptr);
    // The name comes from the JSON, not from the prefab file name, and gets the suffix "(Clone)".
    EXPECT_EQ(row->Name(), "ShopItem(Clone)");

    // An object with a "rect" entry must get a RectTransform in place of a plain transform; the
    // cast gives null otherwise.
    auto* rt = dynamic_cast<RectTransform*>(row->GetTransform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rt->SizeDelta(), Vector2(600, 100));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(10, -20));

    auto* button = row->GetComponent<ButtonEx>();
    ASSERT_NE(button, nullptr);
    Image* bg = Child(row, "bg")->GetComponent<Image>();
    // The reference names an object and a component, so the field receives the Image on "bg" and
    // not the object itself.
    EXPECT_EQ(button->targetGraphic.Get(), bg);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->music, 3);
    EXPECT_EQ(row->GetComponent<Button>(), button);  // a ButtonEx is the row's button

    auto* scale = row->GetComponent<TweenScale>();
    // An empty ref means the template's root. The field holds a transform, so it gets the row's
    // own RectTransform.
    EXPECT_EQ(scale->m_scaleObj.Get(), rt);
    EXPECT_EQ(scale->m_to, Vector3(1.2f, 1.2f, 1.0f));
    // Enums are written as numbers in the JSON: here 1 is Linear, and below, 3 is Filled for the
    // image type and 4 is MiddleCenter for the alignment.
    EXPECT_EQ(scale->m_myEase, Ease::Linear);

    ASSERT_TRUE(bg->sprite);
    EXPECT_EQ(bg->sprite->Name(), "icon_no1");
    EXPECT_EQ(bg->color, (Color{1.0f, 0.5f, 0.25f, 0.5f}));
    EXPECT_FALSE(bg->raycastTarget);
    EXPECT_EQ(bg->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(bg->fillAmount(), 0.25f);
    auto* outline = Child(row, "bg")->GetComponent<Outline>();
    EXPECT_EQ(outline->effectDistance, Vector2(2, -2));
    // The JSON gives three numbers for this colour; the missing alpha becomes 1. The image colour
    // above gives four, and its alpha of 0.5 is kept.
    EXPECT_EQ(outline->effectColor, (Color{0, 0, 0, 1}));

    Text* label = UITools::GetText(row, "lab_name");
    EXPECT_EQ(label->text(), "Txt_Shop_Name");
    EXPECT_EQ(label->fontSize, 36);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(Child(row, "lab_name")->GetComponent<StringItem>()->stringKey, "Txt_Shop_Name");

    auto* tab = Child(row, "tab")->GetComponent<UITabEx>();
    // Paths start at the root of the template even when the component sits deeper, hence
    // "tab/normal" in the JSON and not "normal".
    EXPECT_EQ(tab->normalObj.Get(), Child(row, "tab/normal"));
    EXPECT_EQ(tab->pressedObj.Get(), Child(row, "tab/pressed"));
    EXPECT_TRUE(tab->isDefault);
    EXPECT_EQ(tab->music, 2);

    // Both toggles asked to be on in one group: the later one holds.
    auto* group = Child(row, "toggles")->GetComponent<ToggleGroup>();
    Toggle* a = UITools::GetToggle(row, "toggles/a");
    Toggle* b = UITools::GetToggle(row, "toggles/b");
    // The JSON names just the object "toggles"; the field's type decides which component is taken
    // from it.
    EXPECT_EQ(a->group(), group);
    EXPECT_EQ(b->group(), group);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // No component is named here either: the field takes the graphic found on "bg", which is its
    // Image.
    EXPECT_EQ(b->graphic.Get(), bg);

    Slider* slider = UITools::GetSlider(row, "progress");
    EXPECT_EQ(slider->fillRect.Get(), Child(row, "progress/fill")->GetTransform());
    EXPECT_FLOAT_EQ(slider->minValue(), 10.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 20.0f);
    // 14.6 becomes 15 because wholeNumbers rounds it, and it lies inside the range from 10 to 20.
    // The result needs both the range and the rounding to be in force for the value.
    EXPECT_FLOAT_EQ(slider->value(), 15.0f);

    auto* grid = UITools::GetGridLayoutGroup(row, "grid");
    EXPECT_EQ(grid->cellSize, Vector2(120, 80));
    EXPECT_EQ(grid->spacing, Vector2(4, 6));
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);
    EXPECT_EQ(grid->padding.left, 5);
    EXPECT_EQ(grid->padding.top, 7);
    // Only left and top are given in the JSON; a side that is left out stays 0.
    EXPECT_EQ(grid->padding.right, 0);
    EXPECT_EQ(grid->childAlignment, TextAnchor::UpperCenter);
}

TEST_F(WidgetTemplateTest, BadWidgetValuesAreRejectedWithThePlace)
{
    // One bad field value per case: the component type, its fields as JSON, and a piece of the
    // message that the error must contain.
    struct Case {
        const char* component;
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {"Image", R"({"color": [1, 0]})", "list of 3 to 4 numbers"},
        {"Image", R"({"color": "red"})", "list of 3 to 4 numbers"},
        {"Image", R"({"type": 9})", "from 0 to 3"},
        {"Image", R"({"type": -1})", "from 0 to 3"},
        {"Text", R"({"alignment": 9})", "from 0 to 8"},
        {"Text", R"({"text": 5})", "expected a string"},
        {"FontGradient", R"({"topColor": [256, 0, 0]})", "whole number in range"},
        {"RawImage", R"({"uvRect": [0, 0, 1]})", "list of 4 numbers"},
        {"GridLayoutGroup", R"({"constraintCount": 0})", "at least 1"},
        {"GridLayoutGroup", R"({"padding": {"middle": 3}})", "no side \"middle\""},
        {"GridLayoutGroup", R"({"padding": [1, 2, 3, 4]})", "expected {"},
        {"InputField", R"({"characterLimit": -1})", "cannot be negative"},
        {"Button", R"({"targetGraphic": {"ref": "nowhere"}})", "\"nowhere\" names no object"},
        {"Button", R"({"targetGraphic": {"ref": "", "component": "Button"}})", "does not fit this field"},
        {"Toggle", R"({"group": {"ref": ""}})", "has no such component"},
        {"Slider", R"({"value": "high"})", "expected a number"},
        {"TweenScale", R"({"m_myEase": 100})", "from 0 to"},
        {"ButtonEx", R"({"sound": 1})", "no such field"},
    };
    for (const Case& c : cases) {
        // The doubled braces are literal braces to fmt; the two single pairs take the component
        // name and its fields.
        const std::string json = fmt::format(R"({{"name": "Bad", "rect": {{}}, "components": [{{"type": "{}", "fields": {}}}]}})",
                                             c.component, c.fields);
        // Both reading and instantiating are inside the try, so a case passes whichever of the two
        // rejects the value. ADD_FAILURE records a value that was accepted and lets the remaining
        // cases run.
        try {
            Instantiate(*Read(json), container->GetTransform());
            ADD_FAILURE() << c.component << " " << c.fields << " was taken";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.fields << ": " << e.what();
            // The message must also name the component, so that whoever edits a template can find
            // the place.
            EXPECT_NE(std::string(e.what()).find(c.component), std::string::npos) << e.what();
        }
    }
    // A failed instantiation must leave nothing behind: after all the cases the container has no
    // half-built child.
    EXPECT_EQ(container->GetTransform()->ChildCount(), 0u);
}

TEST_F(WidgetTemplateTest, LiveRowCopiesThroughUIToolsByDefault)
{
    GameObject* list = Rect("list", container, {0, 0}, {600, 600});
    GameObject* row = Instantiate(*Read(kRow), container->GetTransform());
    Image* bg = Child(row, "bg")->GetComponent<Image>();
    // The row is changed after it was created. The copy must show these values, which proves that
    // it is taken from the live object and not from the template again.
    bg->color = Color{0.1f, 0.2f, 0.3f, 1.0f};
    UITools::setLabelText(UITools::GetText(row, "lab_name"), "Gold");
    // Sets the value without running change listeners. 18 is inside the slider's range of 10 to
    // 20, so it is kept as given.
    UITools::GetSlider(row, "progress")->SetValueWithoutNotify(18);
    Toggle* outsideToggle = UITools::GetToggle(row, "toggles/a");
    GameObject* outside = Rect("outside", container, {0, 0}, {10, 10});
    // Points a reference out of the row, to see how a copy treats a target that is not copied with
    // it.
    row->GetComponent<TweenScale>()->m_scaleObj = outside->GetComponent<RectTransform>();

    GameObject* copy = UITools::AddChild(row, list);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the current name, so copying a clone gives it twice.
    EXPECT_EQ(copy->Name(), "ShopItem(Clone)(Clone)");
    EXPECT_EQ(copy->GetTransform()->Parent(), list->GetTransform());
    EXPECT_EQ(dynamic_cast<RectTransform*>(copy->GetTransform())->SizeDelta(), Vector2(600, 100));

    // References inside the row point at the copy's own objects; the one outside stays.
    Image* copyBg = Child(copy, "bg")->GetComponent<Image>();
    EXPECT_NE(copyBg, bg);
    // If references were copied as they are, this button would tint the image of the original row.
    EXPECT_EQ(copy->GetComponent<ButtonEx>()->targetGraphic.Get(), copyBg);
    EXPECT_EQ(copy->GetComponent<ButtonEx>()->music, 3);
    EXPECT_EQ(copy->GetComponent<TweenScale>()->m_scaleObj.Get(), outside->GetComponent<RectTransform>());
    EXPECT_EQ(copyBg->color, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    // The sprite is an asset, so both images share the same one; objects and components are
    // duplicated, assets are not.
    EXPECT_EQ(copyBg->sprite, bg->sprite);
    EXPECT_FLOAT_EQ(copyBg->fillAmount(), 0.25f);
    EXPECT_EQ(UITools::GetText(copy, "lab_name")->text(), "Gold");
    EXPECT_FLOAT_EQ(UITools::GetSlider(copy, "progress")->value(), 18.0f);
    EXPECT_EQ(UITools::GetSlider(copy, "progress")->fillRect.Get(), Child(copy, "progress/fill")->GetTransform());
    auto* copyTab = Child(copy, "tab")->GetComponent<UITabEx>();
    EXPECT_EQ(copyTab->pressedObj.Get(), Child(copy, "tab/pressed"));
    Toggle* copyB = UITools::GetToggle(copy, "toggles/b");
    // The copied toggle belongs to the copied group. If it stayed in the old one, switching the
    // copy would change the original row.
    EXPECT_EQ(copyB->group(), Child(copy, "toggles")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(copyB->isOn());
    // The other direction: making the copy has not pulled the original's toggle out of its group.
    EXPECT_EQ(outsideToggle->group(), Child(row, "toggles")->GetComponent<ToggleGroup>());

    // The pooled helpers reuse copies made the same way.
    std::vector<Ref<GameObject>> pool;
    // The pool starts empty, so this call has to make a new copy, and its references must be its
    // own as well.
    GameObject* pooled = UITools::GetOneCached(&pool, list, row);
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->GetComponent<ButtonEx>()->targetGraphic.Get(), Child(pooled, "bg")->GetComponent<Image>());
}

TEST_F(WidgetTemplateTest, CopyOfAnUnregisteredComponentIsLoggedAndGivesNone)
{
    // A local type that nobody registers, so the default copy has no description of its fields.
    struct Unknown : Component {};
    GameObject* row = Rect("row", container, {0, 0}, {10, 10});
    row->AddComponent<Unknown>();
    ScopedLogCapture log;
    // The whole copy is refused, not just the unknown component; the caller gets null and the log
    // names the object.
    EXPECT_EQ(UITools::newobject(row), nullptr);
    EXPECT_TRUE(log.Contains("copy of \"row\" failed"));

    // An installed copy still comes first.
    int calls = 0;
    // A hook that is set gets the request. It returns null here, and the call count shows that it
    // was asked once.
    WidgetServices::instantiate = [&](GameObject&) {
        ++calls;
        return nullptr;
    };
    EXPECT_EQ(UITools::newobject(row), nullptr);
    EXPECT_EQ(calls, 1);
    // The lambda refers to the local counter and this fixture has no destructor that clears the
    // hook, so it is removed before the test ends.
    WidgetServices::instantiate = nullptr;
}
