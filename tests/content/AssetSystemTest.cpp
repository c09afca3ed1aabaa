/*
 * Runs an AssetSystem on a temporary content folder and steps it by hand, one Update call per
 * frame. A request returns an operation at once, later frames do the work, and the operation ends
 * with either a result or an exception. The fixture writes a catalog and a few small files before
 * each test, and two tests put their own catalog in its place. ManualProvider holds back its
 * answers, which makes visible the order in which a bundle and the assets that depend on it are
 * requested.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "tests/content/support/TempContent.h"

using namespace engine;
using carspot_test::TempContent;

namespace {

// GoogleTest builds a new fixture object for each test, so no catalog or loaded asset carries over
// from one test to the next.
class AssetSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Missing.prefab is listed but never written, and Broken.prefab is cut off in the middle
        // of its JSON. Neither disturbs the other tests, because these files are read when their
        // asset is requested and not when the catalog is.
        content.Write("catalog.json", R"({"entries": [
            {"key": "Assets/Conf/data.json", "file": "Conf/data.json", "kind": "text", "labels": ["LoadOnStart"]},
            {"key": "Assets/GUIAtlas.spriteatlas", "file": "GUIAtlas.spriteatlas", "kind": "spriteatlas", "labels": ["LoadOnStart"]},
            {"key": "Assets/Sound/click.ogg", "file": "Sound/click.json", "kind": "audioclip", "labels": ["LoadOnStart"]},
            {"key": "Assets/Panels/UITips.prefab", "file": "Panels/UITips.prefab", "kind": "prefab", "labels": ["PanelPrefab"]},
            {"key": "Assets/Missing.prefab", "file": "Panels/Missing.prefab", "kind": "prefab"},
            {"key": "Assets/Broken.prefab", "file": "Panels/Broken.prefab", "kind": "prefab"},
            {"key": "Assets/A.prefab", "file": "A.prefab", "kind": "prefab"},
            {"key": "Assets/B.prefab", "file": "B.prefab", "kind": "prefab"}
        ]})");
        content.Write("Conf/data.json", R"({"BaseConfig": {}})");
        content.Write("GUIAtlas.spriteatlas", R"({"sprites": [{"name": "icon", "size": [8, 8]}]})");
        content.Write("Sound/click.json", R"({"length": 0.2})");
        content.Write("Panels/UITips.prefab", R"({"name": "UITips", "components": [{"type": "Image", "fields":
            {"sprite": {"asset": "Assets/GUIAtlas.spriteatlas", "sub": "icon"}, "clip": {"asset": "Assets/Sound/click.ogg"}}}]})");
        content.Write("Panels/Broken.prefab", R"({"name": )");
        // A names B and B names A, a circle that loading has to detect, since each template would
        // otherwise wait for the other.
        content.Write("A.prefab", R"({"name": "A", "components": [{"type": "X", "fields": {"b": {"asset": "Assets/B.prefab"}}}]})");
        content.Write("B.prefab", R"({"name": "B", "components": [{"type": "X", "fields": {"a": {"asset": "Assets/A.prefab"}}}]})");
        assets.SetContentRoot(content.Root());
    }

    // Steps frames until the operation is done; the count tells in which frame.
    int Frames(const AssetOperationBase& op, int limit = 10)
    {
        int frames = 0;
        // The limit keeps an operation that never finishes from hanging the test. The return value
        // alone does not prove completion, so callers still check the operation.
        while (!op.IsDone() && frames < limit) {
            assets.Update();
            ++frames;
        }
        return frames;
    }

    // Call this for a failed operation only, as rethrowing a null exception pointer is undefined.
    // Streaming it after an assertion fits that rule, because GoogleTest evaluates the streamed
    // part only when the check fails.
    static std::string Message(const AssetOperationBase& op)
    {
        try {
            std::rethrow_exception(op.Exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    // Members are destroyed in reverse order, so the asset system goes before the folder it reads
    // from.
    TempContent content;
    AssetSystem assets;
};

TEST_F(AssetSystemTest, OperationsCompleteOnALaterFrame)
{
    auto init = assets.Initialize();
    auto load = assets.LoadAsset("Assets/Conf/data.json", AssetKind::Text);
    EXPECT_FALSE(init->IsDone());
    EXPECT_FALSE(load->IsDone());
    bool called = false;
    load->OnCompleted([&] { called = true; });
    // The load was requested before initialisation had finished, yet one frame completes both:
    // work queued between frames runs in order, so the catalog is there when the load needs it.
    EXPECT_EQ(Frames(*load), 1);
    EXPECT_TRUE(init->Succeeded());
    ASSERT_TRUE(load->Succeeded());
    EXPECT_TRUE(called);
    auto text = std::dynamic_pointer_cast<TextAsset>(load->Result());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), R"({"BaseConfig": {}})");
    EXPECT_EQ(text->Name(), "data");

    // Work queued while a frame's work runs waits for the next frame.
    AssetOperationPtr<std::shared_ptr<Asset>> chained;
    auto first = assets.LoadAsset("Assets/Sound/click.ogg");
    // The callback runs inside Update and queues a new load from there. That load is still open
    // after this frame and finishes in the second one.
    first->OnCompleted([&] { chained = assets.LoadAsset("Assets/GUIAtlas.spriteatlas"); });
    assets.Update();
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->IsDone());
    assets.Update();
    EXPECT_TRUE(chained->Succeeded());
}

TEST_F(AssetSystemTest, LocationsByLabelKeepCatalogOrder)
{
    // Nothing here calls Initialize; the first request makes the system read its catalog by
    // itself.
    auto op = assets.LoadResourceLocations("LoadOnStart");
    Frames(*op);
    ASSERT_TRUE(op->Succeeded());
    ASSERT_EQ(op->Result().size(), 3u);
    EXPECT_EQ(op->Result()[1]->primaryKey, "Assets/GUIAtlas.spriteatlas");

    // Results come in the order of the locations passed in, so an index in one list matches the
    // same index in the other.
    auto all = assets.LoadAssets(op->Result());
    Frames(*all);
    ASSERT_TRUE(all->Succeeded()) << Message(*all);
    ASSERT_EQ(all->Result().size(), 3u);
    EXPECT_EQ(all->Result()[0]->Kind(), AssetKind::Text);
    EXPECT_EQ(all->Result()[1]->Kind(), AssetKind::SpriteAtlas);
    EXPECT_EQ(all->Result()[2]->Kind(), AssetKind::AudioClip);

    auto typed = assets.LoadResourceLocations("LoadOnStart", AssetKind::AudioClip);
    Frames(*typed);
    ASSERT_TRUE(typed->Succeeded());
    EXPECT_EQ(typed->Result().size(), 1u);

    // A label without entries fails the operation, whereas AssetCatalog::Locate just returns an
    // empty list for it.
    auto none = assets.LoadResourceLocations("NoSuchLabel");
    Frames(*none);
    EXPECT_FALSE(none->Succeeded());
    EXPECT_NE(Message(*none).find("NoSuchLabel"), std::string::npos);
}

TEST_F(AssetSystemTest, TemplatesComeWithTheAssetsTheyName)
{
    auto op = assets.LoadAsset("Assets/Panels/UITips.prefab", AssetKind::Template);
    Frames(*op);
    ASSERT_TRUE(op->Succeeded()) << Message(*op);
    auto t = std::dynamic_pointer_cast<Template>(op->Result());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Name(), "UITips");
    // The template's load finishes only after the assets its fields name are loaded too. They are
    // looked up by asset key, so this yields the whole atlas and not the sprite "icon" named by
    // "sub".
    EXPECT_TRUE(std::dynamic_pointer_cast<SpriteAtlas>(t->ReferencedAsset("Assets/GUIAtlas.spriteatlas")));
    EXPECT_TRUE(std::dynamic_pointer_cast<AudioClip>(t->ReferencedAsset("Assets/Sound/click.ogg")));
}

TEST_F(AssetSystemTest, FailedLoadsSayWhy)
{
    struct Case {
        const char* key;
        AssetKind kind;
        const char* errorPart;
    };
    // The second key exists, but as text, so asking for a template finds no location. For the last
    // row the path is A, then B, then A again, and the error comes up at that return to A.
    const Case cases[] = {
        {"Assets/Nope", AssetKind::Any, "No location found for key \"Assets/Nope\""},
        {"Assets/Conf/data.json", AssetKind::Template, "No location found"},
        {"Assets/Missing.prefab", AssetKind::Any, "cannot read"},
        {"Assets/Broken.prefab", AssetKind::Any, "not valid JSON"},
        {"Assets/A.prefab", AssetKind::Any, "refers back"},
    };
    for (const auto& c : cases) {
        auto op = assets.LoadAsset(c.key, c.kind);
        Frames(*op);
        ASSERT_TRUE(op->IsDone()) << c.key;
        EXPECT_FALSE(op->Succeeded()) << c.key;
        EXPECT_EQ(op->Result(), nullptr);
        EXPECT_NE(Message(*op).find(c.errorPart), std::string::npos) << c.key << ": " << Message(*op);
    }
    // One bad location fails the whole batch.
    const auto* catalog = assets.Catalog();
    ASSERT_NE(catalog, nullptr);
    auto batch = assets.LoadAssets({catalog->Find("Assets/Conf/data.json"), catalog->Find("Assets/Missing.prefab")});
    Frames(*batch);
    EXPECT_FALSE(batch->Succeeded());
    // The result is empty even though data.json could be read: a batch gives out everything or
    // nothing.
    EXPECT_TRUE(batch->Result().empty());
}

TEST_F(AssetSystemTest, MissingCatalogFailsInitialisation)
{
    // A second system is used because the fixture's own folder does have a catalog.
    AssetSystem other;
    TempContent empty;
    other.SetContentRoot(empty.Root());
    auto op = other.Initialize();
    other.Update();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_FALSE(other.IsInitialized());
}

// Passes for a loaded bundle. The null is enough, since the test compares the pointer to this
// object and never opens a bundle through it.
struct FakeBundle : AssetBundleResource {
    std::shared_ptr<AssetBundle> GetAssetBundle() override { return nullptr; }
};

// A provider that answers only when the test says so, as a download would.
class ManualProvider : public ResourceProvider {
public:
    // This must equal the "provider" string in the catalog entries, which is how a location finds
    // its provider.
    std::string ProviderId() const override { return "Manual"; }
    // Keeping the handle without answering leaves the load open. Handles are never removed, so
    // index 0, 1 and 2 stay the first, second and third request.
    void Provide(ProvideHandlePtr handle) override { pending.push_back(std::move(handle)); }
    std::vector<ProvideHandlePtr> pending;
};

TEST_F(AssetSystemTest, ProvidersGetTheirDependenciesAndMayAnswerLater)
{
    content.Write("catalog.json", R"({"entries": [
        {"key": "Bundle", "file": "https://cdn.example/ui.bundle", "kind": "bundle", "provider": "Manual"},
        {"key": "Assets/Car.prefab", "file": "Car", "kind": "prefab", "provider": "Manual", "dependencies": ["Bundle"]},
        {"key": "Assets/Truck.prefab", "file": "Truck", "kind": "prefab", "provider": "Manual", "dependencies": ["Bundle"]}
    ]})");
    assets.SetContentRoot(content.Root());
    auto provider = std::make_shared<ManualProvider>();
    assets.RegisterProvider(provider);
    // The location keeps its untransformed id. If it had been changed already, the check below
    // would see "t:t:https" and not a single "t:".
    assets.InternalIdTransformFunc = [](const ResourceLocation& l) { return "t:" + l.internalId; };

    auto car = assets.LoadAsset("Assets/Car.prefab", AssetKind::Template);
    assets.Update();
    // Only the bundle has been requested. The car has to wait, because its provider is to receive
    // the finished bundle as a dependency.
    ASSERT_EQ(provider->pending.size(), 1u);
    EXPECT_EQ(provider->pending[0]->Location().primaryKey, "Bundle");
    EXPECT_EQ(assets.TransformInternalId(provider->pending[0]->Location()), "t:https://cdn.example/ui.bundle");
    for (int i = 0; i < 3; ++i) {
        assets.Update();
    }
    EXPECT_FALSE(car->IsDone());

    auto bundleAsset = std::make_shared<FakeBundle>();
    // Complete takes effect at once: the car is requested inside this call, with no Update in
    // between, and its own Complete below finishes the load in the same way.
    provider->pending[0]->Complete(bundleAsset);
    ASSERT_EQ(provider->pending.size(), 2u);
    EXPECT_EQ(provider->pending[1]->Location().primaryKey, "Assets/Car.prefab");
    ASSERT_EQ(provider->pending[1]->Dependencies().size(), 1u);
    EXPECT_EQ(provider->pending[1]->Dependencies()[0], bundleAsset);
    provider->pending[1]->Complete(Template::Read("Car", R"({"name": "Car"})", "car"));
    EXPECT_TRUE(car->Succeeded());

    // The bundle stays loaded: a second asset of it does not fetch it again.
    auto truck = assets.LoadAsset("Assets/Truck.prefab");
    assets.Update();
    ASSERT_EQ(provider->pending.size(), 3u);
    EXPECT_EQ(provider->pending[2]->Location().primaryKey, "Assets/Truck.prefab");
    // A provider that answers with the wrong kind fails the load.
    provider->pending[2]->Complete(std::make_shared<TextAsset>("Truck", "x"));
    ASSERT_TRUE(truck->IsDone());
    EXPECT_FALSE(truck->Succeeded());
    EXPECT_NE(Message(*truck).find("not prefab"), std::string::npos) << Message(*truck);
}

TEST_F(AssetSystemTest, UnknownProviderFails)
{
    content.Write("catalog.json", R"({"entries": [{"key": "X", "file": "x", "kind": "text", "provider": "Nobody"}]})");
    assets.SetContentRoot(content.Root());
    // An unregistered provider does not make LoadAsset throw; the error arrives through the
    // operation like other load failures.
    auto op = assets.LoadAsset("X");
    Frames(*op);
    EXPECT_FALSE(op->Succeeded());
    EXPECT_NE(Message(*op).find("No provider \"Nobody\""), std::string::npos);
}

}  // namespace
