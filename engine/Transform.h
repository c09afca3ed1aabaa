#pragma once

// Transform: the pose of a GameObject and its place in the hierarchy. Left-handed, +x right,
// +y up, +z forward. Euler angles are degrees applied Z, X, then Y, and read back in
// [0, 360); angles that were set are returned unchanged until the rotation changes another
// way, so set values compare equal when read back:
//
//     t->SetLocalEulerAngles({0, -90, 0});
//     t->LocalEulerAngles();                    // (0, 270, 0), exactly
//     t->SetParent(other, false);                // keep the local pose (true keeps the world pose)
//     t->Find("Body/Wheel_FL");                  // a descendant by '/' path
//
// Children are kept in sibling order; SetSiblingIndex removes then inserts (past the end
// means last).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform();

    // Local pose, relative to the parent (or the scene for a root).
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p)
    {
        localPosition_ = p;
        LocalChanged();
    }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q)
    {
        localRotation_ = q;
        LocalChanged();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s)
    {
        localScale_ = s;
        LocalChanged();
    }

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // A number that changes whenever the world pose may have changed since it was asked
    // for: a local change here or above, or a new parent. For whoever keeps something made
    // from the world pose and wants to know when to make it again.
    std::uint64_t WorldPoseVersion() const;

    // Hierarchy.
    Transform* Parent() const;
    // worldPositionStays: keep the world pose (the local one changes), or keep the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;  // throws std::out_of_range past the end
    std::vector<Transform*> Children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by '/' path of child names (inactive ones included), or null.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Points, directions (rotation only) and vectors (rotation and scale).
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Self: along / about this transform's own axes; World: the scene's.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    // Turns forward (+z) towards the target, up as near to worldUp as it can.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

protected:
    // A replacement transform (a subtype added to the object) takes over the pose.
    virtual void CopyPoseFrom(const Transform& other);

private:
    friend class GameObject;

    // World values are kept once computed and dropped when this transform's or an
    // ancestor's local pose or parent changes. They are the same values, computed the same
    // way, as without keeping them. clean_ says that this transform and all its ancestors
    // are reached by such a change, so the walk down a subtree stops at the first transform
    // that keeps nothing.
    void LocalChanged()
    {
        if (clean_) {
            Invalidate();
        }
    }
    void Invalidate();
    void MarkClean() const;
    static constexpr std::uint8_t HavePosition = 1;
    static constexpr std::uint8_t HaveRotation = 2;
    static constexpr std::uint8_t HaveScale = 4;
    static constexpr std::uint8_t HaveMatrix = 8;
    mutable bool clean_ = false;
    mutable std::uint8_t have_ = 0;
    std::uint64_t poseVersion_;
    mutable Vector3 worldPosition_{0.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 lossyScale_{1.0f};
    mutable Matrix4x4 localToWorld_{1.0f};

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    // The Euler angles last set, and the rotation they made: valid while it still stands.
    Vector3 localEulerHint_{0, 0, 0};
    Quaternion localHintRotation_{1, 0, 0, 0};
    Vector3 worldEulerHint_{0, 0, 0};
    Quaternion worldHintRotation_{0, 0, 0, 0};  // matches no real rotation until set
};

}  // namespace engine
