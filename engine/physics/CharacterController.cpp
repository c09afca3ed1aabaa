/*
 * Moves an upright capsule through the world's colliders by small steps, pushing it out of
 * whatever it overlaps after each one. Move cuts the motion into steps and calls Resolve, which
 * tests the capsule against the colliders through Depenetrate and adds up the pushes. The work is
 * done on a local position, and the transform is written once at the end.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// A point in the box's frame, and back.
Vector3 ToBox(const WorldBox& box, const Vector3& p)
{
    const Vector3 d = p - box.center;
    return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

Vector3 FromBox(const WorldBox& box, const Vector3& local)
{
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vector3 Clamp(const WorldBox& box, const Vector3& local)
{
    return glm::clamp(local, -box.halfExtents, box.halfExtents);
}

// Zero for a point inside the box, since clamping leaves it unchanged.
float DistanceToBox(const WorldBox& box, const Vector3& local) { return glm::length(local - Clamp(box, local)); }

}  // namespace

bool CharacterController::Depenetrate(const Collider& collider, const Vector3& a, const Vector3& b, float radius,
                                      Vector3& push, Vector3& normal)
{
    const WorldBox box = collider.GetWorldBox();
    const Vector3 la = ToBox(box, a);
    const Vector3 lb = ToBox(box, b);
    // The distance from the box along the segment is convex: a ternary search finds its least.
    float lo = 0.0f;
    float hi = 1.0f;
    // Each round keeps two thirds of the interval, so 40 rounds leave about 1e-7 of the segment,
    // near the precision of a float.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (DistanceToBox(box, la + (lb - la) * m1) <= DistanceToBox(box, la + (lb - la) * m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    const Vector3 p = la + (lb - la) * ((lo + hi) * 0.5f);
    const Vector3 q = Clamp(box, p);
    const float d = glm::length(p - q);
    if (d >= radius) {
        return false;
    }
    Vector3 localNormal{0.0f};
    float depth = 0.0f;
    // Outside the box the push runs from the nearest box point to the axis: radius 0.5 at distance
    // 0.3 gives depth 0.2. At near zero distance that direction is undefined, so the other branch
    // picks a face.
    if (d > 1e-6f) {
        localNormal = (p - q) / d;
        depth = radius - d;
    } else {
        // The axis is inside the box: out through the nearest face.
        int axis = 0;
        float least = box.halfExtents[0] - std::fabs(p[0]);
        for (int i = 1; i < 3; ++i) {
            const float gap = box.halfExtents[i] - std::fabs(p[i]);
            if (gap < least) {
                least = gap;
                axis = i;
            }
        }
        localNormal[axis] = p[axis] < 0.0f ? -1.0f : 1.0f;
        // The axis point must reach the face and then clear it by a radius: a gap of 0.2 with
        // radius 0.5 gives depth 0.7.
        depth = least + radius;
    }
    // Taking the centre off again leaves a pure direction turned into world space.
    normal = FromBox(box, localNormal) - box.center;
    push = normal * depth;
    return true;
}

std::uint32_t CharacterController::Resolve(Vector3& position) const
{
    std::uint32_t flags = None;
    // Half the length of the capsule's inner segment: height 2 and radius 0.5 give 0.5. A height
    // below twice the radius gives zero, a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    World* world = World::Current();
    if (!world) {
        return flags;
    }
    for (Scene* scene : world->Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (Collider* c : root->GetComponentsInChildren<Collider>()) {
                if (c->isTrigger || !c->IsActiveAndEnabled() || c->GetTransform()->IsChildOf(*GetTransform())) {
                    continue;
                }
                // Recomputed for each collider, because an earlier push in this pass has already
                // moved position.
                const Vector3 mid = position + center;
                Vector3 push{0.0f};
                Vector3 normal{0.0f};
                if (!Depenetrate(*c, mid - Vector3(0, half, 0), mid + Vector3(0, half, 0), radius, push, normal)) {
                    continue;
                }
                position += push;
                // A normal within about 45 degrees of straight up counts as ground, of straight
                // down as ceiling, and the rest as sides.
                flags |= normal.y > 0.7f ? Below : (normal.y < -0.7f ? Above : Sides);
            }
        }
    }
    return flags;
}

std::uint32_t CharacterController::Move(const Vector3& motion)
{
    std::uint32_t flags = None;
    Vector3 position = GetTransform()->Position();
    const float length = glm::length(motion);
    // A NaN or infinite motion leaves the transform where it was and reports no contact.
    if (!std::isfinite(length)) {
        return collisionFlags = None;
    }
    const float stepLength = std::max(radius * 0.5f, 1e-3f);
    // Radius 0.5 allows steps of 0.25, so a motion of 1.1 takes 5 steps of 0.22. A zero motion
    // still takes one step, which resolves existing overlaps.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / stepLength)));
    const Vector3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        position += step;
        // A push out of one collider can press the capsule into another, so passes repeat until
        // one touches nothing, at most four times.
        for (int pass = 0; pass < 4; ++pass) {
            const std::uint32_t touched = Resolve(position);
            flags |= touched;
            if (touched == None) {
                break;
            }
        }
    }
    GetTransform()->SetPosition(position);
    collisionFlags = flags;
    return flags;
}

}  // namespace engine
