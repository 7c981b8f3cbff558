#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace bc {

namespace {
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 InverseScale(Vector3 v, Vector3 s) {
    return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)};
}
}  // namespace

void Transform::MarkChanged() {
    positionDirty_ = true;
    MarkTurned();
}

// A child whose matrix and rotation are stale and which has changed has a
// subtree stale and changed throughout: refreshing anything below it would
// have refreshed it too (see ClearChanged). Only its own position may still
// be fresh, when it was merely turned; nothing below needs a visit.
void Transform::MarkChildrenChanged() {
    for (Transform* t = firstChild_; t; t = t->nextSibling_) {
        // Bitwise, not short-circuit: flags of one cache line, no branches.
        const bool staleBelow = t->rotationDirty_ & t->worldDirty_ & t->hasChanged_;
        // Setting what is already set costs less than asking first; only
        // the walk down depends on the answer, and leaves have none.
        t->positionDirty_ = t->rotationDirty_ = t->worldDirty_ = t->hasChanged_ = true;
        if (!staleBelow & (t->firstChild_ != nullptr)) t->MarkChildrenChanged();
    }
}

void Transform::UnlinkFromParent() {
    if (!parent_) return;
    for (Transform** link = &parent_->firstChild_; *link; link = &(*link)->nextSibling_)
        if (*link == this) {
            *link = nextSibling_;
            break;
        }
    nextSibling_ = nullptr;
}

// Refreshing the world pose first cleans every ancestor, so no stale and
// changed ancestor is left above a cleared transform: MarkChanged may then
// trust that a stale, changed transform has a stale, changed subtree.
void Transform::ClearChanged() {
    EnsureWorld();
    hasChanged_ = false;
}

void Transform::EnsureWorld() const {
    if (!worldDirty_) return;
    if (const Transform* p = parent_) {
        p->EnsureWorld();
        localToWorld_ = Matrix4x4::ChildTRS(p->localToWorld_, localPosition_, localRotation_, localScale_);
        worldRotation_ = p->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
    }
    worldPosition_ = localToWorld_.GetPosition();
    worldDirty_ = false;
    positionDirty_ = false;
    rotationDirty_ = false;
    inverseDirty_ = true;
}

void Transform::RefreshPosition() const {
    Vector3 p = localPosition_;
    if (parent_) {
        parent_->EnsureWorld();
        p = parent_->localToWorld_.MultiplyPoint3x4(p);
    }
    worldPosition_ = p;
    positionDirty_ = false;  // the matrix stays stale (worldDirty_)
}

void Transform::RefreshRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;  // the matrix may stay stale (worldDirty_)
}

void Transform::EnsureInverse() const {
    EnsureWorld();
    if (!inverseDirty_) return;
    worldToLocal_ = localToWorld_.Inverse();
    inverseDirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkTurned();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

// One walk of the subtree instead of two: the physics places every moving
// body this way after each step.
void Transform::SetPositionAndRotation(Vector3 p, const Quaternion& q) {
    if (const Transform* par = parent()) {
        localPosition_ = par->InverseTransformPoint(p);
        localRotation_ = (par->rotation().Conjugate() * q).Normalized();
    } else {
        localPosition_ = p;
        localRotation_ = q.Normalized();
    }
    MarkChanged();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    EnsureWorld();
    return localToWorld_.MultiplyPoint3x4(p);
}

// Back into local space step by step down the chain, not through the
// inverted world matrix: the chain keeps the precision a vehicle's
// centre-of-mass marker needs far from the origin.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Transform* par = parent();
    const Vector3 inParent = par ? par->InverseTransformPoint(p) : p;
    return InverseScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    EnsureWorld();
    return localToWorld_.MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    const Transform* par = parent();
    const Vector3 inParent = par ? par->InverseTransformVector(v) : v;
    return InverseScale(localRotation_.Inverse() * inParent, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    EnsureWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    EnsureInverse();
    return worldToLocal_;
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

std::size_t Transform::childCount() const { return gameObject_->children_.size(); }

Transform& Transform::GetChild(std::size_t index) const { return gameObject_->children_.at(index)->transform_; }

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : gameObject_->children_) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return &child->transform_;
        if (Transform* t = child->transform_.Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = gameObject_->parent_ ? gameObject_->parent_->children_ : gameObject_->scene_->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == gameObject_) return i;
    return 0;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *gameObject_;
    GameObject* target = newParent ? newParent->gameObject_ : nullptr;
    if (target == self.parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop

    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = self.activeInHierarchy();

    // Move ownership from the old owner (parent or scene) to the new one.
    std::unique_ptr<GameObject> owned;
    if (self.parent_) {
        auto& siblings = self.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &self; });
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = self.scene_->DetachRoot(self);
    }
    UnlinkFromParent();
    self.parent_ = target;
    parent_ = newParent;
    if (newParent) LinkUnder(*newParent);
    NoteHierarchyChange();
    if (target) {
        if (target->scene_ != self.scene_) self.SetSceneRecursive(target->scene_);
        target->children_.push_back(std::move(owned));
    } else {
        self.scene_->AdoptRoot(std::move(owned));
    }

    if (worldPositionStays) {
        SetRotation(worldRot);
        SetPosition(worldPos);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        localScale_ = InverseScale(worldScale, parentScale);
    }
    MarkChanged();
    const bool nowActive = self.activeInHierarchy();
    if (self.activeSelf_ && wasActive != nowActive) self.PropagateActivation(nowActive);
}

}  // namespace bc
