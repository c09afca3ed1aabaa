#include "engine/physics/PhysicsWorld.h"

#include <map>
#include <stdexcept>

#include <btBulletCollisionCommon.h>

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Colliders without a body only meet colliders with one: static scenery never pairs with
// static scenery, which also keeps the narrow phase small.
constexpr int BodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;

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
    bool synced = false;
    bool hasBody = false;
    bool inWorld = false;
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      collisionWorld_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get()))
{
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
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        it = it->first == order || it->second == order ? contacts_.erase(it) : std::next(it);
    }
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
    collisionWorld_->addCollisionObject(e.object.get(), e.hasBody ? BodyGroup : StaticGroup,
                                        e.hasBody ? btBroadphaseProxy::AllFilter : BodyGroup);
    e.inWorld = true;
}

void PhysicsWorld::Sync(Entry& e)
{
    const WorldBox box = e.collider->GetWorldBox();
    const bool hasBody = e.collider->AttachedRigidbody() != nullptr;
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
    }
    if (!e.inWorld || hasBody != e.hasBody) {
        e.hasBody = hasBody;
        Insert(e);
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

    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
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
        Rigidbody* bodyA = a->collider->AttachedRigidbody();
        Rigidbody* bodyB = b->collider->AttachedRigidbody();
        if ((!bodyA && !bodyB) || bodyA == bodyB) {
            continue;
        }
        touching.insert(a->order < b->order ? std::make_pair(a->order, b->order) : std::make_pair(b->order, a->order));
    }

    std::map<std::uint64_t, Ref<Collider>> byOrder;
    for (auto& e : entries_) {
        if (e) {
            byOrder[e->order] = e->ref;
        }
    }
    auto sendPair = [&](const std::pair<std::uint64_t, std::uint64_t>& pair, int kind) {
        // An earlier callback may have taken either collider out of the world.
        auto ia = byOrder.find(pair.first);
        auto ib = byOrder.find(pair.second);
        if (ia == byOrder.end() || ib == byOrder.end()) {
            return;
        }
        Collider* a = ia->second.Get();
        Collider* b = ib->second.Get();
        if (!a || !b || a->physics_ != this || b->physics_ != this) {
            return;
        }
        Send(*a, *b, kind);
        if ((a = ia->second.Get()) && (b = ib->second.Get()) && a->physics_ == this && b->physics_ == this) {
            Send(*b, *a, kind);
        }
    };

    const auto previous = contacts_;
    contacts_ = touching;
    for (const auto& pair : touching) {
        sendPair(pair, previous.count(pair) ? Stay : Enter);
    }
    for (const auto& pair : previous) {
        if (!touching.count(pair)) {
            sendPair(pair, Exit);
        }
    }
    // Pairs whose collider left during the callbacks are gone from contacts_ already.
}

void PhysicsWorld::Send(Collider& self, Collider& other, int kind)
{
    GameObject* go = self.GetGameObject();
    std::vector<GameObject*> targets{go};
    if (Rigidbody* body = self.AttachedRigidbody(); body && body->GetGameObject() != go) {
        targets.push_back(body->GetGameObject());
    }
    Ref<Collider> otherRef = &other;
    for (GameObject* target : targets) {
        std::vector<Ref<Component>> components;
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            components.emplace_back(target->GetComponentAt(i));
        }
        for (auto& c : components) {
            Component* comp = c.Get();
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
    }
}

std::vector<Collider*> PhysicsWorld::Colliders() const
{
    std::vector<Collider*> out;
    for (const auto& e : entries_) {
        if (e && e->ref) {
            out.push_back(e->collider);
        }
    }
    return out;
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
    for (const auto& [a, b] : contacts_) {
        if (byOrder.count(a) && byOrder.count(b)) {
            out.emplace_back(byOrder[a], byOrder[b]);
        }
    }
    return out;
}

}  // namespace engine
