#pragma once

// The physics layer of one world: a Bullet collision world holding every enabled collider
// as a box. After each fixed step (the world's PhysicsStep hook) it
//   1. syncs the colliders whose world box changed (driven, placed or teleported objects),
//   2. finds the pairs of a trigger and a collider, at least one of them on a body, that
//      touch (contact distance <= 0), and
//   3. reports OnTriggerEnter (new pair), OnTriggerStay (still touching) and then
//      OnTriggerExit (apart now) to both sides, pair by pair in the order the colliders
//      joined the world: to the components of the collider's object and, when its body sits
//      on another object, to that object's too.
// A collider that is disabled or destroyed leaves at once and its pairs end without an
// exit. Nothing runs while the time scale is 0, because no fixed step runs then.
//
// The dynamics (bodies that fall and collide, wheel colliders, joints) run in the world's
// DynamicsWorld, first in every step, so the triggers see the bodies where they went.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

class btCollisionWorld;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btCollisionObject;
class btBoxShape;

namespace engine {

class Collider;
class Component;
class Rigidbody;

class PhysicsWorld : public WorldExtension {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the current world.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Sync, contacts and trigger callbacks (the PhysicsStep hook calls it).
    void Step();

    std::size_t ColliderCount() const { return live_; }
    // The colliders in the world, by handle.
    std::vector<Collider*> Colliders() const;
    // The same into a list the caller keeps (cleared first).
    void CollidersInto(std::vector<Collider*>& out) const;
    // The pairs touching after the last step, as (earlier, later) colliders.
    std::vector<std::pair<Collider*, Collider*>> Contacts() const;
    btCollisionWorld& CollisionWorld() { return *collisionWorld_; }
    // The nearest collider the ray meets within maxDistance (PhysicsRaycast.cpp). Colliders
    // moved since the last step are synced first, so a touch sees the scene as it stands.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

private:
    struct Entry;
    // A touching pair, the earlier-joined collider first, with handles to both as they were
    // when the pair was found.
    struct Pair {
        std::uint64_t first = 0, second = 0;
        Ref<Collider> a, b;
        bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
        bool operator==(const Pair& o) const { return first == o.first && second == o.second; }
    };
    void SendPair(const Pair& pair, int kind);
    void Sync(Entry& e);
    void SyncBox(Entry& e);
    static Rigidbody* BodyOf(Entry& e);
    // Every collider's world box brought up to date, and the live collider of a handle.
    void SyncAll();
    Collider* LiveCollider(int handle) const;
    void Insert(Entry& e);
    void Send(Collider& self, Collider& other, int kind);

    World& world_;
    EventToken stepToken_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> collisionWorld_;
    std::vector<std::unique_ptr<Entry>> entries_;  // by handle; null where one left
    std::vector<int> freeHandles_;
    std::size_t live_ = 0;
    std::uint64_t nextOrder_ = 1;
    // Touching pairs, in order; the step's working lists are kept to save allocations.
    std::vector<Pair> contacts_;
    std::vector<Pair> touching_;
    std::vector<Pair> previous_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
