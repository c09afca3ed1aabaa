/*
 * Stores a local pose and derives the world pose from it by walking up the parents. World values
 * are computed when first asked for and kept, each under its own bit in have_; a local change or a
 * new parent drops them for the transform and its subtree. World setters convert into the parent's
 * space and store only local values. The hierarchy itself lives in the GameObjects, whose
 * children_ lists own the children, so reparenting and reordering move unique_ptrs between or
 * within lists.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/HierarchyVersion.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Divides per component and takes the fallback where the divisor is 0: (6, 4, 5) by (2, 0, 5) with
// fallback (1, 1, 1) gives (3, 1, 1).
Vector3 SafeDivide(const Vector3& a, const Vector3& b, const Vector3& fallback)
{
    return Vector3(b.x != 0.0f ? a.x / b.x : fallback.x, b.y != 0.0f ? a.y / b.y : fallback.y,
                   b.z != 0.0f ? a.z / b.z : fallback.z);
}

// Versions are unique across transforms, so a transform made in a freed one's place never
// repeats a version someone kept.
std::uint64_t NextPoseVersion()
{
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: only the uniqueness of the number matters, and no other data is
    // published through it.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Transform::Transform() : poseVersion_(NextPoseVersion()) {}

// Drops the kept values here and in each clean descendant. An unclean child is skipped with its
// whole subtree, which is right only because MarkClean never leaves a clean transform below an
// unclean one.
void Transform::Invalidate()
{
    clean_ = false;
    have_ = 0;
    poseVersion_ = NextPoseVersion();
    if (const GameObject* go = GetGameObject()) {
        for (const auto& child : go->children_) {
            if (Transform* t = child->transform_; t && t->clean_) {
                t->Invalidate();
            }
        }
    }
}

void Transform::MarkClean() const
{
    // An unclean transform keeps nothing, so it can become clean as it is; the first clean
    // ancestor has clean ancestors already.
    for (const Transform* t = this; t && !t->clean_; t = t->Parent()) {
        t->clean_ = true;
    }
}

std::uint64_t Transform::WorldPoseVersion() const
{
    // Without this a later change would find clean_ false, LocalChanged would skip Invalidate, and
    // the caller would see the same version for a different pose.
    MarkClean();
    return poseVersion_;
}

Vector3 Transform::LocalEulerAngles() const
{
    // The comparison is exact, so any other way of changing the rotation retires the hint without
    // having to clear it. The angles are then worked out from the quaternion and may come back as
    // a different but equivalent triple.
    if (localRotation_ == localHintRotation_) {
        return localEulerHint_;
    }
    return QuaternionToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    localRotation_ = EulerToQuaternion(degrees);
    localHintRotation_ = localRotation_;
    localEulerHint_ = NormalizeAngles(degrees);
    LocalChanged();
}

Vector3 Transform::Position() const
{
    if (!(have_ & HavePosition)) {
        // Marking comes before the value is kept: a kept value on an unclean transform would not
        // be dropped by the next change. Rotation, LossyScale and LocalToWorldMatrix follow the
        // same pattern.
        MarkClean();
        const Transform* p = Parent();
        worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
        have_ |= HavePosition;
    }
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& position)
{
    const Transform* p = Parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (12, 0, 0) is stored as local
    // (1, 0, 0). On an axis where the parent's scale is 0 the local value becomes 0.
    localPosition_ = p ? p->InverseTransformPoint(position) : position;
    LocalChanged();
}

Quaternion Transform::Rotation() const
{
    if (!(have_ & HaveRotation)) {
        MarkClean();
        const Transform* p = Parent();
        // The local rotation applies first, then the parent's, so the order of the factors
        // matters.
        worldRotation_ = p ? p->Rotation() * localRotation_ : localRotation_;
        have_ |= HaveRotation;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    const Transform* p = Parent();
    // The conjugate undoes the parent's rotation only for unit quaternions, so rotations handed to
    // the setters must be normalized.
    localRotation_ = p ? glm::conjugate(p->Rotation()) * rotation : rotation;
    LocalChanged();
}

Vector3 Transform::EulerAngles() const
{
    // For a root, local and world angles are the same, so both getters and both setters share the
    // local hint.
    if (!Parent()) {
        return LocalEulerAngles();
    }
    const Quaternion q = Rotation();
    // The world rotation is compared as it stands now, so turning a parent also retires the hint.
    if (q == worldHintRotation_) {
        return worldEulerHint_;
    }
    return QuaternionToEuler(q);
}

void Transform::SetEulerAngles(const Vector3& degrees)
{
    if (!Parent()) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(EulerToQuaternion(degrees));
    // The rotation is read back rather than taken from the Euler conversion: going through the
    // parent's space can round it differently, and the exact comparison in EulerAngles would then
    // miss.
    worldHintRotation_ = Rotation();
    worldEulerHint_ = NormalizeAngles(degrees);
}

// Multiplies scales component by component up the chain and leaves rotation out, so a parent of
// (2, 1, 1) and a child of (3, 1, 1) give (6, 1, 1). Under a rotated child with an uneven parent
// scale this is only an approximation of the real stretch.
Vector3 Transform::LossyScale() const
{
    if (!(have_ & HaveScale)) {
        MarkClean();
        const Transform* p = Parent();
        lossyScale_ = p ? p->LossyScale() * localScale_ : localScale_;
        have_ |= HaveScale;
    }
    return lossyScale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    // Both setters read only the parent, so this transform stays unclean after the first and the
    // second does not walk the subtree again.
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    if (!(have_ & HaveMatrix)) {
        MarkClean();
        // Scale, then rotation, then translation, matching the order in TransformPoint.
        const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                                glm::scale(Matrix4x4(1.0f), localScale_);
        const Transform* p = Parent();
        localToWorld_ = p ? p->LocalToWorldMatrix() * local : local;
        have_ |= HaveMatrix;
    }
    return localToWorld_;
}

// The inverse is not kept; each call computes it again, so hold on to the result when converting
// many points.
Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Transform* Transform::Parent() const
{
    GameObject* go = GetGameObject();
    return go && go->parent_ ? go->parent_->transform_ : nullptr;
}

// Moves the object's ownership from its old list to the new one, then restores the world pose if
// asked and brings the active state in line with the new parent. The checks come first, so a
// refused move changes nothing.
void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject* go = GetGameObject();
    GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
    if (newParent == go->parent_) {
        return;
    }
    // A cycle would make the loops over Parent() run forever. IsChildOf counts the transform
    // itself, so this also refuses self-parenting.
    if (parent && parent->IsChildOf(*this)) {
        LogErrorF("Cannot put '{}' under itself or one of its descendants.", go->Name());
        return;
    }
    if (newParent && &newParent->GetWorld() != &go->GetWorld()) {
        throw std::logic_error("SetParent across worlds");
    }
    // The world pose has to be read under the old parent. Reading it also marks this transform
    // clean, so that LocalChanged below really drops the values and gives out a new version.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Leave the old place; a root that leaves its parent stays in its scene.
    Scene* scene = go->GetScene();
    std::unique_ptr<GameObject> self;
    if (go->parent_) {
        auto& list = go->parent_->children_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == go) {
                // Taking the pointer out before the erase keeps the object alive while it belongs
                // to neither list.
                self = std::move(*it);
                list.erase(it);
                break;
            }
        }
    } else if (go->scene_) {
        self = go->scene_->TakeRoot(*go);
    }
    if (!self) {
        return;
    }
    if (newParent) {
        go->parent_ = newParent;
        // Only roots hold a scene_ pointer; that is why the scene was looked up before the object
        // left its old place.
        go->scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        scene->InsertRoot(std::move(self), scene->roots_.size());
    }

    // The world values kept here and below were made under the old parent.
    LocalChanged();
    detail::HierarchyChanged();
    if (worldPositionStays) {
        if (parent) {
            // The local fields can be written directly: the kept values are already dropped, and
            // these reads fill only the parent's. A world scale of 6 under a parent scale of 2
            // becomes local 3; where the parent's scale is 0, the old local scale stays.
            localPosition_ = parent->InverseTransformPoint(position);
            localRotation_ = glm::conjugate(parent->Rotation()) * rotation;
            localScale_ = SafeDivide(scale, parent->LossyScale(), localScale_);
        } else {
            localPosition_ = position;
            localRotation_ = rotation;
            localScale_ = scale;
        }
    }
    // An object is active when its own flag and its parent's hierarchy state both are; a root
    // needs only its own flag. This runs last, when place and pose are final.
    const bool want = (newParent ? newParent->activeInHierarchy_ : true) && go->activeSelf_;
    if (want != go->activeInHierarchy_ && !go->destroying_) {
        go->PropagateActive(want);
    }
}

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (const Transform* p = t->Parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::ChildCount() const { return GetGameObject()->children_.size(); }

Transform* Transform::GetChild(std::size_t index) const
{
    const auto& children = GetGameObject()->children_;
    if (index >= children.size()) {
        throw std::out_of_range("Transform::GetChild: index past the last child");
    }
    return children[index]->transform_;
}

// Returns a copy of the list, so callers may reparent children while going through it.
std::vector<Transform*> Transform::Children() const
{
    std::vector<Transform*> out;
    for (const auto& c : GetGameObject()->children_) {
        out.push_back(c->transform_);
    }
    return out;
}

int Transform::GetSiblingIndex() const
{
    const GameObject* go = GetGameObject();
    if (go->parent_) {
        const auto& list = go->parent_->children_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == go) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    return go->scene_ ? static_cast<int>(go->scene_->RootIndex(*go)) : 0;
}

// The index counts positions after removal: in [A, B, C], moving A to 1 gives [B, A, C], and
// moving it to 5 is cut to 2 and gives [B, C, A]. Roots are reordered in their scene's list
// instead.
void Transform::SetSiblingIndex(int index)
{
    GameObject* go = GetGameObject();
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
    if (it == list.end()) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Past the end means last; before the start means first.
    std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
    if (at > list.size()) {
        at = list.size();
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void Transform::SetAsLastSibling()
{
    GameObject* go = GetGameObject();
    const auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    // The size still counts this object, so it is one past the last valid place, and
    // SetSiblingIndex cuts it down.
    SetSiblingIndex(static_cast<int>(list.size()));
}

// Descends one name per turn: "Body/Wheel_FL" first matches "Body", then looks for "Wheel_FL"
// among its children. Among siblings of the same name the first wins, and there is no return to
// try the others if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const
{
    if (path.empty()) {
        return nullptr;
    }
    const Transform* at = this;
    while (true) {
        const auto cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        const Transform* next = nullptr;
        for (const auto& child : at->GetGameObject()->children_) {
            if (child->Name() == name) {
                next = child->transform_;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
        if (cut == std::string_view::npos) {
            return const_cast<Transform*>(at);
        }
        path.remove_prefix(cut + 1);
    }
}

void Transform::DetachChildren()
{
    // Goes over the copy from Children(), since each SetParent erases an entry from the real list.
    for (Transform* child : Children()) {
        child->SetParent(nullptr, true);
    }
}

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    // Scale, rotate, move, then hand over to the parent. The kept matrix is not used, so the cost
    // grows with depth.
    const Vector3 local = localPosition_ + localRotation_ * (localScale_ * p);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    const Transform* parent = Parent();
    // Undoes the outermost ancestor first and this transform last, the reverse of TransformPoint.
    // A zero scale cannot be undone, so that axis reads 0.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(p) : p;
    return SafeDivide(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, Vector3(0.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::conjugate(Rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const
{
    // As TransformPoint but without the translation: position has no effect on a vector.
    const Vector3 local = localRotation_ * (localScale_ * v);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const
{
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformVector(v) : v;
    return SafeDivide(glm::conjugate(localRotation_) * inParent, localScale_, Vector3(0.0f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    if (relativeTo == Space::World) {
        SetPosition(Position() + translation);
    } else {
        // The offset is turned but not scaled, so moving by (0, 0, 1) covers one world unit even
        // under a parent of scale 2.
        SetPosition(Position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    const Quaternion q = EulerToQuaternion(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's. Normalizing keeps rounding errors from building up over many small turns.
        localRotation_ = glm::normalize(localRotation_ * q);
        LocalChanged();
    } else {
        SetRotation(glm::normalize(q * Rotation()));
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo)
{
    const float len = glm::length(axis);
    // Written as a negation so that a NaN length is turned away along with a zero one; neither
    // gives an axis to divide by.
    if (!(len > 0.0f)) {
        return;
    }
    const Quaternion q = glm::angleAxis(glm::radians(angleDegrees), axis / len);
    if (relativeTo == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * q);
        LocalChanged();
    } else {
        SetRotation(glm::normalize(q * Rotation()));
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees)
{
    const float len = glm::length(axis);
    if (!(len > 0.0f)) {
        return;
    }
    const Quaternion q = glm::angleAxis(glm::radians(angleDegrees), axis / len);
    // Swings the offset from the point, then turns the object by the same rotation. About the
    // origin with axis +y and 90 degrees, (0, 0, 1) goes to (1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(glm::normalize(q * Rotation()));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    const Vector3 dir = worldPosition - Position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (glm::length(dir) > 0.0f) {
        SetRotation(LookRotation(dir, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.Position(), worldUp); }

void Transform::CopyPoseFrom(const Transform& other)
{
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // The hints go along with the rotations they belong to, so angles set on the old transform
    // still read back unchanged.
    localEulerHint_ = other.localEulerHint_;
    localHintRotation_ = other.localHintRotation_;
    worldEulerHint_ = other.worldEulerHint_;
    worldHintRotation_ = other.worldHintRotation_;
    LocalChanged();
}

}  // namespace engine
