/*
 * Builds object trees from JSON templates and from live objects, and checks that the result is
 * complete, correctly wired and awake only where it should be. A fixture registers small component
 * types with their fields, and Instantiate uses that registry to turn JSON names into types and
 * values into members. References are followed into each new tree, while assets stay shared. The
 * components write to a common log from Awake, which lets the tests see both whether and when they
 * woke. Templates with errors must throw AssetError and leave the scene as it was.
 */
#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Sprite.h"

using namespace engine;

namespace {

// Components are created by the registry and cannot be handed the fixture, so they reach its log
// through this pointer. It is null outside a test, and each Awake has to check it.
std::vector<std::string>* gAwakeLog = nullptr;

// The plain component of the tests. Its defaults matter: a field the template leaves out must keep
// them.
struct Label : Component {
    std::string text;
    int size = 0;
    Vector4 color{1, 1, 1, 1};
    void Awake() override
    {
        if (gAwakeLog) {
            // The entry holds the object's name and text as they are at the moment of waking, so a
            // name or field set too late would show up as a different string.
            gAwakeLog->push_back("Label " + GetGameObject()->Name() + " " + text);
        }
    }
};

// Templates give the mode as a number, so these values are part of the format the test uses: 2 has
// to arrive as Blink.
enum class Mode { Off = 0, On = 1, Blink = 2 };

// Carries one field of each kind the loader must handle: references to an object, a component and
// a transform, a list of references, two asset types, plain values, an enum and a list of vectors.
struct Panel : Component {
    Ref<GameObject> anchor;
    Ref<Label> title;
    Ref<Transform> body;
    // Holds references to the base type, so a FancyLabel fits in as well as a Label.
    std::vector<Ref<Label>> items;
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<AudioClip> clip;
    float alpha = 0;
    bool modal = false;
    Mode mode = Mode::Off;
    std::vector<Vector3> points;
    void Awake() override
    {
        // Every field is set before Awake, references included.
        if (gAwakeLog) {
            // Following the title here is the real check of order: if references were bound after
            // Awake, the log would read "<no title>" instead of the label's text.
            gAwakeLog->push_back("Panel " + (title ? title->text : std::string("<no title>")));
        }
    }
};

// Adds one field to Label and inherits its Awake, so it also logs as "Label".
struct FancyLabel : Label {
    bool glow = false;
};

// Stands in for the rect transform that a template's "rect" block asks for. The defaults differ
// from the values in the template below, so a block that was ignored would be noticed.
struct TestRect : Transform {
    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100, 100}, anchoredPosition{0};
};

// Registered in SetUp under "OnlyForTemplates", a name unlike the type's own, and with no fields.
struct Unregistered : Component {};

class TemplateInstanceTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with its own registry and an empty log.
    void SetUp() override
    {
        gAwakeLog = &awake;
        registry.Register<Label>("Label").Field("text", &Label::text).Field("size", &Label::size).Field("color", &Label::color);
        // Label has to be registered before this line, because Inherit takes over the fields of a
        // base the registry already knows.
        registry.Register<FancyLabel>("FancyLabel").Inherit<Label>().Field("glow", &FancyLabel::glow);
        registry.Register<Panel>("Panel")
            .Field("anchor", &Panel::anchor)
            .Field("title", &Panel::title)
            .Field("body", &Panel::body)
            .Field("items", &Panel::items)
            .Field("icon", &Panel::icon)
            .Field("clip", &Panel::clip)
            .Field("alpha", &Panel::alpha)
            .Field("modal", &Panel::modal)
            .Field("mode", &Panel::mode)
            .Field("points", &Panel::points);
        // The name is what counts: objects with a "rect" block get the type registered as
        // "RectTransform", here TestRect.
        registry.Register<TestRect>("RectTransform")
            .Field("anchorMin", &TestRect::anchorMin)
            .Field("anchorMax", &TestRect::anchorMax)
            .Field("pivot", &TestRect::pivot)
            .Field("sizeDelta", &TestRect::sizeDelta)
            .Field("anchoredPosition", &TestRect::anchoredPosition);
        registry.Register<Unregistered>("OnlyForTemplates");
    }
    // Cleared before the fixture's members are destroyed. The log is declared last and so goes
    // first, and a component waking after that would otherwise write to a dead vector.
    void TearDown() override { gAwakeLog = nullptr; }

    // Returns a fresh template that covers nesting, all field kinds, an inactive child and
    // references in both short and full form.
    std::shared_ptr<Template> Confirm()
    {
        // Reference paths start below the root, so "Anchor/Body/item0" does not repeat
        // "UIConfirm". The Panel sits on the root and points at children that appear later in the
        // text, which means references can be resolved only once the whole tree exists.
        auto t = Template::Read("UIConfirm", R"({
            "name": "UIConfirm", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Panel", "fields": {
                "anchor": {"ref": "Anchor"},
                "title": {"ref": "Anchor/lab_title", "component": "Label"},
                "body": {"ref": "Anchor/Body"},
                "items": [{"ref": "Anchor/Body/item0"}, {"ref": "Anchor/Body/item1", "component": "FancyLabel"}, null],
                "icon": {"asset": "Assets/GUIAtlas.spriteatlas", "sub": "icon_no1"},
                "clip": {"asset": "Assets/Sound/click.ogg"},
                "alpha": 0.5, "modal": true, "mode": 2, "points": [[1, 2, 3], [4, 5, 6]]}}],
            "children": [{"name": "Anchor", "transform": {"position": [0, 10, 0]}, "children": [
                {"name": "lab_title", "components": [{"type": "Label", "fields": {"text": "Txt_Confirm", "size": 36,
                                                                                 "color": [1, 0, 0]}}]},
                {"name": "Body", "children": [
                    {"name": "item0", "components": [{"type": "Label", "fields": {"text": "a"}}]},
                    {"name": "item1", "active": false, "components": [{"type": "FancyLabel", "fields": {"text": "b", "glow": true}}]}
                ]}
            ]}]
        })", "UIConfirm");
        // The template only names its assets; the objects have to be attached under the same path
        // before Instantiate, or the field fails with "is not there". The "sub" name then picks a
        // sprite within the atlas.
        t->SetReferencedAsset("Assets/GUIAtlas.spriteatlas",
                              std::make_shared<SpriteAtlas>("GUIAtlas", std::vector<std::shared_ptr<Sprite>>{
                                                                            std::make_shared<Sprite>("icon_no1", Vector2(72, 84))}));
        t->SetReferencedAsset("Assets/Sound/click.ogg", std::make_shared<AudioClip>("click", 0.2f));
        return t;
    }

    // Declared first and therefore destroyed last, after the registry and the log.
    TestDriver driver;
    ComponentRegistry registry;
    std::vector<std::string> awake;
};

