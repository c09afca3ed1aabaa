/*
 * Pins down when components receive their callbacks and how long objects and handles live.
 * Recorders write each callback into a shared journal, with a prefix where several take part, and
 * the tests compare the whole sequence after acting on objects and stepping the driver. Handles of
 * type Ref show when something is really gone, since they turn empty where a raw pointer would
 * dangle. Lookups by type, name, path and tag, the replacement of a transform, application events
 * and scene unloading are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "tests/engine/Recorder.h"

namespace {

using enginetest::Journal;
using enginetest::Recorder;
using engine::GameObject;
using engine::Ref;

class LifecycleTest : public ::testing::Test {
protected:
    engine::TestDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentAndStartBeforeFirstUpdate)
{
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(journal, "");
    EXPECT_EQ(*journal, (Journal{"Awake", "OnEnable"}));
    driver.Step();
    EXPECT_EQ(*journal, (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    journal->clear();
    driver.Step();
    // Start is absent from the second frame: it runs once per component, not once per frame.
    EXPECT_EQ(*journal, (Journal{"Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated)
{
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    // The child's recorder is added before the parent's on purpose. The parent still wakes first
    // below, so the order follows the hierarchy and not the order of adding.
    child->AddComponent<Recorder>(journal, "c");
    parent->AddComponent<Recorder>(journal, "p");
    driver.Step();
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent; it is inactive only through the hierarchy.
    EXPECT_TRUE(child->ActiveSelf());

    // The first activation delivers the Awake calls held back so far. Each object gets Awake and
    // OnEnable together before the next one has its turn.
    parent->SetActive(true);
    EXPECT_EQ(*journal, (Journal{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    journal->clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // No second Awake; no Start until a frame runs.
    EXPECT_EQ(*journal, (Journal{"p:OnDisable", "c:OnDisable", "p:OnEnable", "c:OnEnable"}));
}

class Spawner : public engine::Component {
public:
    explicit Spawner(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void Update() override
    {
        // Spawns once only; otherwise each frame would add another recorder and blur the journal.
        if (!spawned) {
            spawned = true;
            GetGameObject()->AddComponent<Recorder>(journal, "new");
        }
    }
    std::shared_ptr<Journal> journal;
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    GameObject::Create("S")->AddComponent<Spawner>(journal);
    driver.Step();
    // Awake and OnEnable run inside AddComponent, but the newcomer gets no LateUpdate in the frame
    // that is under way. Its first frame is the next one, beginning with Start.
    EXPECT_EQ(*journal, (Journal{"new:Awake", "new:OnEnable"}));
    journal->clear();
    driver.Step();
    EXPECT_EQ(*journal, (Journal{"new:Start", "new:Update", "new:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(journal, "");
    // The component was already awake and enabled when AddComponent returned, so disabling it adds
    // OnDisable. Start has not run and stays pending until the first frame in which the component
    // is enabled.
    r->SetEnabled(false);
    driver.Step();
    EXPECT_EQ(*journal, (Journal{"Awake", "OnEnable", "OnDisable"}));
    journal->clear();
    r->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(*journal, (Journal{"OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles)
{
    GameObject* go = GameObject::Create("A");
    GameObject* child = GameObject::Create("B", go->GetTransform());
    Ref<Recorder> rec = go->AddComponent<Recorder>(journal, "a");
    Ref<Recorder> childRec = child->AddComponent<Recorder>(journal, "b");
    Ref<GameObject> goRef = go;
    driver.Step();
    journal->clear();

    engine::Destroy(go);
    ASSERT_TRUE(goRef);  // still works until the end of the frame
    EXPECT_EQ(goRef->Name(), "A");
    driver.Step();
    // The doomed objects still get a complete frame. Then the whole subtree is disabled before the
    // first OnDestroy, so no OnDestroy runs while a component of the subtree is still enabled.
    EXPECT_EQ(*journal, (Journal{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "a:OnDisable",
                                 "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rec);
    EXPECT_FALSE(childRec);
    EXPECT_TRUE(rec == nullptr);
    // Using an empty handle throws instead of reaching into freed memory.
    EXPECT_THROW(rec->Note("x"), std::logic_error);
    EXPECT_EQ(driver.GetScene().RootCount(), 0u);
    EXPECT_EQ(driver.GetWorld().FrameComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateAndComponentDestroy)
{
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> first = go->AddComponent<Recorder>(journal, "1");
    Ref<Recorder> second = go->AddComponent<Recorder>(journal, "2");
    // Destroying a component leaves its object and the other components alone, and waits for the
    // end of the frame just as destroying an object does.
    engine::Destroy(first.Get());
    EXPECT_TRUE(first);
    driver.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(go->GetComponent<Recorder>(), second.Get());

    journal->clear();
    // No frame is stepped after this: the callbacks and the emptying of handles happen before the
    // call returns.
    engine::DestroyImmediate(go);
    EXPECT_FALSE(second);
    EXPECT_EQ(*journal, (Journal{"2:OnDisable", "2:OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoOnDestroy)
{
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>(journal, "");
    engine::DestroyImmediate(go);
    // OnDestroy is owed only to components that had their Awake. The empty journal also rules out
    // a stray OnDisable.
    EXPECT_TRUE(journal->empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime)
{
    Ref<GameObject> go = GameObject::Create("A");
    engine::Destroy(go.Get(), 0.5f);
    driver.StepSeconds(0.4f);
    EXPECT_TRUE(go);
    // 0.4 s falls short of the delay of 0.5 and 0.6 s in all exceeds it. Staying clear of the
    // exact moment keeps rounding out of the result.
    driver.StepSeconds(0.2f);
    EXPECT_FALSE(go);
}

class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn)
{
    engine::ScopedLogCapture log;
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>(journal, "");
    driver.Step();
    driver.Step();
    // One error per frame: a component that threw is called again in the next frame, not switched
    // off.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("boom in update"));
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "LateUpdate"), 2);
}

// Has no tie to Component, so finding it takes a lookup that can cast from a component to an
// unrelated base.
struct IClickable {
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};
class Base : public engine::Component {};
class Derived : public Base, public IClickable {
public:
    int Clicks() const override { return 3; }
};

TEST_F(LifecycleTest, LookupsHonourInheritanceAndActivity)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->GetTransform());
    GameObject* leaf = GameObject::Create("Leaf", mid->GetTransform());
    auto* d = leaf->AddComponent<Derived>();

    EXPECT_EQ(leaf->GetComponent<Base>(), d);
    ASSERT_NE(leaf->GetComponent<IClickable>(), nullptr);
    EXPECT_EQ(leaf->GetComponent<IClickable>()->Clicks(), 3);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), d);
    // The search upwards begins at the object itself, so the leaf finds its own transform and not
    // that of its parent.
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(), leaf->GetTransform());
    EXPECT_EQ(d->GetComponentInParent<Derived>(), d);
    EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>().size(), 3u);

    // The leaf's own flag stays set, yet it now counts as inactive because of its parent. Lookups
    // in either direction skip it unless the argument true asks for inactive objects as well.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), d);
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(true), d);

    // A handle can be held through the interface too, and must still notice when the component
    // behind it is destroyed.
    Ref<IClickable> iface = d;
    EXPECT_TRUE(iface);
    engine::DestroyImmediate(d);
    EXPECT_FALSE(iface);
}

// Lookup answers are kept per concrete type; many types (more than the slots that keep
// them) asked in turns, for bases they have and bases they lack, must keep answering right.
struct Marker {
    virtual ~Marker() = default;
};
// Each number makes a distinct type that has neither Base nor Marker, so lookups for those two
// must miss it.
template <int N>
struct Plain : engine::Component {};
// Marker is the second base, so a pointer to it usually has another address than the component. A
// lookup has to adjust the pointer and not merely reinterpret it.
template <int N>
struct Marked : Base, Marker {};

template <int... N>
void AddAll(GameObject* go, std::integer_sequence<int, N...>)
{
    (go->AddComponent<Plain<N>>(), ...);
    (go->AddComponent<Marked<N>>(), ...);
}
// Returns how many of the types were found, at most two per number: 48 for the 24 numbers used
// below.
template <int... N>
int CountFound(GameObject* go, std::integer_sequence<int, N...>)
{
    int found = 0;
    ((found += go->GetComponent<Plain<N>>() != nullptr), ...);
    ((found += go->GetComponent<Marked<N>>() != nullptr), ...);
    return found;
}

TEST_F(LifecycleTest, LookupsStayRightAcrossManyTypes)
{
    using Kinds = std::make_integer_sequence<int, 24>;
    GameObject* plain = GameObject::Create("Plain");
    GameObject* mixed = GameObject::Create("Mixed");
    plain->AddComponent<Plain<0>>();
    AddAll(mixed, Kinds{});
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(CountFound(mixed, Kinds{}), 48);
        // Just one of the 48 types is on this object. The other 47 answers must be misses, even
        // right after the same types were found on the mixed object.
        EXPECT_EQ(CountFound(plain, Kinds{}), 1);
        EXPECT_EQ(plain->GetComponent<Base>(), nullptr);
        EXPECT_EQ(plain->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(mixed->GetComponents<Base>().size(), 24u);
        EXPECT_EQ(mixed->GetComponents<Marker>().size(), 24u);
        EXPECT_EQ(mixed->GetComponents<engine::Component>().size(), 49u);  // the transform too
        auto* marker = mixed->GetComponent<Marker>();
        ASSERT_NE(marker, nullptr);
        // Marked<0> was the first of its kind to be added, so it is the one a lookup for Marker
        // returns. Casting back to it proves that the pointer was adjusted correctly.
        EXPECT_EQ(dynamic_cast<Marked<0>*>(marker), mixed->GetComponent<Marked<0>>());
        EXPECT_EQ(mixed->GetComponent<Derived>(), nullptr);
    }
}

TEST_F(LifecycleTest, FindByNamePathAndTag)
{
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* container = GameObject::Create("PanelContainer", canvas->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", canvas->GetTransform());
    container->SetTag("Player");
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("PanelContainer"), container);
    EXPECT_EQ(GameObject::Find("Canvas/PanelContainer"), container);
    EXPECT_EQ(GameObject::Find("/Canvas/PanelContainer"), container);
    // The global search passes over inactive objects, by name as well as by path, whereas the
    // search from a transform further down does find the inactive child.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Hidden"), nullptr);
    EXPECT_EQ(canvas->GetTransform()->Find("Hidden")->GetGameObject(), hidden);
    EXPECT_EQ(GameObject::FindWithTag("Player"), container);
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
}

class RectLike : public engine::Transform {
public:
    float width = 10;
};

TEST_F(LifecycleTest, TransformSubtypeReplacesTheTransformKeepingItsPlace)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* go = GameObject::Create("G", parent->GetTransform());
    // Attached to the transform that is about to be replaced, so the replacement has to take over
    // this child as well as the parent and the local position.
    GameObject* child = GameObject::Create("C", go->GetTransform());
    go->GetTransform()->SetLocalPosition({1, 2, 3});
    Ref<engine::Transform> old = go->GetTransform();
    auto* rect = go->AddComponent<RectLike>();
    // The old transform is destroyed, not kept beside the new one: pointers taken earlier are
    // invalid, and the component count stays at 1.
    EXPECT_FALSE(old);
    EXPECT_EQ(go->GetTransform(), rect);
    EXPECT_EQ(go->GetComponent<RectLike>(), rect);
    EXPECT_EQ(rect->Parent(), parent->GetTransform());
    EXPECT_EQ(child->GetTransform()->Parent(), rect);
    EXPECT_EQ(rect->LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(go->ComponentCount(), 1u);
}

}  // namespace

namespace {

class AppListener : public enginetest::Recorder {
public:
    using Recorder::Recorder;
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponents)
{
    GameObject::Create("On")->AddComponent<AppListener>(journal, "on");
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<AppListener>(journal, "off");
    off->SetActive(false);
    GameObject::Create("Disabled")->AddComponent<AppListener>(journal, "dis")->SetEnabled(false);
    // Drops the callbacks caused by adding, deactivating and disabling, which leaves the
    // application events alone in the journal.
    journal->clear();
    driver.GetWorld().SendApplicationPause(true);
    driver.GetWorld().SendApplicationPause(false);
    driver.GetWorld().SendApplicationQuit();
    EXPECT_EQ(*journal, (Journal{"on:Pause", "on:Resume", "on:Quit"}));
}

TEST_F(LifecycleTest, ScenesUnloadTheirObjectsAndDontDestroyOnLoadSurvives)
{
    engine::World& world = driver.GetWorld();
    engine::Scene& level = world.CreateScene("Level");
    // New objects go into the active scene, so this has to come before the objects are created.
    world.SetActiveScene(level);
    GameObject* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>(journal, "keep");
    GameObject::Create("Gone")->AddComponent<Recorder>(journal, "gone");
    EXPECT_EQ(keep->GetScene(), &level);
    // Takes the object out of the level, which is why unloading brings it neither OnDisable nor
    // OnDestroy.
    world.DontDestroyOnLoad(*keep);
    journal->clear();
    world.UnloadScene(level);
    EXPECT_EQ(*journal, (Journal{"gone:OnDisable", "gone:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    // The unloaded scene was the active one, so the world has to fall back to another, here
    // "Main". The level reference is no longer used; the scene is looked up by name instead.
    EXPECT_EQ(&world.ActiveScene(), world.FindScene("Main"));
    EXPECT_EQ(world.FindScene("Level"), nullptr);
}

}  // namespace
