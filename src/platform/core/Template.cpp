/*
 * Builds copies by running the stored function inside a build scope. A given parent decides the
 * scene; otherwise the active one is used.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {

GameObject& Template::InstantiateInto(Scene& scene, Transform* parent) const {
    Scene::BuildScope scope(scene);
    if (!build_) {
        Log::Error("An empty template was copied into the scene; an empty object stands in");
        return scene.CreateObject("Missing template", parent);
    }
    return build_(scene, parent);
}

GameObject& Template::Instantiate(Transform* parent) const {
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
    return InstantiateInto(scene, parent);
}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
    // A second scope around the one in InstantiateInto: its closing takes the depth from 2 to 1,
    // so Awake still waits until the pose is set.
    Scene::BuildScope scope(scene);
    GameObject& o = InstantiateInto(scene, parent);
    o.transform().SetPositionAndRotation(position, rotation);
    return o;
}

}  // namespace bc