TEST_F(TemplateInstanceTest, NestedTemplateInstantiatesWithReferencesIntoTheClone)
{
    const auto t = Confirm();
    GameObject* container = GameObject::Create("PanelContainer");
    // Two instances of one template under one parent make any sharing between them visible.
    GameObject* a = Instantiate(*t, container->GetTransform(), false, registry);
    GameObject* b = Instantiate(*t, container->GetTransform(), false, registry);

    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Name(), "UIConfirm(Clone)");
    EXPECT_EQ(a->GetTransform()->Parent(), container->GetTransform());
    EXPECT_TRUE(a->ActiveInHierarchy());

    auto* panel = a->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    Transform* anchor = a->GetTransform()->Find("Anchor");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(panel->anchor.Get(), anchor->GetGameObject());
    // Compared by address with the label found by walking the tree, which shows that the reference
    // leads to this very component and not to an equal copy.
    EXPECT_EQ(panel->title.Get(), a->GetTransform()->Find("Anchor/lab_title")->GetGameObject()->GetComponent<Label>());
    EXPECT_EQ(panel->body.Get(), a->GetTransform()->Find("Anchor/Body"));
    ASSERT_EQ(panel->items.size(), 3u);
    // This entry gave no component name, so the label was found from the type of the field.
    EXPECT_EQ(panel->items[0]->GetGameObject(), a->GetTransform()->Find("Anchor/Body/item0")->GetGameObject());
    EXPECT_TRUE(dynamic_cast<FancyLabel*>(panel->items[1].Get()));
    // A null in the list keeps its place as an empty reference, which is why the size is 3 and not
    // 2.
    EXPECT_FALSE(panel->items[2]);
    // The second instance's references point into the second instance only.
    auto* panelB = b->GetComponent<Panel>();
    EXPECT_EQ(panelB->anchor.Get(), b->GetTransform()->Find("Anchor")->GetGameObject());
    EXPECT_NE(panelB->title.Get(), panel->title.Get());

    EXPECT_EQ(panel->icon->Name(), "icon_no1");
    EXPECT_EQ(panel->icon->Size(), Vector2(72, 84));
    EXPECT_EQ(panel->clip->Length(), 0.2f);
    EXPECT_EQ(panel->alpha, 0.5f);
    EXPECT_TRUE(panel->modal);
    EXPECT_EQ(panel->mode, Mode::Blink);
    EXPECT_EQ(panel->points, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(panel->title->size, 36);
    // The template gives three numbers, [1, 0, 0]; the fourth component keeps its default of 1.
    EXPECT_EQ(panel->title->color, Vector4(1, 0, 0, 1));
    EXPECT_TRUE(static_cast<FancyLabel*>(panel->items[1].Get())->glow);
    EXPECT_EQ(anchor->LocalPosition(), Vector3(0, 10, 0));

    // The transform itself must be of the registered type, since "rect" replaces the plain
    // transform instead of adding a component.
    auto* rect = dynamic_cast<TestRect*>(a->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax, Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta, Vector2(0, 0));

    // Awake ran with the fields set, and not on the inactive child.
    EXPECT_EQ(std::count(awake.begin(), awake.end(), "Panel Txt_Confirm"), 2);
    // Each active component logs once per instance, hence the counts of 2 around this line, while
    // item1 is inactive and must not have logged at all.
    EXPECT_EQ(std::count(awake.begin(), awake.end(), "Label item1 b"), 0);
    EXPECT_EQ(std::count(awake.begin(), awake.end(), "Label item0 a"), 2);
    EXPECT_FALSE(a->GetTransform()->Find("Anchor/Body/item1")->GetGameObject()->ActiveSelf());
}

