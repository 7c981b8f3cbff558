#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// world-space views. Left-handed, y up, +z forward; angles in degrees.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace bc {

class GameObject;

enum class Space { Self, World };

class alignas(64) Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() { NoteHierarchyChange(); }

    GameObject& gameObject() const { return *gameObject_; }

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q.Normalized();
        MarkTurned();
    }
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // World pose.
    // Reads and writes of world rotations are inline: a rotation passed
    // through a call is split over two registers and rebuilt through memory.
    Vector3 position() const {
        if (positionDirty_) RefreshPosition();
        return worldPosition_;
    }
    Quaternion rotation() const {
        if (rotationDirty_) RefreshRotation();
        return worldRotation_;
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(const Quaternion& q) {
        const Transform* p = parent();
        SetLocalRotation(p ? p->rotation().Conjugate() * q : q);
    }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up()) {
        const Vector3 dir = target - position();
        if (dir.SqrMagnitude() < 1e-12f) return;
        SetRotation(Quaternion::LookRotation(dir, worldUp));
    }
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Conversions between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    // Finds a descendant by name or by a path "Child/Grandchild".
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t GetSiblingIndex() const;

    // True when this transform or an ancestor moved since the last
    // ClearChanged (new transforms start changed); whoever mirrors poses
    // (physics) clears it.
    bool hasChanged() const { return hasChanged_; }
    void ClearChanged();

    // Counts changes of the scene hierarchy's shape anywhere (an object
    // given a new parent, an object destroyed), for whoever keeps plain
    // pointers into it and must know when to look them up again.
    static std::uint64_t hierarchyEpoch() { return hierarchyEpoch_.load(std::memory_order_relaxed); }

private:
    friend class Scene;  // sets parent_ when it makes or adopts an object
    friend class Engine;  // unlinks an object it destroys
    friend class GameObject;  // its children go with it

    // The children as a list through the transforms themselves, beside the
    // owning list of the objects: marking a subtree stale then reads only
    // the transforms' first cache lines.
    void LinkUnder(Transform& parent) {
        nextSibling_ = parent.firstChild_;
        parent.firstChild_ = this;
    }
    void UnlinkFromParent();
    static void NoteHierarchyChange() { hierarchyEpoch_.fetch_add(1, std::memory_order_relaxed); }
    inline static std::atomic<std::uint64_t> hierarchyEpoch_{0};

    // Marks this subtree's world poses stale. A child already stale and
    // changed has its whole subtree so (see ClearChanged), so the walk stops
    // there: a rig writing a dozen parts of one wheel walks the wheel once.
    void MarkChanged();
    // The same for a change of this transform's own rotation or scale, which
    // leaves its own world position as it was: a part that was just turned
    // to look at another is read for its position right after.
    void MarkTurned() {
        hasChanged_ = true;
        worldDirty_ = true;
        rotationDirty_ = true;
        if (firstChild_) MarkChildrenChanged();
    }
    void MarkChildrenChanged();
    // The world pose is cached: rigs and cameras read and write dozens of
    // nested transforms every step, and walking the parent chain for each
    // read costs more than all the rest of their work.
    void EnsureWorld() const;
    // Only the world position: the parent's matrix times the local position,
    // without building this transform's own matrix. Most parts a rig aims
    // are read for where they are, not for how they are turned.
    void RefreshPosition() const;
    // Only the world rotation: the parent's times the local one. Aiming a
    // part needs its parent's rotation, and up and right axes are read as
    // references, far more often than their matrices.
    void RefreshRotation() const;
    void EnsureInverse() const;

    // Laid out for the caches: what every read and write touches comes
    // first, in the transform's first line, then the cached world pose; the
    // inverse, seldom asked for, comes last. A rig walks a hundred of these
    // right after the physics step has flushed them from the nearest cache.
    Transform* parent_ = nullptr;  // mirrors the owner's parent object
    Transform* firstChild_ = nullptr;
    Transform* nextSibling_ = nullptr;
    mutable bool worldDirty_ = true;  // set with every change of this transform or an ancestor
    mutable bool positionDirty_ = true;  // worldPosition_ is stale too
    mutable bool rotationDirty_ = true;  // worldRotation_ is stale too
    mutable bool inverseDirty_ = true;
    bool hasChanged_ = true;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    // Second line: the world pose a rig reads, and what is read less often.
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Vector3 worldPosition_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    GameObject* gameObject_;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
};

}  // namespace bc
