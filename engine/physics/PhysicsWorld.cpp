#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <btBulletCollisionCommon.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Guard.h"
#include "engine/HierarchyVersion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Only a pair of a trigger and a collider, at least one of them on a body, is ever reported,
// so only such pairs are handed to the narrow phase: static scenery never meets static
// scenery, and two solid colliders (a vehicle on the ground) never meet here at all (the
// dynamics have their own world). One group per kind, and the kinds each one meets:
constexpr int BodyTrigger = 1;
constexpr int BodySolid = 2;
constexpr int StaticTrigger = 4;
constexpr int StaticSolid = 8;

int GroupOf(bool hasBody, bool trigger)
{
    return hasBody ? (trigger ? BodyTrigger : BodySolid) : (trigger ? StaticTrigger : StaticSolid);
}

int MeetsOf(int group)
{
    switch (group) {
    case BodyTrigger:
        return BodyTrigger | BodySolid | StaticTrigger | StaticSolid;
    case BodySolid:
        return BodyTrigger | StaticTrigger;
    case StaticTrigger:
        return BodyTrigger | BodySolid;
    default:
        return BodyTrigger;
    }
}

enum TriggerKind { Enter, Stay, Exit };

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

}  // namespace

struct PhysicsWorld::Entry {
    Ref<Collider> ref;
    Collider* collider = nullptr;
    int handle = -1;
    std::uint64_t order = 0;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btBoxShape> shape;
    Vector3 half{-1.0f};
    WorldBox box;
    // What the box was made from: the pose's version and the collider's own box.
    std::uint64_t poseVersion = 0;
    Vector3 localCenter{0.0f};
    Vector3 localSize{0.0f};
    // The body the collider belongs to, as found while the tree stood as it did at
    // bodyVersion.
    Rigidbody* body = nullptr;
    std::uint64_t bodyVersion = 0;
    bool synced = false;
    bool hasBody = false;
    bool trigger = false;
    bool inWorld = false;
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      collisionWorld_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get()))
{
    // Only colliders on a body are brought up to date by Bullet each step; static ones are
    // re-placed when they move (SyncBox), as most of a stage never does.
    collisionWorld_->setForceUpdateAllAabbs(false);
    stepToken_ = world_.PhysicsStep().Add([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
    world_.PhysicsStep().Remove(stepToken_);
    for (auto& e : entries_) {
        if (e && e->inWorld) {
            collisionWorld_->removeCollisionObject(e->object.get());
        }
        if (e && e->ref) {
            e->collider->physics_ = nullptr;
        }
    }
}

PhysicsWorld& PhysicsWorld::Current()
{
    World* w = World::Current();
    if (!w) {
        throw std::logic_error("no current world for the physics layer");
    }
    return w->Extension<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.physics_) {
        return;
    }
    int handle;
    if (!freeHandles_.empty()) {
        handle = freeHandles_.back();
        freeHandles_.pop_back();
    } else {
        handle = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    auto e = std::make_unique<Entry>();
    e->ref = &collider;
    e->collider = &collider;
    e->handle = handle;
    e->order = nextOrder_++;
    e->object = std::make_unique<btCollisionObject>();
    e->object->setUserIndex(handle);
    collider.physics_ = this;
    collider.handle_ = handle;
    entries_[handle] = std::move(e);
    ++live_;
}

void PhysicsWorld::Remove(Collider& collider)
{
    if (collider.physics_ != this || collider.handle_ < 0) {
        return;
    }
    const int handle = collider.handle_;
    auto& e = entries_.at(handle);
    const std::uint64_t order = e->order;
    std::erase_if(contacts_, [order](const Pair& p) { return p.first == order || p.second == order; });
    if (e->inWorld) {
        collisionWorld_->removeCollisionObject(e->object.get());
    }
    e.reset();
    freeHandles_.push_back(handle);
    collider.physics_ = nullptr;
    collider.handle_ = -1;
    --live_;
}

void PhysicsWorld::Insert(Entry& e)
{
    if (e.inWorld) {
        collisionWorld_->removeCollisionObject(e.object.get());
    }
    // A resting static collider still meets the active ones on bodies: Bullet skips a pair
    // only when neither side is active.
    e.object->forceActivationState(e.hasBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int group = GroupOf(e.hasBody, e.trigger);
    collisionWorld_->addCollisionObject(e.object.get(), group, MeetsOf(group));
    e.inWorld = true;
}

Rigidbody* PhysicsWorld::BodyOf(Entry& e)
{
    const std::uint64_t version = detail::HierarchyVersion();
    if (e.bodyVersion != version) {
        e.body = e.collider->AttachedRigidbody();
        e.bodyVersion = version;
    }
    return e.body;
}

void PhysicsWorld::Sync(Entry& e)
{
    const bool hasBody = BodyOf(e) != nullptr;
    // Most colliders stand still: their box is made again only when their pose or their
    // own box changed.
    const std::uint64_t version = e.collider->GetTransform()->WorldPoseVersion();
    const Vector3 center = e.collider->LocalCenter();
    const Vector3 size = e.collider->LocalSize();
    if (!e.synced || version != e.poseVersion || center != e.localCenter || size != e.localSize) {
        SyncBox(e);
        e.poseVersion = version;
        e.localCenter = center;
        e.localSize = size;
    }
    const bool trigger = e.collider->isTrigger;
    if (!e.inWorld || hasBody != e.hasBody || trigger != e.trigger) {
        e.hasBody = hasBody;
        e.trigger = trigger;
        Insert(e);
    }
}

void PhysicsWorld::SyncBox(Entry& e)
{
    const WorldBox box = e.collider->GetWorldBox();
    bool moved = !e.synced || box.center != e.box.center || box.halfExtents != e.box.halfExtents;
    for (int i = 0; i < 3 && !moved; ++i) {
        moved = box.axes[i] != e.box.axes[i];
    }
    if (box.halfExtents != e.half) {
        // Bullet keeps a margin inside its boxes; without one the box is exactly this size.
        e.shape = std::make_unique<btBoxShape>(Bt(box.halfExtents));
        e.shape->setMargin(0.0f);
        e.object->setCollisionShape(e.shape.get());
        e.half = box.halfExtents;
    }
    if (moved) {
        btTransform t;
        t.setOrigin(Bt(box.center));
        t.setBasis(btMatrix3x3(box.axes[0].x, box.axes[1].x, box.axes[2].x,  //
                               box.axes[0].y, box.axes[1].y, box.axes[2].y,  //
                               box.axes[0].z, box.axes[1].z, box.axes[2].z));
        e.object->setWorldTransform(t);
        e.box = box;
        e.synced = true;
        if (e.inWorld && !e.hasBody) {
            collisionWorld_->updateSingleAabb(e.object.get());
        }
    }
}

void PhysicsWorld::SyncAll()
{
    if (DynamicsWorld* dynamics = world_.FindExtension<DynamicsWorld>()) {
        Guarded([&] { dynamics->Simulate(world_.GetTime().fixedDeltaTime); });
    }
    for (auto& e : entries_) {
        if (e) {
            Guarded([&] { Sync(*e); });
        }
    }
}

Collider* PhysicsWorld::LiveCollider(int handle) const
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= entries_.size() || !entries_[handle] ||
        !entries_[handle]->ref) {
        return nullptr;
    }
    return entries_[handle]->collider;
}

void PhysicsWorld::Step()
{
    SyncAll();
    collisionWorld_->performDiscreteCollisionDetection();

    touching_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        bool touch = false;
        for (int p = 0; p < m->getNumContacts() && !touch; ++p) {
            touch = m->getContactPoint(p).getDistance() <= 0.0f;
        }
        if (!touch) {
            continue;
        }
        Entry* a = entries_.at(m->getBody0()->getUserIndex()).get();
        Entry* b = entries_.at(m->getBody1()->getUserIndex()).get();
        if (!a || !b || !a->ref || !b->ref || (!a->collider->isTrigger && !b->collider->isTrigger)) {
            continue;
        }
        Rigidbody* bodyA = BodyOf(*a);
        Rigidbody* bodyB = BodyOf(*b);
        if ((!bodyA && !bodyB) || bodyA == bodyB) {
            continue;
        }
        if (b->order < a->order) {
            std::swap(a, b);
        }
        touching_.push_back(Pair{a->order, b->order, a->ref, b->ref});
    }
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

    previous_.swap(contacts_);
    contacts_.assign(touching_.begin(), touching_.end());
    for (const Pair& pair : touching_) {
        SendPair(pair, std::binary_search(previous_.begin(), previous_.end(), pair) ? Stay : Enter);
    }
    for (const Pair& pair : previous_) {
        if (!std::binary_search(touching_.begin(), touching_.end(), pair)) {
            SendPair(pair, Exit);
        }
    }
    // Pairs whose collider left during the callbacks are gone from contacts_ already.
}

