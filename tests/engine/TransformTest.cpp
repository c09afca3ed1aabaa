/*
 * Checks transforms against hand-worked poses: Euler angles, sibling order, parenting, conversions
 * between spaces, and movement. Objects are made in the driver's scene, and most checks allow a
 * small tolerance because they go through quaternions and matrices. The last two tests concern
 * values kept between reads. One compares them exactly with a newly built copy of the chain after
 * each change, the other checks which transforms report a new world pose version. In both, the
 * changes run in sequence on the same objects, so the order of the table entries matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "tests/engine/Recorder.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Compares by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

// The same angle, allowing for the wrap at 360.
void ExpectSameAngles(const Vector3& a, const Vector3& b, float eps = 1e-3f)
{
    for (int i = 0; i < 3; ++i) {
        // The shorter way round counts: 359.9995 against 0.0002 differs by 359.9993, which gives
        // 0.0007 and passes.
        float d = std::fmod(std::abs(a[i] - b[i]), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), eps) << "axis " << i << ": " << a[i] << " vs " << b[i];
    }
}

class TransformTest : public ::testing::Test {
protected:
    engine::TestDriver driver;
    // Without a parent the object becomes a root of the scene. The pointer returned is borrowed
    // and goes stale once the object is destroyed.
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(TransformTest, EulerAnglesReadBackExactlyAsSetNormalisedToZeroTo360)
{
    struct Case {
        Vector3 set, expect;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10.5f, 20.25f, 30.125f}, {10.5f, 20.25f, 30.125f}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{0, 370, -30}, {0, 10, 330}},
        {{90, 45, 0}, {90, 45, 0}},       // gimbal lock: still read back as set
        {{360, 720, -360}, {0, 0, 0}},
        {{179.9f, 0.1f, 359.9f}, {179.9f, 0.1f, 359.9f}},
        {{-1e-7f, 0, 0}, {0, 0, 0}},      // rounds to 360, which is 0
    };
    Transform* parent = Make("Parent");
    // A turned parent makes local and world angles differ, so the two setters below cannot pass by
    // sharing one value.
    parent->SetLocalEulerAngles({0, 30, 0});
    Transform* t = Make("T", parent);
    for (const auto& c : cases) {
        t->SetLocalEulerAngles(c.set);
        // Exact equality, with no tolerance: angles recomputed from a quaternion would carry
        // rounding, and at x = 90 they could not tell y from z.
        EXPECT_EQ(t->LocalEulerAngles(), c.expect) << c.set.x << "," << c.set.y << "," << c.set.z;
        t->SetEulerAngles(c.set);
        EXPECT_EQ(t->EulerAngles(), c.expect) << "world " << c.set.x << "," << c.set.y << "," << c.set.z;
    }
    // Another change of rotation gives the angles computed from it, still in [0, 360).
    t->SetLocalEulerAngles({10, -20, 30});
    // Setting a quaternion leaves no triple to hand back, so the angles must be derived. The extra
    // half degree is applied on the right, hence before the rest; as z is the first axis turned,
    // it simply adds to z: 30 + 0.5.
    t->SetLocalRotation(t->LocalRotation() * engine::EulerToQuaternion({0, 0, 0.5f}));
    ExpectSameAngles(t->LocalEulerAngles(), {10, 340, 30.5f});
    const Vector3 e = t->LocalEulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // The range is half open; a result that rounds up to 360 has to come back as 0.
        EXPECT_LT(e[i], 360.0f);
    }
}

TEST_F(TransformTest, EulerConventionIsZThenXThenY)
{
    const auto rot = [](Vector3 e, Vector3 v) { return engine::EulerToQuaternion(e) * v; };
    ExpectNear(rot({0, 90, 0}, {0, 0, 1}), {1, 0, 0});   // yaw turns forward to the right
    ExpectNear(rot({90, 0, 0}, {0, 0, 1}), {0, -1, 0});  // pitch turns forward down
    ExpectNear(rot({0, 0, 90}, {1, 0, 0}), {0, 1, 0});   // roll turns right up
    // Roll takes +x to +y, then pitch takes +y to +z. In the other order pitch would leave +x
    // alone and roll would end at +y, so this line tells the two orders apart.
    ExpectNear(rot({90, 0, 90}, {1, 0, 0}), {0, 0, 1});  // z first, then x
    // Pitch takes forward to down, which yaw cannot change. Yaw first would end at +x instead.
    ExpectNear(rot({90, 90, 0}, {0, 0, 1}), {0, -1, 0}); // x, then y

    // Apart from the two locked entries, x stays within 90 degrees of zero (271 is -89). An x of
    // 100 could not come back as itself, because {100, y, z} is the same rotation as {80, y + 180,
    // z + 180}.
    const Vector3 table[] = {{10, 20, 30}, {80, 200, 300}, {271, 359, 1}, {45, 0, 135}, {90, 30, 0}, {270, 10, 0}};
    for (const auto& e : table) {
        const auto q = engine::EulerToQuaternion(e);
        const auto back = engine::QuaternionToEuler(q);
        // Gimbal-locked angles can come back as another triple; the rotation must agree.
        const auto q2 = engine::EulerToQuaternion(back);
        // q and -q are the same rotation, so the absolute value of the dot product is compared
        // with 1.
        EXPECT_NEAR(std::abs(glm::dot(q, q2)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
        if (e.x != 90 && e.x != 270) {
            ExpectSameAngles(back, e);
        }
    }
}

// The index counts positions in the list after the child has been taken out. Each case starts from
// the order the previous one left, so cases cannot be moved or removed alone.
TEST_F(TransformTest, SiblingIndexRemovesThenInserts)
{
    Transform* p = Make("P");
    for (const char* n : {"A", "B", "C", "D"}) {
        Make(n, p);
    }
    // Reads the children in order as one string of their names, which works because each name is a
    // single letter.
    auto order = [&] {
        std::string s;
        for (Transform* c : p->Children()) {
            s += c->Name();
        }
        return s;
    };
    struct Case {
        const char* child;
        int index;
        const char* expect;
    } cases[] = {
        {"B", 2, "ACBD"},  // remove B (ACD), insert at 2
        {"A", 3, "CBDA"},
        {"D", 0, "DCBA"},
        {"C", 99, "DBAC"},  // past the end: last
        {"A", -5, "ADBC"},
        {"B", 3, "ADCB"},
    };
    for (const auto& c : cases) {
        // For A to 3: ACBD without A is CBD, and inserting at 3 gives CBDA. Indexes out of range
        // are clamped: 99 means last and -5 means first.
        p->Find(c.child)->SetSiblingIndex(c.index);
        EXPECT_EQ(order(), c.expect) << c.child << " -> " << c.index;
    }
    EXPECT_EQ(p->Find("C")->GetSiblingIndex(), 2);
    p->Find("C")->SetAsFirstSibling();
    p->Find("D")->SetAsLastSibling();
    // From ADCB, C first gives CADB, then D last gives CABD.
    EXPECT_EQ(order(), "CABD");
    // Four children have indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(p->GetChild(4), std::out_of_range);

    // Roots of the scene keep an order too.
    Transform* q = Make("Q");
    q->SetAsFirstSibling();
    EXPECT_EQ(driver.GetScene().GetRoot(0), q->GetGameObject());
    // P was the first root until Q went in front of it.
    EXPECT_EQ(p->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ParentingKeepsTheWorldOrTheLocalPose)
{
    Transform* parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    // The scale, turn and offset all differ from the defaults, so leaving out one of them in a
    // conversion would show in the results below.
    parent->SetLocalScale({2, 2, 2});

    Transform* a = Make("A");
    a->SetPosition({1, 2, 3});
    a->SetParent(parent, true);
    ExpectNear(a->Position(), {1, 2, 3});
    // The parent doubles sizes, so keeping a world scale of 1 means the local scale was halved.
    ExpectNear(a->LossyScale(), {1, 1, 1});
    ExpectSameAngles(a->EulerAngles(), {0, 0, 0});

    Transform* b = Make("B");
    b->SetLocalPosition({1, 0, 0});
    b->SetParent(parent, false);
    // Exact, because the local pose is left untouched and only the world pose follows from the new
    // parent.
    EXPECT_EQ(b->LocalPosition(), Vector3(1, 0, 0));
    ExpectNear(b->Position(), {10, 0, -2});  // (1,0,0) scaled by 2, yawed 90 degrees

    b->SetParent(nullptr, true);
    ExpectNear(b->Position(), {10, 0, -2});
    // Without a parent the object is a root of the same scene, not outside it.
    EXPECT_EQ(b->GetGameObject()->GetScene(), &driver.GetScene());

    engine::ScopedLogCapture log;
    // Accepting this would close a loop, and walking up the parents would never end. The call must
    // leave the hierarchy as it was and log one error.
    parent->SetParent(a);  // a is its child: refused
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates)
{
    auto journal = std::make_shared<enginetest::Journal>();
    Transform* off = Make("Off");
    off->GetGameObject()->SetActive(false);
    Transform* t = Make("T");
    t->GetGameObject()->AddComponent<enginetest::Recorder>(journal, "");
    // Drops the entries made while the component was added, so only the effects of parenting are
    // compared.
    journal->clear();
    t->SetParent(off);
    EXPECT_EQ(*journal, (enginetest::Journal{"OnDisable"}));
    // The object's own active flag was not touched by the inactive parent, so leaving that parent
    // enables the component again.
    t->SetParent(nullptr);
    EXPECT_EQ(*journal, (enginetest::Journal{"OnDisable", "OnEnable"}));
}

TEST_F(TransformTest, PointsDirectionsAndVectorsRoundTrip)
{
    Transform* p = Make("P");
    p->SetPosition({1, 2, 3});
    p->SetLocalEulerAngles({30, 60, 10});
    // Uneven scale above a child turned by 45 degrees produces shear, which a world rotation plus
    // a per-axis scale cannot express. The conversions have to take each level into account.
    p->SetLocalScale({2, 3, 0.5f});
    Transform* c = Make("C", p);
    c->SetLocalPosition({0.5f, -1, 2});
    c->SetLocalEulerAngles({0, 45, 0});
    c->SetLocalScale({1.5f, 1, 1});

    const Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}, {-3, 4, 7.5f}};
    for (const auto& v : pts) {
        ExpectNear(c->InverseTransformPoint(c->TransformPoint(v)), v);
        ExpectNear(c->InverseTransformVector(c->TransformVector(v)), v);
        ExpectNear(c->InverseTransformDirection(c->TransformDirection(v)), v);
        // The fourth component is 1 so that the matrix applies its translation too, as for a
        // point.
        const glm::vec4 m = c->LocalToWorldMatrix() * glm::vec4(v, 1);
        ExpectNear(c->TransformPoint(v), Vector3(m));
    }
    ExpectNear(c->TransformPoint({0, 0, 0}), c->Position());
}

TEST_F(TransformTest, TranslateRotateAndLookAt)
{
    Transform* t = Make("T");
    t->SetLocalEulerAngles({0, 90, 0});
    t->Translate({0, 0, 1});  // forward in its own space is +x
    ExpectNear(t->Position(), {1, 0, 0});
    // The world's +z is used whatever the object's own turn, so z grows and x stays at 1.
    t->Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(t->Position(), {1, 0, 1});

    t->Rotate({90, 0, 0});  // about its own x (which points to -z)
    ExpectNear(t->Forward(), {0, -1, 0});
    t->SetLocalEulerAngles({0, 90, 0});
    t->Rotate({90, 0, 0}, engine::Space::World);  // about the world's x
    // Forward lies along the world's x, so turning about that axis leaves it alone, while up goes
    // from +y to +z.
    ExpectNear(t->Forward(), {1, 0, 0});
    ExpectNear(t->Up(), {0, 0, 1});

    t->SetPosition({0, 0, 0});
    // The quaternion takes w first, so this is the identity.
    t->SetRotation(engine::Quaternion(1, 0, 0, 0));
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->Forward(), {0, 0, -1});
    ExpectNear(t->Up(), {0, 1, 0});
    // The view direction is parallel to the usual up vector, so their cross product is zero and
    // another sideways axis is needed.
    t->LookAt(Vector3(0, 5, 0));  // straight up: still a valid rotation
    ExpectNear(t->Forward(), {0, 1, 0});

    t->SetPosition({1, 0, 0});
    t->SetRotation(engine::Quaternion(1, 0, 0, 0));
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter yaw takes +x to -z, for the position around the origin as well as for the object's
    // own turn, where +z goes to +x.
    ExpectNear(t->Position(), {0, 0, -1});
    ExpectNear(t->Forward(), {1, 0, 0});
}

// World values are kept between reads; after any change above a transform they must come
// out exactly as a transform that never kept anything computes them: a fresh chain with the
// same local poses.
struct WorldValues {
    // The point is a fixed local one, sent through TransformPoint so that the conversion is
    // compared as well.
    Vector3 position, scale, point;
    engine::Quaternion rotation;
    engine::Matrix4x4 matrix;
};

// Calls each world getter once. The test below uses it both to have the values kept before a
// change and to sample them afterwards.
WorldValues Read(const Transform* t)
{
    return {t->Position(), t->LossyScale(), t->TransformPoint({0.25f, -1.5f, 3}), t->Rotation(), t->LocalToWorldMatrix()};
}

// Needs a non-null transform, since the copy made last is read and destroyed.
WorldValues ReadFresh(const Transform* t)
{
    std::vector<const Transform*> chain;
    for (const Transform* at = t; at; at = at->Parent()) {
        // Inserted at the front, so the chain runs from root to leaf and each copy can be created
        // under the one before it.
        chain.insert(chain.begin(), at);
    }
    Transform* copy = nullptr;
    for (const Transform* at : chain) {
        copy = GameObject::Create("Fresh", copy)->GetTransform();
        copy->SetLocalPosition(at->LocalPosition());
        // The quaternion is copied, not the Euler angles, so no conversion adds rounding before
        // the exact comparison.
        copy->SetLocalRotation(at->LocalRotation());
        copy->SetLocalScale(at->LocalScale());
    }
    const WorldValues v = Read(copy);
    // The values are already copied out. Destroying the root of the copy takes the whole chain
    // with it, so no copies pile up in the scene.
    engine::DestroyImmediate(copy->Root()->GetGameObject());
    return v;
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem)
{
    Transform* root = Make("Root");
    Transform* mid = Make("Mid", root);
    Transform* leaf = Make("Leaf", mid);
    Transform* other = Make("Other");
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalEulerAngles({10, 20, 30});
    mid->SetLocalPosition({0.5f, 0, -2});
    mid->SetLocalScale({2, 1, 0.5f});
    leaf->SetLocalPosition({0, 1, 1});
    other->SetLocalEulerAngles({0, 45, 0});
    other->SetLocalScale({1.5f, 1.5f, 1.5f});

    // The closures refer to the locals above and are applied in order, each to the poses the
    // earlier ones left.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"root local position", [&] { root->SetLocalPosition({-4, 0.5f, 7}); }},
        {"root local rotation", [&] { root->SetLocalRotation(engine::EulerToQuaternion({5, -70, 0})); }},
        {"root local Euler angles", [&] { root->SetLocalEulerAngles({0, 33, 12}); }},
        {"root local scale", [&] { root->SetLocalScale({1, 3, 1}); }},
        {"mid world position", [&] { mid->SetPosition({9, -1, 2}); }},
        {"mid world rotation", [&] { mid->SetRotation(engine::EulerToQuaternion({0, 90, 0})); }},
        {"mid world Euler angles", [&] { mid->SetEulerAngles({15, 0, 40}); }},
        {"mid translated", [&] { mid->Translate({0, 0, 0.75f}); }},
        {"mid rotated in its space", [&] { mid->Rotate({0, 12, 0}); }},
        {"mid rotated in the world's", [&] { mid->Rotate({0, 1, 0}, 25, engine::Space::World); }},
        {"mid turned to look", [&] { mid->LookAt(Vector3(4, 4, 4)); }},
        {"mid under another parent, world pose kept", [&] { mid->SetParent(other, true); }},
        {"the new parent moved", [&] { other->SetLocalPosition({3, 3, 3}); }},
        {"mid back, local pose kept", [&] { mid->SetParent(root, false); }},
        {"the old parent moved", [&] { other->SetLocalPosition({-3, 0, 0}); }},
        {"leaf to the root of the scene", [&] { leaf->SetParent(nullptr, true); }},
        {"leaf back under mid", [&] { leaf->SetParent(mid, false); }},
        {"root rotated about a point", [&] { root->RotateAround({1, 0, 0}, {0, 0, 1}, 30); }},
    };
    for (const auto& change : changes) {
        for (const Transform* t : {root, mid, leaf, other}) {
            // Without this read there might be nothing kept to go stale, and a missed invalidation
            // would pass unnoticed.
            Read(t);  // every value kept before the change
        }
        change.apply();
        // All four are compared after each change, including those it should not affect. After mid
        // returns to root, for example, moving its old parent must no longer reach it.
        for (const Transform* t : {root, mid, leaf, other}) {
            const WorldValues kept = Read(t);
            const WorldValues fresh = ReadFresh(t);
            const std::string where = std::string(change.what) + ", " + t->GetGameObject()->Name();
            // Exact equality works because both sides start from identical local poses and should
            // go through the same arithmetic.
            EXPECT_EQ(kept.position, fresh.position) << where;
            EXPECT_EQ(kept.rotation, fresh.rotation) << where;
            EXPECT_EQ(kept.scale, fresh.scale) << where;
            EXPECT_EQ(kept.point, fresh.point) << where;
            EXPECT_TRUE(kept.matrix == fresh.matrix) << where;
        }
    }
}

TEST_F(TransformTest, TheWorldPoseVersionChangesWithTheWorldPoseOnly)
{
    Transform* root = Make("Root");
    Transform* mid = Make("Mid", root);
    Transform* leaf = Make("Leaf", mid);
    Transform* other = Make("Other");
    const Transform* watched[] = {root, mid, leaf};

    struct Case {
        const char* what;
        std::function<void()> apply;
        // A change marks the transform itself and those below it: scaling mid moves mid and leaf,
        // but not root.
        bool moves[3];  // root, mid, leaf
    };
    const Case cases[] = {
        {"nothing", [] {}, {false, false, false}},
        {"a world read", [&] { leaf->Position(); }, {false, false, false}},
        {"a sibling order change", [&] { mid->SetAsLastSibling(); }, {false, false, false}},
        {"root moved", [&] { root->SetLocalPosition({1, 0, 0}); }, {true, true, true}},
        {"mid scaled", [&] { mid->SetLocalScale({2, 2, 2}); }, {false, true, true}},
        {"leaf turned", [&] { leaf->SetLocalEulerAngles({0, 10, 0}); }, {false, false, true}},
        {"another tree moved", [&] { other->SetLocalPosition({5, 0, 0}); }, {false, false, false}},
        {"mid to another parent", [&] { mid->SetParent(other, false); }, {false, true, true}},
        {"the new parent moved", [&] { other->SetLocalPosition({6, 0, 0}); }, {false, true, true}},
    };
    // The cases build on each other. Moving the other tree leaves all three versions alone at
    // first; once mid hangs under it, the same kind of move changes mid and leaf.
    for (const auto& c : cases) {
        std::uint64_t before[3];
        for (int i = 0; i < 3; ++i) {
            before[i] = watched[i]->WorldPoseVersion();
        }
        c.apply();
        for (int i = 0; i < 3; ++i) {
            // Only whether the version differs is checked, not by how much, so one change may
            // raise it more than once.
            EXPECT_EQ(watched[i]->WorldPoseVersion() != before[i], c.moves[i])
                << c.what << ", " << watched[i]->GetGameObject()->Name();
        }
    }
}

}  // namespace