TEST_F(TemplateInstanceTest, InactiveTemplateRootWakesNothing)
{
    const auto t = Template::Read("Hidden", R"({"name": "Hidden", "active": false,
        "components": [{"type": "Label", "fields": {"text": "x"}}]})", "Hidden");
    // With a null parent the object becomes a root of the scene.
    GameObject* go = Instantiate(*t, nullptr, false, registry);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_TRUE(awake.empty());
    // Waking is postponed, not skipped: the first activation runs Awake, with the text from the
    // template already in place.
    go->SetActive(true);
    EXPECT_EQ(awake, std::vector<std::string>{"Label Hidden(Clone) x"});
}

// Every case must fail with a message that points at the cause, and must leave neither objects nor
// woken components.
TEST_F(TemplateInstanceTest, FaultyTemplatesLeaveNothingBehind)
{
    // errorPart is only a fragment of the message, so the wording around it may change freely.
    struct Case {
        const char* json;
        const char* errorPart;
    };
    // Some rows differ only in how a value misses its type: "big" is no number, while 3000000000
    // is a whole number but exceeds the 2147483647 that a 32-bit int can hold. An empty "ref"
    // means the root itself, so the title rows fail over the component and not the path. The last
    // row checks that the message names the child object, the component and the field.
    const Case cases[] = {
        {R"({"name": "r", "components": [{"type": "Nope"}]})", "unknown component type \"Nope\""},
        {R"({"name": "r", "components": [{"type": "Label", "fields": {"txt": "a"}}]})", "has no such field"},
        {R"({"name": "r", "components": [{"type": "Label", "fields": {"size": "big"}}]})", "field \"size\": expected a whole number"},
        {R"({"name": "r", "components": [{"type": "Label", "fields": {"size": 3000000000}}]})", "in range"},
        {R"({"name": "r", "components": [{"type": "Label", "fields": {"text": 5}}]})", "expected a string"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"title": {"ref": ""}}}]})", "has no such component"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"title": {"ref": "", "component": "Panel"}}}]})",
         "does not fit this field"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"title": {"ref": "", "component": "Gizmo"}}}]})",
         "unknown component type \"Gizmo\""},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"anchor": {"ref": "", "component": "Panel"}}}]})",
         "cannot name a component"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"anchor": "r"}}]})", "expected {\"ref\": path}"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"icon": {"asset": "Assets/Unknown"}}}]})", "is not there"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"items": {"ref": ""}}}]})", "expected a list"},
        {R"({"name": "r", "components": [{"type": "Panel", "fields": {"modal": 1}}]})", "expected true or false"},
        {R"({"name": "r", "children": [{"name": "c", "components": [{"type": "Label", "fields": {"size": -1.5}}]}]})",
         "object \"c\" component Label field \"size\""},
    };
    for (const auto& c : cases) {
        const auto t = Template::Read("Bad", c.json, "Bad");
        // Counted anew for each case, so that a leftover object is blamed on the template that
        // caused it.
        const auto roots = driver.GetScene().GetRootGameObjects().size();
        try {
            Instantiate(*t, nullptr, false, registry);
            // Reached only if Instantiate did not throw; ADD_FAILURE records this and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.errorPart), std::string::npos) << c.json << " -> " << e.what();
        }
        EXPECT_EQ(driver.GetScene().GetRootGameObjects().size(), roots) << c.json;
        // Nothing may wake before the whole tree has been built and checked, since an Awake cannot
        // be undone when a later field fails.
        EXPECT_TRUE(awake.empty()) << c.json;
    }
    // A sub-asset the atlas lacks.
    const auto t = Template::Read("Bad", R"({"name": "r", "components": [{"type": "Panel", "fields":
        {"icon": {"asset": "Assets/GUIAtlas.spriteatlas", "sub": "missing"}}}]})", "Bad");
    // The atlas is present but empty, so the lookup gets past the asset and fails at the sprite's
    // name.
    t->SetReferencedAsset("Assets/GUIAtlas.spriteatlas", std::make_shared<SpriteAtlas>("GUIAtlas", std::vector<std::shared_ptr<Sprite>>{}));
    EXPECT_THROW(Instantiate(*t, nullptr, false, registry), AssetError);
    // A rect object needs a registered rect transform.
    ComponentRegistry bare;
    // Even an empty "rect" block asks for a rect transform, and this registry has no type under
    // that name.
    const auto rect = Template::Read("R", R"({"name": "R", "rect": {}})", "R");
    EXPECT_THROW(Instantiate(*rect, nullptr, false, bare), AssetError);
}