void PhysicsWorld::SendPair(const Pair& pair, int kind)
{
    // An earlier callback may have taken either collider out of the world.
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b || a->physics_ != this || b->physics_ != this) {
        return;
    }
    Send(*a, *b, kind);
    if ((a = pair.a.Get()) && (b = pair.b.Get()) && a->physics_ == this && b->physics_ == this) {
        Send(*b, *a, kind);
    }
}

void PhysicsWorld::Send(Collider& self, Collider& other, int kind)
{
    GameObject* go = self.GetGameObject();
    GameObject* targets[2] = {go, nullptr};
    if (Rigidbody* body = self.AttachedRigidbody(); body && body->GetGameObject() != go) {
        targets[1] = body->GetGameObject();
    }
    Ref<Collider> otherRef = &other;
    for (GameObject* target : targets) {
        if (!target) {
            continue;
        }
        // Handles to the receivers first, as callbacks may change the object's components.
        // The list is shared by nested sends, each using the part past where it began.
        const std::size_t begin = receivers_.size();
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            receivers_.emplace_back(target->GetComponentAt(i));
        }
        const std::size_t end = receivers_.size();
        for (std::size_t i = begin; i < end; ++i) {
            Component* comp = receivers_[i].Get();
            Collider* o = otherRef.Get();
            if (!comp || !o || !comp->IsActiveAndEnabled()) {
                continue;
            }
            Guarded([&] {
                switch (kind) {
                case Enter:
                    comp->OnTriggerEnter(o);
                    break;
                case Stay:
                    comp->OnTriggerStay(o);
                    break;
                default:
                    comp->OnTriggerExit(o);
                    break;
                }
            });
        }
        receivers_.resize(begin);
    }
}

std::vector<Collider*> PhysicsWorld::Colliders() const
{
    std::vector<Collider*> out;
    CollidersInto(out);
    return out;
}

void PhysicsWorld::CollidersInto(std::vector<Collider*>& out) const
{
    out.clear();
    for (const auto& e : entries_) {
        if (e && e->ref) {
            out.push_back(e->collider);
        }
    }
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::Contacts() const
{
    std::map<std::uint64_t, Collider*> byOrder;
    for (const auto& e : entries_) {
        if (e && e->ref) {
            byOrder[e->order] = e->collider;
        }
    }
    std::vector<std::pair<Collider*, Collider*>> out;
    for (const Pair& p : contacts_) {
        if (byOrder.count(p.first) && byOrder.count(p.second)) {
            out.emplace_back(byOrder[p.first], byOrder[p.second]);
        }
    }
    return out;
}

}  // namespace engine
