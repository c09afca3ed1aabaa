/*
 * Feeds small JSON texts held in memory to the parsers of the asset layer and checks the objects
 * or errors that come back, with no content folder and no frames to step. The catalog maps keys to
 * locations, ReadAsset turns one text into a simple asset, Template::Read builds an object tree,
 * and AssetBundle holds several such assets in one text. The tests share no state. The tables of
 * bad input pair a text with a fragment of the expected AssetError message, so rewording a message
 * in a parser can fail a row here.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

using namespace engine;

namespace {

// Locate accepts a key or a label and returns a list, while Find takes a key and returns a single
// location or null. The data.json key appears twice with different files, which lets the checks
// below tell the two entries apart.
TEST(AssetCatalogTest, ReadsEntriesAndFindsThemByKeyAndLabel)
{
    const auto catalog = AssetCatalog::Parse(R"({"entries": [
        {"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "Conf/data.json", "kind": "text", "labels": ["LoadOnStart"]},
        {"key": "Assets/ResourcesDynamic/Panels/UIConfirm.prefab", "file": "Panels/UIConfirm.prefab", "kind": "prefab",
         "labels": ["LoadOnStart", "PanelPrefab"]},
        {"key": "Remote", "file": "https://cdn.example/x.bundle", "kind": "bundle", "provider": "MemoryAssetBundleProvider"},
        {"key": "Assets/Remote/Car.prefab", "file": "Car", "kind": "prefab", "provider": "MemoryAssetInBundleProvider",
         "dependencies": ["Remote"]},
        {"key": "Assets/ResourcesDynamic/Conf/data.json", "file": "Conf/other.json", "kind": "text", "labels": ["LoadOnStart"]}
    ]})");
    ASSERT_EQ(catalog.Locations().size(), 5u);
    // Entries one, two and five carry the label. The repeated key counts again, so the answer is 3
    // and not 2.
    EXPECT_EQ(catalog.Locate("LoadOnStart").size(), 3u);
    // The kind narrows the label match: two of the three labelled entries are text and one is a
    // prefab, which is the catalog's word for AssetKind::Template.
    EXPECT_EQ(catalog.Locate("LoadOnStart", AssetKind::Template).size(), 1u);
    EXPECT_EQ(catalog.Locate("PanelPrefab").front()->internalId, "Panels/UIConfirm.prefab");
    // A key listed twice is found twice, first one first.
    const auto both = catalog.Locate("Assets/ResourcesDynamic/Conf/data.json");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->internalId, "Conf/data.json");
    EXPECT_EQ(catalog.Find("Assets/ResourcesDynamic/Conf/data.json")->internalId, "Conf/data.json");
    // Dependencies stay as key strings in the location; "Remote" is the key of the bundle entry
    // listed before it.
    EXPECT_EQ(catalog.Find("Assets/Remote/Car.prefab")->dependencies, std::vector<std::string>{"Remote"});
    // An unknown key is no error at this level. Callers get an empty list or a null location and
    // have to check before they use it.
    EXPECT_TRUE(catalog.Locate("nothing").empty());
    EXPECT_EQ(catalog.Find("nothing"), nullptr);
}

// One bad entry makes Parse throw for the whole catalog; it does not drop the entry and keep the
// rest.
TEST(AssetCatalogTest, RejectsMalformedCatalogs)
{
    struct Case {
        const char* json;
        const char* errorPart;
    };
    // The path rows name no provider, whereas the test above accepts a URL in an entry that does
    // name one. Dependencies may go one level deep: when a needs b and b needs a, the text fails
    // because the entry depended on has dependencies itself, and that rule excludes cycles too.
    // The kind "any" is refused because AssetKind::Any serves as a filter in lookups and is no
    // kind a file can have.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[]", "expected an object"},
        {"{}", "missing \"entries\""},
        {R"({"entries": {}})", "expected an array"},
        {R"({"entries": [{"file": "a", "kind": "text"}]})", "missing \"key\""},
        {R"({"entries": [{"key": "", "file": "a", "kind": "text"}]})", "empty key"},
        {R"({"entries": [{"key": "k", "kind": "text"}]})", "missing \"file\""},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "video"}]})", "unknown kind \"video\""},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "any"}]})", "unknown kind"},
        {R"({"entries": [{"key": "k", "file": "../secret", "kind": "text"}]})", "not a plain relative path"},
        {R"({"entries": [{"key": "k", "file": "/etc/passwd", "kind": "text"}]})", "not a plain relative path"},
        {R"({"entries": [{"key": "k", "file": "a/./b", "kind": "text"}]})", "not a plain relative path"},
        {R"({"entries": [{"key": "k", "file": "a\\b", "kind": "text"}]})", "not a plain relative path"},
        {R"({"entries": [{"key": "k", "file": "C:x", "kind": "text"}]})", "not a plain relative path"},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "text", "labels": "x"}]})", "expected an array"},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "text", "labels": [1]}]})", "expected a string"},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "text", "dependencies": ["nope"]}]})", "unknown dependency"},
        {R"({"entries": [{"key": "k", "file": "a", "kind": "text", "dependencies": ["k"]}]})", "depends on itself"},
        {R"({"entries": [{"key": "a", "file": "a", "kind": "text", "dependencies": ["b"]},
                         {"key": "b", "file": "b", "kind": "text", "dependencies": ["a"]}]})",
         "has dependencies itself"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "nested deeper"},
    };
    for (const auto& c : cases) {
        try {
            AssetCatalog::Parse(c.json);
            // ADD_FAILURE records the failure without leaving the test, so the remaining rows
            // still run. An exception of a type other than AssetError is not caught here and ends
            // the test as failed.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.errorPart), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

// ReadAsset returns a pointer to the base type, so each result is cast first. The cast yields null
// for a missing asset as well as for one of the wrong type, and ASSERT_TRUE then stops the test
// before the pointer is used.
TEST(AssetReaderTest, ReadsEveryKind)
{
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(ReadAsset(
        AssetKind::SpriteAtlas, "GUIAtlas", R"({"sprites": [{"name": "a", "size": [10, 20]}, {"name": "b", "size": [1, 2]}]})",
        "atlas"));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteCount(), 2);
    // GetSprites hands out copies whose names gain "(Clone)". Code that looks sprites up by their
    // plain name has to go through Sprites() instead.
    const auto copies = atlas->GetSprites();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "a(Clone)");
    EXPECT_EQ(copies[1]->Size(), glm::vec2(1, 2));
    EXPECT_EQ(atlas->Sprites()[0]->Name(), "a");  // copies leave the atlas alone

    auto mat = std::dynamic_pointer_cast<Material>(ReadAsset(
        AssetKind::Material, "m", R"({"shader": "Std", "properties": {"_Color": [1, 0.5, 0], "_Gloss": 0.25, "_MainTex": "t"}})",
        "m"));
    ASSERT_TRUE(mat);
    // The file gives three numbers and four come back, the missing last one filled in as 1: [1,
    // 0.5, 0] becomes (1, 0.5, 0, 1). The JSON value's shape decides which getter applies: array,
    // number or string.
    EXPECT_EQ(mat->GetVector("_Color"), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(mat->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(mat->GetTexture("_MainTex"), "t");

    auto clip = std::dynamic_pointer_cast<AudioClip>(ReadAsset(AssetKind::AudioClip, "c", R"({"length": 1.5})", "c"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Length(), 1.5f);

    // The events are listed out of order, B at 0.4 before A at 0.1. Keep them so, or the check on
    // front() would pass even if the reader did no sorting.
    auto anim = std::dynamic_pointer_cast<AnimationClipSet>(ReadAsset(
        AssetKind::Animation, "a",
        R"({"clips": [{"name": "open", "length": 0.5, "loop": true, "events": [{"time": 0.4, "name": "B"}, {"time": 0.1, "name": "A"}]}]})",
        "a"));
    ASSERT_TRUE(anim && anim->Find("open"));
    EXPECT_TRUE(anim->Find("open")->loop);
    EXPECT_EQ(anim->Find("open")->events.front().name, "A");  // sorted by time

    auto skel = std::dynamic_pointer_cast<SkeletonData>(ReadAsset(
        AssetKind::Skeleton, "s", R"({"animations": [{"name": "idle", "duration": 2, "events": [{"time": 1, "name": "hit"}]}]})",
        "s"));
    ASSERT_TRUE(skel && skel->Find("idle"));
    EXPECT_EQ(skel->Find("idle")->duration, 2.0f);

    auto mesh = std::dynamic_pointer_cast<MeshBounds>(
        ReadAsset(AssetKind::Mesh, "mesh", R"({"center": [0, 1, 0], "size": [2, 2, 4]})", "mesh"));
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Size(), glm::vec3(2, 2, 4));

    auto tex = std::dynamic_pointer_cast<Texture2D>(ReadAsset(AssetKind::Texture, "t", R"({"width": 4, "height": 8})", "t"));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Height(), 8);

    // Text is handed through unparsed, so content that is not JSON is no error for this kind.
    auto text = std::dynamic_pointer_cast<TextAsset>(ReadAsset(AssetKind::Text, "data", "not json at all", "t"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "not json at all");
}

TEST(AssetReaderTest, RejectsMalformedFiles)
{
    struct Case {
        AssetKind kind;
        const char* json;
        const char* errorPart;
    };
    // Numbers are checked against the type that stores them. 1e300 is a valid double but far above
    // the largest float, about 3.4e38, and 99999999999 is above the 32-bit limit of 2147483647,
    // which gives the same message as the fraction 1.5. In the Template row the JSON is well
    // formed and the kind is what gets refused, since object trees go through Template::Read.
    const Case cases[] = {
        {AssetKind::SpriteAtlas, R"({"sprites": [{"name": "a", "size": [1, 1]}, {"name": "a", "size": [1, 1]}]})", "used twice"},
        {AssetKind::SpriteAtlas, R"({"sprites": [{"name": "a", "size": [1]}]})", "array of 2 numbers"},
        {AssetKind::SpriteAtlas, R"({"sprites": [{"name": "a", "size": [-1, 1]}]})", "negative size"},
        {AssetKind::SpriteAtlas, R"({"sprites": [{"name": "", "size": [1, 1]}]})", "without a name"},
        {AssetKind::AudioClip, R"({"length": -1})", "negative"},
        {AssetKind::AudioClip, R"({"length": "long"})", "expected a number"},
        {AssetKind::AudioClip, R"({"length": 1e300})", "out of range"},
        {AssetKind::Texture, R"({"width": 1.5, "height": 1})", "whole number"},
        {AssetKind::Texture, R"({"width": 99999999999, "height": 1})", "whole number"},
        {AssetKind::Animation, R"({"clips": [{"name": "a", "length": 1, "events": [{"time": 2, "name": "x"}]}]})", "after the end"},
        {AssetKind::Skeleton, R"({"animations": [{"name": "a"}]})", "missing \"duration\""},
        {AssetKind::Mesh, R"({"center": [0, 0, 0], "size": [1, 1]})", "array of 3 numbers"},
        {AssetKind::Material, R"({"properties": {"_C": true}})", "array of 4 numbers"},
        {AssetKind::Sprite, "[1, 2]", "expected an object"},
        {AssetKind::Template, "{}", "no plain reader"},
    };
    for (const auto& c : cases) {
        try {
            ReadAsset(c.kind, "x", c.json, "file");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.errorPart), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

TEST(TemplateTest, ReadsTreeFieldsAndReferences)
{
    // A "ref" is a path of object names starting below the root, so "Anchor/btn_confirm" goes
    // through the child Anchor to its child, and "" means the root itself. The components stand
    // before the children they refer to, so a ref can be checked only when the whole tree is
    // known.
    const auto t = Template::Read("UIConfirm", R"({
        "name": "UIConfirm", "layer": 5, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "UIConfirmController", "fields": {
            "btnOk": {"ref": "Anchor/btn_confirm", "component": "Button"},
            "anchor": {"ref": "Anchor"},
            "self": {"ref": ""},
            "buttons": [{"ref": "Anchor/btn_confirm"}, {"ref": "Anchor/btn_cancel"}, null],
            "icon": {"asset": "Assets/ResourcesDynamic/GUIAtlas.spriteatlas", "sub": "icon_no1"},
            "count": 3, "title": "Txt_Confirm"}}],
        "children": [{"name": "Anchor", "active": false, "tag": "Panel",
                      "transform": {"position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]},
                      "children": [{"name": "btn_confirm"}, {"name": "btn_cancel"}]}]
    })", "UIConfirm");
    // This refers into the template, as do the node pointers compared below, so t has to stay
    // alive until the last check.
    const auto& root = t->Root();
    EXPECT_EQ(root.name, "UIConfirm");
    EXPECT_TRUE(root.isRect);
    EXPECT_EQ(root.layer, 5);
    EXPECT_EQ(root.anchorMax, glm::vec2(1, 1));
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_FALSE(root.children[0].active);
    EXPECT_EQ(root.children[0].tag, "Panel");
    EXPECT_EQ(root.children[0].euler, glm::vec3(0, 90, 0));
    // The addresses are compared, not the contents: the lookup returns the node inside the tree
    // and makes no copy.
    EXPECT_EQ(FindTemplateNode(root, "Anchor/btn_cancel"), &root.children[0].children[1]);
    EXPECT_EQ(FindTemplateNode(root, ""), &root);
    EXPECT_EQ(FindTemplateNode(root, "Anchor/nope"), nullptr);
    ASSERT_EQ(root.components.size(), 1u);
    EXPECT_EQ(root.components[0].fields["count"], 3);
    // Only the "asset" object adds a key. Refs, the "sub" name and plain strings such as
    // "Txt_Confirm" do not.
    EXPECT_EQ(t->AssetKeys(), std::vector<std::string>{"Assets/ResourcesDynamic/GUIAtlas.spriteatlas"});
}

TEST(TemplateTest, RejectsMalformedTemplates)
{
    // The opening and closing halves grow together: one root and 30 children make 31 nested
    // objects in balanced JSON. The text therefore fails for its depth and not for its syntax.
    std::string deep = R"({"name": "r", "children": [)";
    std::string close = "]}";
    for (int i = 0; i < 30; ++i) {
        deep += R"({"name": "n", "children": [)";
        close += "]}";
    }
    deep += close;
    struct Case {
        std::string json;
        const char* errorPart;
    };
    // A slash in a name is refused because paths use it as the separator, so FindTemplateNode
    // could not tell such a name from two steps. Refs inside arrays are checked like single ones.
    // An empty ref is valid and means the root, but an empty asset key is an error.
    const Case cases[] = {
        {R"({"active": true})", "missing \"name\""},
        {R"({"name": "a/b"})", "may not contain '/'"},
        {R"({"name": "r", "layer": 40})", "layer outside"},
        {R"({"name": "r", "transform": {}, "rect": {}})", "both a transform and a rect"},
        {R"({"name": "r", "transform": {"position": [1, 2]}})", "array of 3 numbers"},
        {R"({"name": "r", "components": [{"fields": {}}]})", "missing \"type\""},
        {R"({"name": "r", "components": [{"type": "X", "fields": {"a": {"ref": "missing"}}}]})", "names no object"},
        {R"({"name": "r", "components": [{"type": "X", "fields": {"a": [{"ref": 3}]}}]})", "expected a string"},
        {R"({"name": "r", "components": [{"type": "X", "fields": {"a": {"asset": ""}}}]})", "empty asset key"},
        {R"({"name": "r", "components": [{"type": "X", "fields": []}]})", "expected an object"},
        {R"({"name": "r", "children": [{"name": "c", "active": "yes"}]})", "expected true or false"},
        {deep, "nested deeper"},
    };
    for (const auto& c : cases) {
        try {
            Template::Read("t", c.json, "template");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.errorPart), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

TEST(AssetBundleTest, ReadsAssetsAndSubAssets)
{
    // An asset in a bundle carries its content inline, as an object under "data" or, for the text
    // kind, as a string under "text". The objects have the same form as the texts given to
    // ReadAsset and Template::Read above.
    const auto bundle = AssetBundle::LoadFromMemory(R"({"assets": [
        {"name": "Atlas", "kind": "spriteatlas", "data": {"sprites": [{"name": "s1", "size": [1, 1]}, {"name": "s2", "size": [2, 2]}]}},
        {"name": "Car", "kind": "prefab", "data": {"name": "Car"}},
        {"name": "readme", "kind": "text", "text": "hello"}
    ]})", "bundle");
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Atlas", "Car", "readme"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<Template>(bundle->LoadAsset("Car", AssetKind::Template)));
    // A name that exists under another kind gives null and does not throw, so callers must check
    // the result.
    EXPECT_EQ(bundle->LoadAsset("Car", AssetKind::Text), nullptr);
    const auto sprites = bundle->LoadSubAssets("Atlas", AssetKind::Sprite);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->Name(), "s2");
    // The atlas itself counts here, 1 + 2 sprites = 3, while LoadSubAssets above leaves the parent
    // out.
    EXPECT_EQ(bundle->LoadAssetWithSubAssets("Atlas", AssetKind::Any).size(), 3u);
    // Names must be unique within a bundle, unlike catalog keys, where a repeated one is accepted.
    EXPECT_THROW(AssetBundle::LoadFromMemory(R"({"assets": [{"name": "a", "kind": "text", "text": "1"},
                                                             {"name": "a", "kind": "text", "text": "2"}]})", "b"),
                 AssetError);
    // Bytes that are no JSON at all also end in an AssetError, so callers have one type to catch.
    // The \x04 escape stops at the g, which is no hex digit; a letter from a to f in its place
    // would become part of the escape.
    EXPECT_THROW(AssetBundle::LoadFromMemory("PK\x03\x04garbage", "b"), AssetError);
}

}  // namespace
