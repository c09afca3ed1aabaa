/*
 * Mirrors rigidbodies, solid colliders and hinge joints into a Bullet world, steps it and copies
 * the poses back. Simulate fixes the order: bodies are synchronised first, then the remaining
 * solid colliders as fixed boxes, then the joints, which need the bodies to exist; wheel forces go
 * in as impulses just before the step, and transforms are written last. Adding a component only
 * fills a slot; its Bullet object is made during a later Simulate. Components remember their slot
 * number, so emptied slots stay in the lists as null.
 */
#include "engine/physics/DynamicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/HierarchyVersion.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Bullet treats a mass of zero as a fixed object, so a simulated body never gets less than this.
constexpr float MinMass = 1e-3f;
// Below this ground speed the slips are measured against it, so a standing wheel's slip
// stays finite; the impulse caps below keep the tyre from overshooting there.
constexpr float MinSlipSpeed = 0.5f;
// Bullet by default multiplies the friction of the two touching objects, so a contact between two
// of these surfaces works with 0.36.
constexpr float SurfaceFriction = 0.6f;

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 Gl(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Bullet stores w last, while this quaternion constructor takes it first.
Quaternion Gl(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

bool Finite(float v) { return std::isfinite(v); }
float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The matrix constructor takes rows, so each box axis is spread over the rows to form a column.
btTransform FromBox(const WorldBox& box)
{
    btTransform t;
    t.setOrigin(Bt(box.center));
    t.setBasis(btMatrix3x3(box.axes[0].x, box.axes[1].x, box.axes[2].x,  //
                           box.axes[0].y, box.axes[1].y, box.axes[2].y,  //
                           box.axes[0].z, box.axes[1].z, box.axes[2].z));
    return t;
}

// An exact comparison on purpose: even the smallest change must reach the mirrored box.
bool SameBox(const WorldBox& a, const WorldBox& b)
{
    if (a.center != b.center || a.halfExtents != b.halfExtents) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (a.axes[i] != b.axes[i]) {
            return false;
        }
    }
    return true;
}

// The number of ancestors, zero for a root; WriteBack sorts by it.
int Depth(const Transform* t)
{
    int d = 0;
    for (t = t->Parent(); t; t = t->Parent()) {
        ++d;
    }
    return d;
}

// A ray that passes through the body it starts from.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self)
    {
    }
    // In Bullet a proxy's client object is its collision object, so this skips the vehicle's own
    // body before the usual filter is asked.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return proxy->m_clientObject != self_ && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self_;
};

}  // namespace

// One rigidbody and the Bullet objects made for it. The raw pointer rb may be used only while ref
// is still set. The compound holds plain pointers to the boxes, so the boxes must live as long as
// it does.
struct DynamicsWorld::BodyEntry {
    Ref<Rigidbody> ref;
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::vector<const Collider*> colliders;  // the ones the shape was built from
    // Every collider of the body's part of the tree, active or not, as the tree stood at
    // candidatesVersion: which of them count is asked each step, the walk is not.
    std::vector<Collider*> candidates;
    std::uint64_t candidatesVersion = 0;
    // The centre of mass in the body's unscaled frame. Bullet places a body by this point, the
    // engine by the object's origin, so poses are shifted by it both ways.
    Vector3 com{0.0f};
    // The pose last exchanged with the transform; a difference at the next step means something
    // else moved the object.
    Vector3 lastPosition{0.0f};
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool useGravity = true;
    float mass = 1.0f;
};

// One solid collider that is not part of a simulated body's shape, held as a fixed Bullet object.
struct DynamicsWorld::StaticEntry {
    Ref<Collider> ref;
    const Collider* collider = nullptr;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btBoxShape> shape;
    WorldBox box;
    // What the box was made from: the pose's version and the collider's own box.
    std::uint64_t poseVersion = 0;
    Vector3 localCenter{0.0f};
    Vector3 localSize{0.0f};
    // Cleared at the start of each SyncStatics; an entry still unseen at its end is removed.
    bool seen = false;
};

struct DynamicsWorld::WheelEntry {
    Ref<WheelCollider> ref;
    WheelCollider* wheel = nullptr;
};

struct DynamicsWorld::JointEntry {
    Ref<HingeJoint> ref;
    HingeJoint* joint = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
    // The bodies the constraint was built between. A null b beside a constraint means the joint is
    // fixed to the world.
    const btRigidBody* a = nullptr;
    const btRigidBody* b = nullptr;
};

// The Bullet world keeps plain pointers to the configuration, dispatcher, broadphase and solver,
// so all four must exist before it and outlive it.
DynamicsWorld::DynamicsWorld(World& world)
    : world_(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world3d_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         configuration_.get()))
{
    world3d_->setGravity(Bt(gravity_));
    // Fixed boxes are re-placed only when they move (below).
    world3d_->setForceUpdateAllAabbs(false);
    // The physics world's step runs the dynamics; make sure there is one.
    world.Extension<PhysicsWorld>();
}

