#pragma once

// The dynamics of one world, on a Bullet discrete dynamics world of its own. Each fixed
// step, before the physics world's trigger pass, Simulate:
//   1. brings the bodies up to date: a Rigidbody that is enabled and not kinematic gets a
//      Bullet body whose compound shape holds its colliders (triggers left out), with its
//      mass, centre of mass and an inertia from those boxes; a transform set by the game
//      since the last step teleports the body there (its velocity kept);
//   2. mirrors every other solid collider (static scenery, kinematic bodies) as a fixed
//      box, so bodies land on and run into them;
//   3. makes or undoes the hinge joints whose bodies came or went;
//   4. applies drag, then runs the wheel colliders of each body in its vehicle sub-steps:
//      one ray per wheel and fixed step, then per sub-step suspension, tyre and spin;
//   5. steps Bullet once by the fixed step (gravity, contacts, joints) and writes every
//      body's pose back to its transform, parents before children.
// Everything runs on the main thread in the order the pieces joined, so a run repeats
// exactly.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/World.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;
class WheelCollider;

class DynamicsWorld : public WorldExtension {
public:
    explicit DynamicsWorld(World& world);
    ~DynamicsWorld() override;
    DynamicsWorld(const DynamicsWorld&) = delete;
    DynamicsWorld& operator=(const DynamicsWorld&) = delete;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);

    // One fixed step of dt seconds (the physics world calls it first in its step).
    void Simulate(float dt);

    Vector3 GetGravity() const { return gravity_; }
    void SetGravity(const Vector3& g);

    // The Bullet body of a simulated Rigidbody, or null.
    btRigidBody* BodyOf(const Rigidbody& body) const;
    // The centre of mass of a simulated body in its own space.
    Vector3 CenterOfMassOf(const Rigidbody& body) const;
    bool IsConnected(const HingeJoint& joint) const;
    std::size_t SimulatedBodyCount() const;

private:
    struct BodyEntry;
    struct StaticEntry;
    struct WheelEntry;
    struct JointEntry;
    struct Contact;

    void SyncBodies();
    void BuildBody(BodyEntry& e);
    void DropBody(BodyEntry& e);
    void SyncStatics();
    void SyncJoints();
    void DropJoint(JointEntry& e);
    void RunWheels(float dt);
    void WriteBack(float dt);
    BodyEntry* EntryOf(const Rigidbody* body) const;

    World& world_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world3d_;
    // By slot, in the order the pieces joined; null where one left.
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<std::unique_ptr<WheelEntry>> wheels_;
    std::vector<std::unique_ptr<JointEntry>> joints_;
    std::vector<std::unique_ptr<StaticEntry>> statics_;
    std::unordered_map<const Collider*, StaticEntry*> staticByCollider_;
    std::vector<Collider*> colliders_;  // the physics world's colliders, kept across steps
    std::size_t simulated_ = 0;
};

}  // namespace engine
