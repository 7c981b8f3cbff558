/*
 * Eases each pose's weight towards 1 or 0 and stacks the weighted turns, in list order, on the
 * resting rotation. SetBool() only flips a flag; Update() does the turning. Awake() has to come
 * first, as it records the rotation the poses build on.
 */
#include "platform/kits/Animator.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace bc {

void Animator::Awake() { rest_ = transform().localRotation(); }

void Animator::AddBool(std::string_view parameter, Vector3 eulerWhenTrue, float blendSeconds) {
    poses.push_back({std::string(parameter), eulerWhenTrue, blendSeconds});
}

Animator::BoolPose* Animator::Find(std::string_view parameter) {
    for (BoolPose& p : poses)
        if (p.parameter == parameter) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (BoolPose* p = Find(parameter)) {
        p->value = value;
        return;
    }
    Log::Warning("Animator on '" + gameObject().name + "': no parameter named '" + std::string(parameter) + "'");
}

bool Animator::GetBool(std::string_view parameter) const {
    for (const BoolPose& p : poses)
        if (p.parameter == parameter) return p.value;
    return false;
}

void Animator::Update() {
    Quaternion pose = rest_;
    bool moving = false;
    for (BoolPose& p : poses) {
        const float target = p.value ? 1.0f : 0.0f;
        const float step = p.blendSeconds > 0 ? Time::deltaTime() / p.blendSeconds : 1.0f;
        if (p.weight != target) {
            // Clamped to land exactly on the target, or the test above might never settle. A 0.5 s
            // blend moves 0.2 in a 0.1 s frame.
            p.weight = p.weight < target ? Mathf::Min(target, p.weight + step) : Mathf::Max(target, p.weight - step);
            moving = true;
        }
        if (p.weight > 0)
            pose = pose * Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(p.eulerWhenTrue), p.weight);
    }
    // The frame that reaches the target still counts as moving, so the final pose gets written.
    if (moving) transform().SetLocalRotation(pose);
}

}  // namespace bc