TEST_F(TemplateInstanceTest, CopyOfALiveObjectRemapsInnerReferences)
{
    const auto t = Confirm();
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideLabel = outside->AddComponent<Label>();
    GameObject* original = Instantiate(*t, nullptr, false, registry);
    auto* panel = original->GetComponent<Panel>();
    // A fourth entry that points outside the tree about to be copied, to contrast with the three
    // that came from the template.
    panel->items.push_back(Ref<Label>(outsideLabel));
    // Changed after instantiation, so the copy can have this text only if it was read from the
    // live object and not from the template.
    panel->title->text = "changed at run time";
    // Drops what the original and the outside label logged, leaving only the entries the copy
    // makes.
    awake.clear();

    GameObject* copy = Instantiate(*original, outside->GetTransform(), false, registry);
    // The suffix is added to the source's current name, which already ends in "(Clone)".
    EXPECT_EQ(copy->Name(), "UIConfirm(Clone)(Clone)");
    EXPECT_EQ(copy->GetTransform()->Parent(), outside->GetTransform());
    auto* cp = copy->GetComponent<Panel>();
    ASSERT_NE(cp, nullptr);
    // References into the copied tree must move to the matching object of the copy; otherwise the
    // copy's panel would steer the original.
    EXPECT_EQ(cp->anchor.Get(), copy->GetTransform()->Find("Anchor")->GetGameObject());
    EXPECT_EQ(cp->title->text, "changed at run time");
    EXPECT_NE(cp->title.Get(), panel->title.Get());
    ASSERT_EQ(cp->items.size(), 4u);
    EXPECT_EQ(cp->items[0]->GetGameObject(), copy->GetTransform()->Find("Anchor/Body/item0")->GetGameObject());
    EXPECT_EQ(cp->items[3].Get(), outsideLabel);  // outside the copied tree: kept
    EXPECT_EQ(cp->icon, panel->icon);             // assets are shared
    EXPECT_TRUE(dynamic_cast<TestRect*>(copy->GetTransform()));
    EXPECT_EQ(copy->GetTransform()->Find("Anchor")->LocalPosition(), Vector3(0, 10, 0));
    EXPECT_FALSE(copy->GetTransform()->Find("Anchor/Body/item1")->GetGameObject()->ActiveSelf());
    // The new text in the entry shows that both the fields and the remapped title were in place
    // before the copy woke.
    EXPECT_EQ(std::count(awake.begin(), awake.end(), "Panel changed at run time"), 1);

    GameObject* odd = GameObject::Create("Odd");
    // A type local to this test that no registry knows, so there is no field list to copy it by.
    struct Private : Component {};
    odd->AddComponent<Private>();
    // Taken after "Odd" was created, so the source object is part of the count and only a
    // half-made copy would change it.
    const auto roots = driver.GetScene().GetRootGameObjects().size();
    EXPECT_THROW(Instantiate(*odd, nullptr, false, registry), AssetError);
    EXPECT_EQ(driver.GetScene().GetRootGameObjects().size(), roots);
}

TEST_F(TemplateInstanceTest, RegistryKeepsOneTypePerName)
{
    // Registering the same type under the same name again returns the existing entry, and its
    // three fields are not doubled.
    auto& again = registry.Register<Label>("Label");
    EXPECT_EQ(&again, registry.Find("Label"));
    EXPECT_EQ(again.Fields().size(), 3u);
    // The name is taken by another type. Replacing it silently would change what existing
    // templates create.
    EXPECT_THROW(registry.Register<Panel>("Label"), AssetError);
    // Three fields from Label plus its own "glow".
    EXPECT_EQ(registry.FindByType(typeid(FancyLabel))->Fields().size(), 4u);
    // An unknown name gives null here; turning that into an error is left to the caller.
    EXPECT_EQ(registry.Find("Nothing"), nullptr);
    struct Orphan : Label {};
    ComponentRegistry bare;
    // The base has to be in the same registry: Label is known to the fixture's registry but not to
    // this empty one.
    EXPECT_THROW(bare.Register<Orphan>("Orphan").Inherit<Label>(), AssetError);
}

}  // namespace