DynamicsWorld::~DynamicsWorld()
{
    // Constraints refer to bodies, so joints go first. Each component's back pointer is cleared
    // only if its reference is still alive, since the raw pointer may dangle otherwise.
    for (auto& j : joints_) {
        if (j) {
            DropJoint(*j);
            if (j->ref) {
                j->joint->dynamics_ = nullptr;
            }
        }
    }
    for (auto& b : bodies_) {
        if (b) {
            DropBody(*b);
            if (b->ref) {
                b->rb->dynamics_ = nullptr;
            }
        }
    }
    for (auto& w : wheels_) {
        if (w && w->ref) {
            w->wheel->dynamics_ = nullptr;
        }
    }
    for (auto& s : statics_) {
        if (s) {
            world3d_->removeCollisionObject(s->object.get());
        }
    }
}

// Bullet keeps a gravity value on each body, so existing bodies are updated too; those without
// gravity keep zero.
void DynamicsWorld::SetGravity(const Vector3& g)
{
    gravity_ = g;
    world3d_->setGravity(Bt(g));
    for (auto& b : bodies_) {
        if (b && b->body) {
            b->body->setGravity(b->useGravity ? Bt(g) : btVector3(0, 0, 0));
        }
    }
}

namespace {
// Appends an entry and returns its index. Indices are never reused or shifted, because the
// components store them.
template <typename Entry, typename T>
int AddTo(std::vector<std::unique_ptr<Entry>>& list, T& item)
{
    auto e = std::make_unique<Entry>();
    e->ref = &item;
    list.push_back(std::move(e));
    return static_cast<int>(list.size()) - 1;
}
}  // namespace

void DynamicsWorld::AddBody(Rigidbody& body)
{
    // Adding twice is harmless: a body that already belongs to a dynamics world is left alone.
    if (body.dynamics_) {
        return;
    }
    body.slot_ = AddTo(bodies_, body);
    bodies_.back()->rb = &body;
    body.dynamics_ = this;
}

// Saves the velocities into the component before the Bullet body is destroyed, so a body built for
// it later starts from them. Constraints on the body are dropped first, as they point at it; their
// joint entries stay and can connect again.
void DynamicsWorld::RemoveBody(Rigidbody& body)
{
    if (body.dynamics_ != this || body.slot_ < 0) {
        return;
    }
    auto& e = bodies_.at(body.slot_);
    if (e->body) {
        body.velocity_ = Gl(e->body->getLinearVelocity());
        body.angularVelocity_ = Gl(e->body->getAngularVelocity());
    }
    // Joints on this body go with it.
    for (auto& j : joints_) {
        if (j && j->constraint && (j->a == e->body.get() || j->b == e->body.get())) {
            DropJoint(*j);
        }
    }
    DropBody(*e);
    e.reset();
    body.dynamics_ = nullptr;
    body.slot_ = -1;
}

void DynamicsWorld::AddWheel(WheelCollider& wheel)
{
    if (wheel.dynamics_) {
        return;
    }
    wheel.slot_ = AddTo(wheels_, wheel);
    wheels_.back()->wheel = &wheel;
    wheel.dynamics_ = this;
}

void DynamicsWorld::RemoveWheel(WheelCollider& wheel)
{
    if (wheel.dynamics_ != this || wheel.slot_ < 0) {
        return;
    }
    wheels_.at(wheel.slot_).reset();
    wheel.dynamics_ = nullptr;
    wheel.slot_ = -1;
    wheel.grounded_ = false;
}

void DynamicsWorld::AddJoint(HingeJoint& joint)
{
    if (joint.dynamics_) {
        return;
    }
    joint.slot_ = AddTo(joints_, joint);
    joints_.back()->joint = &joint;
    joint.dynamics_ = this;
}

void DynamicsWorld::RemoveJoint(HingeJoint& joint)
{
    if (joint.dynamics_ != this || joint.slot_ < 0) {
        return;
    }
    DropJoint(*joints_.at(joint.slot_));
    joints_.at(joint.slot_).reset();
    joint.dynamics_ = nullptr;
    joint.slot_ = -1;
}

// Null for a null body, one registered elsewhere or one not registered. A returned entry may still
// have no Bullet body, as with a kinematic one, so callers check that too.
DynamicsWorld::BodyEntry* DynamicsWorld::EntryOf(const Rigidbody* body) const
{
    if (!body || body->dynamics_ != this || body->slot_ < 0) {
        return nullptr;
    }
    return bodies_.at(body->slot_).get();
}

btRigidBody* DynamicsWorld::BodyOf(const Rigidbody& body) const
{
    BodyEntry* e = EntryOf(&body);
    return e ? e->body.get() : nullptr;
}

// While simulated this is the value the body was built with, computed or set; otherwise it is the
// component's own field.
Vector3 DynamicsWorld::CenterOfMassOf(const Rigidbody& body) const
{
    BodyEntry* e = EntryOf(&body);
    return e && e->body ? e->com : body.centerOfMass;
}

bool DynamicsWorld::IsConnected(const HingeJoint& joint) const
{
    if (joint.dynamics_ != this || joint.slot_ < 0) {
        return false;
    }
    const auto& e = joints_.at(joint.slot_);
    return e && e->constraint;
}

std::size_t DynamicsWorld::SimulatedBodyCount() const { return simulated_; }

namespace {

// Every collider a body may carry: on its object and below, up to the next body.
void CollectCandidates(Transform* t, const Rigidbody* owner, std::vector<Collider*>& out)
{
    GameObject* go = t->GetGameObject();
    // A nested rigidbody owns everything from its object down, so the walk ends there.
    if (auto* rb = go->GetComponent<Rigidbody>(); rb && rb != owner) {
        return;
    }
    for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* c = detail::ComponentCast<Collider>(go->GetComponentAt(i))) {
            out.push_back(c);
        }
    }
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        CollectCandidates(t->GetChild(i), owner, out);
    }
}

