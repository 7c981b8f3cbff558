#pragma once
// A template is a factory that builds a fresh object tree into a scene;
// copying a template into the scene means calling it. Components it adds
// wake up only once the whole tree is built and its fields are set.
#include <functional>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace bc {

class GameObject;
class Scene;
class Transform;

class Template {
public:
    using Build = std::function<GameObject&(Scene&, Transform* parent)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    // Into the active scene, under `parent` (or as a root) at its local origin.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // Into the active scene at a world pose.
    GameObject& Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    GameObject& InstantiateInto(Scene& scene, Transform* parent = nullptr) const;

private:
    std::string name_;
    Build build_;
};

}  // namespace bc