// The solid colliders a body carries: on its object and below, up to the next body.
void CollectColliders(Transform* t, const Rigidbody* owner, std::vector<Collider*>& out)
{
    GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) {
        return;
    }
    if (auto* rb = go->GetComponent<Rigidbody>(); rb && rb != owner) {
        return;
    }
    for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
        auto* c = detail::ComponentCast<Collider>(go->GetComponentAt(i));
        if (c && c->IsActiveAndEnabled() && !c->isTrigger) {
            out.push_back(c);
        }
    }
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        CollectColliders(t->GetChild(i), owner, out);
    }
}

}  // namespace

// The body leaves the world before it is freed, and the shapes go after the body that used them,
// the compound before its boxes. Calling it on an entry without a body leaves the count alone.
void DynamicsWorld::DropBody(BodyEntry& e)
{
    if (e.body) {
        world3d_->removeRigidBody(e.body.get());
        e.body.reset();
        --simulated_;
    }
    e.compound.reset();
    e.boxes.clear();
    e.colliders.clear();
}

// Creates the Bullet body from the colliders as they stand: boxes in the body's frame, then mass,
// centre of mass and inertia, then the shape and the body. Velocity comes from the old Bullet body
// if there is one, otherwise from the component, and must be read before the drop.
void DynamicsWorld::BuildBody(BodyEntry& e)
{
    Rigidbody& rb = *e.rb;
    Transform* t = rb.GetTransform();
    Vector3 velocity = rb.velocity_;
    Vector3 angular = rb.angularVelocity_;
    if (e.body) {
        velocity = Gl(e.body->getLinearVelocity());
        angular = Gl(e.body->getAngularVelocity());
        // A rebuilt body keeps the pose the dynamics had, not a rounded read-back.
        DropBody(e);
    }

    std::vector<Collider*> colliders;
    CollectColliders(t, &rb, colliders);
    const Vector3 position = t->Position();
    const Quaternion rotation = t->Rotation();
    const Quaternion inverse = glm::conjugate(rotation);

    struct LocalBox {
        Vector3 center;
        Vector3 axes[3];
        Vector3 half;
        float volume;
    };
    std::vector<LocalBox> boxes;
    float volume = 0.0f;
    for (Collider* c : colliders) {
        const WorldBox w = c->GetWorldBox();
        LocalBox b;
        // The conjugate undoes a unit rotation. Scale is not divided out here, because it is
        // already in the box's centre and half extents.
        b.center = inverse * (w.center - position);
        for (int i = 0; i < 3; ++i) {
            b.axes[i] = inverse * w.axes[i];
        }
        b.half = w.halfExtents;
        // The product of the half extents times 8 is the full volume: halves of 0.5 give 1.
        b.volume = 8.0f * b.half.x * b.half.y * b.half.z;
        volume += b.volume;
        boxes.push_back(b);
        e.colliders.push_back(c);
    }

    // A mass that is not finite becomes 1; zero and negative masses are raised to MinMass.
    e.mass = std::isfinite(rb.mass) ? std::max(rb.mass, MinMass) : 1.0f;
    Vector3 com(0.0f);
    if (!rb.automaticCenterOfMass) {
        com = rb.centerOfMass;
    } else if (volume > 0.0f) {
        // The average of the box centres weighted by volume: volumes 1 and 3 at x = 0 and x = 4
        // put the centre at x = 3.
        for (const auto& b : boxes) {
            com += b.center * (b.volume / volume);
        }
    }
    if (!std::isfinite(com.x) || !std::isfinite(com.y) || !std::isfinite(com.z)) {
        com = Vector3(0.0f);
    }
    e.com = com;

    // Inertia about the centre of mass from the boxes (uniform density), kept on the
    // body's own axes.
    glm::mat3 inertia(0.0f);
    for (const auto& b : boxes) {
        // Mass is shared out by volume, which is what uniform density means; boxes without any
        // volume add no inertia.
        const float m = volume > 0.0f ? e.mass * b.volume / volume : 0.0f;
        const glm::mat3 r(b.axes[0], b.axes[1], b.axes[2]);
        const Vector3 h = b.half;
        // The inertia of a solid box about its own centre, written with half extents: mass 1 and
        // halves of 0.5 give 1/6 on each axis.
        const glm::mat3 local(m / 3.0f * (h.y * h.y + h.z * h.z), 0, 0,  //
                              0, m / 3.0f * (h.x * h.x + h.z * h.z), 0,  //
                              0, 0, m / 3.0f * (h.x * h.x + h.y * h.y));
        const Vector3 d = b.center - com;
        // The box's inertia is turned into the body's axes, and the parallel axis term then
        // accounts for its distance from the centre of mass.
        inertia += r * local * glm::transpose(r) + m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    }
    btVector3 localInertia(inertia[0][0], inertia[1][1], inertia[2][2]);
    // Written as a negated test so that NaN also lands here. A body without colliders has zero
    // inertia and gets unit values, since Bullet reads a zero as an axis that cannot turn.
    if (!(localInertia.x() > 0.0f && localInertia.y() > 0.0f && localInertia.z() > 0.0f)) {
        localInertia = btVector3(1, 1, 1);
    }

    btCollisionShape* shape = nullptr;
    if (boxes.empty()) {
        // A body without solid colliders still falls and takes impulses, but touches nothing.
        e.empty = std::make_unique<btEmptyShape>();
        shape = e.empty.get();
    } else {
        e.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(boxes.size()));
        for (const auto& b : boxes) {
            auto box = std::make_unique<btBoxShape>(Bt(b.half));
            box->setMargin(0.0f);
            btTransform child;
            // Bullet's body origin is the centre of mass, so the boxes are shifted to be relative
            // to it.
            child.setOrigin(Bt(b.center - com));
            child.setBasis(btMatrix3x3(b.axes[0].x, b.axes[1].x, b.axes[2].x,  //
                                       b.axes[0].y, b.axes[1].y, b.axes[2].y,  //
                                       b.axes[0].z, b.axes[1].z, b.axes[2].z));
            e.compound->addChildShape(child, box.get());
            e.boxes.push_back(std::move(box));
        }
        shape = e.compound.get();
    }

    btRigidBody::btRigidBodyConstructionInfo info(e.mass, nullptr, shape, localInertia);
    info.m_startWorldTransform.setOrigin(Bt(position + rotation * com));
    info.m_startWorldTransform.setRotation(Bt(rotation));
    info.m_friction = SurfaceFriction;
    // Bullet's damping is off because Simulate applies drag itself.
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = 0.0f;
    info.m_angularSleepingThreshold = 0.0f;
    e.body = std::make_unique<btRigidBody>(info);
    // Keeps the body from falling asleep, so it responds to wheel impulses and changes made by the
    // game at any time.
    e.body->setActivationState(DISABLE_DEACTIVATION);
    e.useGravity = rb.useGravity;
    if (!e.useGravity) {
        // This flag must be set before the body is added, as adding gives the world's gravity to a
        // body without it.
        e.body->setFlags(e.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    world3d_->addRigidBody(e.body.get());
    if (!e.useGravity) {
        e.body->setGravity(btVector3(0, 0, 0));
    }
    e.body->setLinearVelocity(Bt(velocity));
    e.body->setAngularVelocity(Bt(angular));
    e.lastPosition = position;
    e.lastRotation = rotation;
    ++simulated_;
}

// Brings the Bullet bodies in line with the components: drops those that are gone, disabled or
// kinematic, rebuilds those whose set of colliders changed, and passes on poses and gravity
// switches for the rest.
void DynamicsWorld::SyncBodies()
{
    for (auto& slot : bodies_) {
        if (!slot) {
            continue;
        }
        BodyEntry& e = *slot;
        // The rigidbody no longer exists, so only the entry's own objects may be touched, not rb.
        if (!e.ref) {
            DropBody(e);
            continue;
        }
        const bool dynamic = e.rb->IsActiveAndEnabled() && !e.rb->isKinematic;
        if (!dynamic) {
            if (e.body) {
                // The velocities go back to the component, so a body that turns dynamic again
                // continues with them.
                e.rb->velocity_ = Gl(e.body->getLinearVelocity());
                e.rb->angularVelocity_ = Gl(e.body->getAngularVelocity());
                DropBody(e);
            }
            continue;
        }
        // The same colliders CollectColliders finds: a collider under an inactive object is
        // not active and enabled, and a body there ends the walk either way.
        if (e.candidatesVersion != detail::HierarchyVersion()) {
            e.candidates.clear();
            CollectCandidates(e.rb->GetTransform(), e.rb, e.candidates);
            e.candidatesVersion = detail::HierarchyVersion();
        }
        // A scratch list reused to save allocations. SyncStatics overwrites it as well, so its
        // contents last only for the current pass.
        std::vector<Collider*>& colliders = colliders_;
        colliders.clear();
        for (Collider* c : e.candidates) {
            if (c->IsActiveAndEnabled() && !c->isTrigger) {
                colliders.push_back(c);
            }
        }
        // Compares which colliders take part and their order; without a body this is false and
        // leads to the first build.
        const bool sameShape = e.body && colliders.size() == e.colliders.size() &&
                               std::equal(colliders.begin(), colliders.end(), e.colliders.begin());
        Transform* t = e.rb->GetTransform();
        if (!sameShape) {
            BuildBody(e);
            continue;
        }
        const Vector3 position = t->Position();
        const Quaternion rotation = t->Rotation();
        // An exact comparison works because WriteBack stores the values read back from the
        // transform, so an untouched object matches bit for bit.
        if (position != e.lastPosition || rotation != e.lastRotation) {
            // Set by the game: the body jumps there and keeps its velocity.
            btTransform pose;
            pose.setOrigin(Bt(position + rotation * e.com));
            pose.setRotation(Bt(rotation));
            e.body->setWorldTransform(pose);
            e.body->setInterpolationWorldTransform(pose);
            e.lastPosition = position;
            e.lastRotation = rotation;
        }
        const bool gravity = e.rb->useGravity;
        if (gravity != e.useGravity) {
            e.useGravity = gravity;
            // The flag decides whether later changes of the world's gravity reach the body, and
            // the value below acts at once; both have to change together.
            e.body->setFlags(gravity ? e.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                     : e.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            e.body->setGravity(gravity ? Bt(gravity_) : btVector3(0, 0, 0));
        }
    }
}

// Mirrors each solid collider that is not in a simulated body's shape, including those of
// kinematic bodies. Entries are marked as seen along the way, and unmarked ones are removed at the
// end.
void DynamicsWorld::SyncStatics()
{
    PhysicsWorld* physics = world_.FindExtension<PhysicsWorld>();
    for (auto& s : statics_) {
        if (s) {
            s->seen = false;
        }
    }
    if (physics) {
        physics->CollidersInto(colliders_);
        for (Collider* c : colliders_) {
            if (c->isTrigger) {
                continue;
            }
            Rigidbody* rb = c->AttachedRigidbody();
            if (rb) {
                BodyEntry* be = EntryOf(rb);
                if (be && be->body) {
                    continue;  // part of that body's shape
                }
            }
            StaticEntry* s = nullptr;
            // A new collider can be allocated at the address of a destroyed one. The live
            // reference tells them apart, so the newcomer gets an entry of its own.
            if (auto it = staticByCollider_.find(c); it != staticByCollider_.end() && it->second->ref.Get() == c) {
                s = it->second;
            }
            // A box that stands still is left as it is.
            const std::uint64_t version = c->GetTransform()->WorldPoseVersion();
            const Vector3 center = c->LocalCenter();
            const Vector3 size = c->LocalSize();
            if (s && s->poseVersion == version && s->localCenter == center && s->localSize == size) {
                s->seen = true;
                continue;
            }
            const WorldBox box = c->GetWorldBox();
            if (!s) {
                auto entry = std::make_unique<StaticEntry>();
                entry->ref = c;
                entry->collider = c;
                entry->object = std::make_unique<btCollisionObject>();
                entry->object->setFriction(SurfaceFriction);
                entry->shape = std::make_unique<btBoxShape>(Bt(box.halfExtents));
                entry->shape->setMargin(0.0f);
                entry->object->setCollisionShape(entry->shape.get());
                entry->object->setWorldTransform(FromBox(box));
                entry->box = box;
                // Fixed boxes belong to the static group and leave that group out of their mask,
                // so pairs of them are never tested against each other.
                world3d_->addCollisionObject(entry->object.get(), btBroadphaseProxy::StaticFilter,
                                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                s = entry.get();
                staticByCollider_[c] = s;
                statics_.push_back(std::move(entry));
            } else if (!SameBox(box, s->box)) {
                if (box.halfExtents != s->box.halfExtents) {
                    // The assignment frees the old shape, so the object must be given the new one
                    // right away.
                    s->shape = std::make_unique<btBoxShape>(Bt(box.halfExtents));
                    s->shape->setMargin(0.0f);
                    s->object->setCollisionShape(s->shape.get());
                }
                s->object->setWorldTransform(FromBox(box));
                s->box = box;
                // Wheel rays are cast before the next step and search by these bounds, so they
                // must be current now.
                world3d_->updateSingleAabb(s->object.get());
            }
            s->poseVersion = version;
            s->localCenter = center;
            s->localSize = size;
            s->seen = true;
        }
    }
    // Colliders that left (or joined a body) leave the mirror; the order of the rest stays.
    for (auto& s : statics_) {
        if (s && !s->seen) {
            world3d_->removeCollisionObject(s->object.get());
            // The map may already point to a newer entry for a collider at the same address; that
            // one must stay.
            if (auto it = staticByCollider_.find(s->collider); it != staticByCollider_.end() && it->second == s.get()) {
                staticByCollider_.erase(it);
            }
            s.reset();
        }
    }
    // Unlike the other lists this one can be compacted, since no component stores an index into it
    // and the map points at the entries themselves.
    statics_.erase(std::remove(statics_.begin(), statics_.end(), nullptr), statics_.end());
}

void DynamicsWorld::DropJoint(JointEntry& e)
{
    if (e.constraint) {
        world3d_->removeConstraint(e.constraint.get());
        e.constraint.reset();
    }
    e.a = e.b = nullptr;
}

// Makes, keeps or drops each joint's constraint according to the Bullet bodies that exist at this
// step, so it has to run after SyncBodies.
void DynamicsWorld::SyncJoints()
{
    for (auto& slot : joints_) {
        if (!slot) {
            continue;
        }
        JointEntry& e = *slot;
        if (!e.ref || !e.joint->IsActiveAndEnabled()) {
            DropJoint(e);
            continue;
        }
        HingeJoint& j = *e.joint;
        Rigidbody* own = j.GetComponent<Rigidbody>();
        BodyEntry* ea = EntryOf(own);
        Rigidbody* other = j.connectedBody.Get();
        BodyEntry* eb = other ? EntryOf(other) : nullptr;
        btRigidBody* a = ea ? ea->body.get() : nullptr;
        btRigidBody* b = eb ? eb->body.get() : nullptr;
        // The joint's own body must be simulated. A connected body, if one is set, must be too and
        // must be a different one; without one the hinge is fixed to the world.
        const bool ready = a && (!other || b) && a != b;
        if (!ready) {
            DropJoint(e);
            continue;
        }
        // Anchors and axis are read only when a constraint is made; while both bodies stay the
        // same it is kept as it is.
        if (e.constraint && e.a == a && e.b == b) {
            continue;
        }
        DropJoint(e);
        Transform* jt = j.GetTransform();
        const Vector3 worldAnchor = jt->TransformPoint(j.anchor);
        Vector3 worldAxis = jt->TransformDirection(j.axis);
        // A zero or non-finite axis cannot be normalised, so the object's right direction replaces
        // it.
        if (!(glm::length(worldAxis) > 0.0f) || !std::isfinite(glm::length(worldAxis))) {
            worldAxis = jt->Right();
        }
        worldAxis = glm::normalize(worldAxis);
        const btTransform ta = a->getCenterOfMassTransform();
        // Bullet wants pivots and axes in each body's centre of mass frame. For a rotation the
        // transpose is the inverse, which is enough for a direction.
        const btVector3 pivotA = ta.inverse() * Bt(worldAnchor);
        const btVector3 axisA = ta.getBasis().transpose() * Bt(worldAxis);
        if (b) {
            const btTransform tb = b->getCenterOfMassTransform();
            const Vector3 connected =
                j.autoConfigureConnectedAnchor ? worldAnchor : other->GetTransform()->TransformPoint(j.connectedAnchor);
            const btVector3 pivotB = tb.inverse() * Bt(connected);
            const btVector3 axisB = tb.getBasis().transpose() * Bt(worldAxis);
            e.constraint = std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, axisA, axisB);
        } else {
            e.constraint = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
        }
        // The second argument turns off collisions between the two linked bodies.
        world3d_->addConstraint(e.constraint.get(), true);
        e.a = a;
        e.b = b;
    }
}

// Groups the wheels by simulated body, finds the ground under each with one ray, then runs several
// short substeps of spring, tyre and brake forces. Impulses change the bodies' velocities at once,
// so each wheel and substep sees the effect of those before it; the poses stay put until Bullet's
// step.
void DynamicsWorld::RunWheels(float dt)
{
    // The wheels of each simulated body, in the order they joined.
    struct Ground {
        WheelCollider* wheel;
        bool hit;
        Vector3 point, normal;
        btRigidBody* other;
        float compression;
        float loadSum;
    };
    std::vector<std::pair<BodyEntry*, std::vector<Ground>>> vehicles;
    for (auto& slot : wheels_) {
        if (!slot || !slot->ref) {
            continue;
        }
        WheelCollider& w = *slot->wheel;
        BodyEntry* be = w.IsActiveAndEnabled() ? EntryOf(w.AttachedRigidbody()) : nullptr;
        if (!be || !be->body) {
            // A wheel without a simulated body reports no contact and no load, instead of the last
            // values it had.
            w.grounded_ = false;
            w.load_ = 0.0f;
            continue;
        }
        // A linear search in a vector keeps vehicles and wheels in joining order, so impulses are
        // applied in the same order each step.
        auto it = std::find_if(vehicles.begin(), vehicles.end(), [&](const auto& v) { return v.first == be; });
        if (it == vehicles.end()) {
            vehicles.emplace_back(be, std::vector<Ground>{});
            it = vehicles.end() - 1;
        }
        it->second.push_back(Ground{&w, false, Vector3(0.0f), Vector3(0, 1, 0), nullptr, 0.0f, 0.0f});
    }

    for (auto& [be, wheels] : vehicles) {
        btRigidBody& body = *be->body;
        const float speed = body.getLinearVelocity().length();
        int steps = 1;
        for (const auto& g : wheels) {
            const WheelCollider& w = *g.wheel;
            // The wheel that asks for the most substeps decides for the whole vehicle, since its
            // wheels are stepped together.
            steps = std::max(steps, speed < w.substepThreshold_ ? w.stepsBelow_ : w.stepsAbove_);
        }
        steps = std::min(steps, 1000);
        const float h = dt / static_cast<float>(steps);

        // One ray per wheel and fixed step, from the top of its travel.
        for (auto& g : wheels) {
            WheelCollider& w = *g.wheel;
            Transform* t = w.GetTransform();
            // The lower limit keeps the wheel's inertia, a divisor below, above zero.
            const float radius = std::max(FiniteOr(w.radius, 0.0f), 0.01f);
            const float travel = std::max(FiniteOr(w.suspensionDistance, 0.0f), 0.0f);
            const Vector3 top = t->TransformPoint(w.center);
            const Vector3 down = -t->Up();
            const Vector3 end = top + down * (travel + radius);
            WheelRay ray(Bt(top), Bt(end), &body);
            world3d_->rayTest(Bt(top), Bt(end), ray);
            if (ray.hasHit()) {
                // The hit fraction covers the whole ray: travel 0.3, radius 0.4 and fraction 0.7
                // give a distance of 0.49, so an extension of 0.09 and a compression of 0.21.
                const float distance = (travel + radius) * ray.m_closestHitFraction;
                g.hit = true;
                g.point = Gl(ray.m_hitPointWorld);
                g.normal = glm::normalize(Gl(ray.m_hitNormalWorld));
                g.other = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
                // A body with infinite mass cannot be moved, so it is treated like fixed ground.
                if (g.other && g.other->getInvMass() == 0.0f) {
                    g.other = nullptr;
                }
                w.extension_ = std::clamp(distance - radius, 0.0f, travel);
                // Not clamped, unlike the extension: ground closer to the top than the radius
                // compresses the spring beyond its travel.
                g.compression = travel - (distance - radius);
            } else {
                w.extension_ = travel;
            }
            w.grounded_ = g.hit;
            if (!g.hit) {
                w.load_ = 0.0f;
            }
        }

        // Fetched once, because substeps change velocities but not positions.
        const btVector3 comWorld = body.getCenterOfMassPosition();
        for (int step = 0; step < steps; ++step) {
            for (auto& g : wheels) {
                WheelCollider& w = *g.wheel;
                Transform* t = w.GetTransform();
                const float radius = std::max(FiniteOr(w.radius, 0.0f), 0.01f);
                const float wheelMass = std::max(FiniteOr(w.mass, 0.0f), 0.01f);
                const float inertia = 0.5f * wheelMass * radius * radius;
                const float motor = FiniteOr(w.motorTorque, 0.0f);
                const float brake = std::max(FiniteOr(w.brakeTorque, 0.0f), 0.0f);

                // The motor turns the wheel whether or not it touches the ground; the tyre code
                // below trades that spin for a push.
                w.omega_ += motor * h / inertia;

                if (g.hit) {
                    const btVector3 rel = Bt(g.point) - comWorld;
                    // The contact point's velocity relative to the ground body, read afresh on
                    // each call so that it includes the impulses applied so far.
                    auto velocityAt = [&]() {
                        Vector3 v = Gl(body.getVelocityInLocalPoint(rel));
                        if (g.other) {
                            v -= Gl(g.other->getVelocityInLocalPoint(Bt(g.point) - g.other->getCenterOfMassPosition()));
                        }
                        return v;
                    };
                    // The ground body takes the opposite impulse, which conserves momentum between
                    // the two.
                    auto push = [&](const Vector3& impulse) {
                        body.applyImpulse(Bt(impulse), rel);
                        if (g.other) {
                            g.other->applyImpulse(Bt(-impulse), Bt(g.point) - g.other->getCenterOfMassPosition());
                        }
                    };
                    // The change in contact speed caused by a unit impulse along dir. Dividing a
                    // speed by it gives the impulse that cancels that speed.
                    auto denominator = [&](const Vector3& dir) {
                        float d = body.computeImpulseDenominator(Bt(g.point), Bt(dir));
                        if (g.other) {
                            d += g.other->computeImpulseDenominator(Bt(g.point), Bt(dir));
                        }
                        return d;
                    };

                    // Suspension: spring about the rest point, damper on the compression speed.
                    const JointSpring& s = w.suspensionSpring;
                    const float travel = std::max(FiniteOr(w.suspensionDistance, 0.0f), 0.0f);
                    // A target of 0 rests at full compression and 1 at full extension; 0.5 with
                    // travel 0.3 gives 0.15.
                    const float rest = (1.0f - std::clamp(FiniteOr(s.targetPosition, 0.5f), 0.0f, 1.0f)) * travel;
                    // The ground pushes back along its normal: along a tilted suspension axis the
                    // spring would shove a standing vehicle sideways or along.
                    const float compressionSpeed = -glm::dot(velocityAt(), g.normal);
                    float load = FiniteOr(s.spring, 0.0f) * (g.compression - rest) + FiniteOr(s.damper, 0.0f) * compressionSpeed;
                    // The suspension only pushes: a negative force, from a spring short of its
                    // rest point or a fast rebound, becomes zero. With spring 35000, compression
                    // 0.21 and rest 0.15 the load is 2100 before damping.
                    load = Finite(load) ? std::max(load, 0.0f) : 0.0f;
                    g.loadSum += load;
                    push(g.normal * (load * h));

                    // Tyre directions on the ground plane.
                    const Quaternion steer = EulerToQuaternion(Vector3(0.0f, FiniteOr(w.steerAngle, 0.0f), 0.0f));
                    Vector3 forward = t->Rotation() * (steer * Vector3(0, 0, 1));
                    // Removing the part along the normal lays the steered direction flat on the
                    // ground, so tyre forces do not lift or press the body.
                    forward -= g.normal * glm::dot(forward, g.normal);
                    const float fl = glm::length(forward);
                    // A wheel pointing straight along the normal has no rolling direction, so it
                    // gets no tyre force.
                    if (fl > 1e-6f) {
                        forward /= fl;
                        const Vector3 side = glm::normalize(glm::cross(g.normal, forward));

                        const Vector3 v = velocityAt();
                        const float vLong = glm::dot(v, forward);
                        const float vLat = glm::dot(v, side);
                        const float rolling = std::max(std::fabs(vLong), MinSlipSpeed);

                        // Sideways: the curve's force, never more than stops the sliding.
                        {
                            const float grip = w.sidewaysFriction.Evaluate(vLat / rolling) *
                                               std::max(FiniteOr(w.sidewaysFriction.stiffness, 0.0f), 0.0f);
                            const float limit = grip * load * h;
                            const float d = denominator(side);
                            // The impulse that would stop the sliding, then limited by grip.
                            // Sliding at 2 with a denominator of 0.001 asks for -2000; grip 1,
                            // load 3000 and a substep of 0.02 allow 60, which leaves a speed of
                            // 1.94.
                            float j = d > 0.0f ? -vLat / d : 0.0f;
                            j = std::clamp(j, -limit, limit);
                            if (Finite(j) && j != 0.0f) {
                                push(side * j);
                            }
                        }
                        // Along the tyre: slip between the wheel's surface and the ground.
                        {
                            // Positive when the wheel's surface outruns the ground, as under
                            // power, and negative under braking. The velocity is read again
                            // because the sideways push may have changed it.
                            const float u = w.omega_ * radius - glm::dot(velocityAt(), forward);
                            const float grip = w.forwardFriction.Evaluate(u / rolling) *
                                               std::max(FiniteOr(w.forwardFriction.stiffness, 0.0f), 0.0f);
                            const float limit = grip * load * h;
                            // The impulse also changes the wheel's spin, so the wheel's share is
                            // added: mass 20 and radius 0.4 give an inertia of 1.6 and a share of
                            // 0.1. The unlimited impulse thus ends the slip exactly.
                            const float d = denominator(forward) + radius * radius / inertia;
                            float j = d > 0.0f ? u / d : 0.0f;
                            j = std::clamp(j, -limit, limit);
                            if (Finite(j) && j != 0.0f) {
                                push(forward * j);
                                // The reaction on the wheel: pushing the body forward slows the
                                // spin, and braking through the ground keeps the wheel turning.
                                w.omega_ -= j * radius / inertia;
                            }
                        }
                    }
                }

                // Brake and the wheel's own damping slow the spin, never past standstill.
                const float damping = std::max(FiniteOr(w.wheelDampingRate, 0.0f), 0.0f);
                const float slow = (brake + damping * std::fabs(w.omega_)) * h / inertia;
                // With brake 100, inertia 1.6 and a substep of 0.02 the spin can lose 1.25: a spin
                // of 1 stops, a spin of 3 drops to 1.75.
                if (std::fabs(w.omega_) <= slow) {
                    w.omega_ = 0.0f;
                } else {
                    w.omega_ -= std::copysign(slow, w.omega_);
                }
                // Spin carries over to later steps, so one bad value would otherwise stay for
                // good.
                if (!Finite(w.omega_)) {
                    w.omega_ = 0.0f;
                }
            }
        }
        for (auto& g : wheels) {
            // The reported load is the average over the substeps.
            g.wheel->load_ = g.hit ? g.loadSum / static_cast<float>(steps) : 0.0f;
        }
    }
}

// Copies Bullet's poses to the transforms and updates the wheels' reported speed and angle.
void DynamicsWorld::WriteBack(float dt)
{
    std::vector<BodyEntry*> order;
    for (auto& slot : bodies_) {
        if (slot && slot->body && slot->ref) {
            order.push_back(slot.get());
        }
    }
    // Moving a parent carries its children along, so parents are placed first and each child body
    // then sets its own world pose. The stable sort keeps slot order among equals.
    std::stable_sort(order.begin(), order.end(), [](const BodyEntry* a, const BodyEntry* b) {
        return Depth(a->rb->GetTransform()) < Depth(b->rb->GetTransform());
    });
    for (BodyEntry* e : order) {
        const btTransform& pose = e->body->getCenterOfMassTransform();
        const Quaternion rotation = glm::normalize(Gl(pose.getRotation()));
        // Turns the centre of mass position back into the object's origin, the reverse of the
        // shift made when the body was placed.
        const Vector3 position = Gl(pose.getOrigin()) - rotation * e->com;
        e->rb->GetTransform()->SetPositionAndRotation(position, rotation);
    }
    // A second pass, once all bodies are placed, stores what the transforms return rather than
    // what was set; rounding would otherwise look like a move by the game.
    for (BodyEntry* e : order) {
        e->lastPosition = e->rb->GetTransform()->Position();
        e->lastRotation = e->rb->GetTransform()->Rotation();
    }
    for (auto& slot : wheels_) {
        if (!slot || !slot->ref) {
            continue;
        }
        WheelCollider& w = *slot->wheel;
        // From radians per second to turns per minute: 10 becomes about 95.5.
        w.rpm_ = w.omega_ * 60.0f / 6.28318530718f;
        w.spinAngle_ = std::fmod(w.spinAngle_ + w.omega_ * dt * 57.2957795131f, 360.0f);
        // std::fmod keeps the sign of its first argument, so a wheel rolling backwards is brought
        // into the 0 to 360 range here: -10 becomes 350.
        if (w.spinAngle_ < 0.0f) {
            w.spinAngle_ += 360.0f;
        }
    }
}

void DynamicsWorld::Simulate(float dt)
{
    // Refuses zero, negative and NaN time steps in a single test.
    if (!(dt > 0.0f)) {
        return;
    }
    SyncBodies();
    // With nothing to move, the colliders, joints and wheels are not processed; the next step that
    // has a body catches up.
    if (simulated_ == 0) {
        return;
    }
    SyncStatics();
    SyncJoints();
    for (auto& slot : bodies_) {
        if (slot && slot->body) {
            const float drag = std::max(FiniteOr(slot->rb->drag, 0.0f), 0.0f);
            const float angularDrag = std::max(FiniteOr(slot->rb->angularDrag, 0.0f), 0.0f);
            // Dividing instead of subtracting means drag can slow a body but never reverse it:
            // drag 5 over 0.02 divides the velocity by 1.1.
            slot->body->setLinearVelocity(slot->body->getLinearVelocity() / (1.0f + dt * drag));
            slot->body->setAngularVelocity(slot->body->getAngularVelocity() / (1.0f + dt * angularDrag));
        }
    }
    RunWheels(dt);
    // Zero substeps makes Bullet advance by exactly dt in one step, without its own fixed clock or
    // interpolation.
    world3d_->stepSimulation(dt, 0);
    WriteBack(dt);
}

}  // namespace engine
