#pragma once
// What each kind of roadside prop looks like and how it stands: one shared
// vertex-coloured mesh per kind (base at y = 0), how much room it needs and
// the simple collider the big ones get.
#include <memory>

#include "platform/render/Mesh.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

enum class PropCollider { None, Capsule, Box };

struct PropShape {
    std::shared_ptr<Mesh> mesh;
    float radiusMetres = 1;  // ground it covers at scale 1, turned any way
    PropCollider collider = PropCollider::None;
    Vector3 colliderSize;  // capsule: (radius, height, -); box: size; base at y = 0
    bool followsSlope = false;  // lies on the ground (puddles, drifts) instead of standing up
    float sinkMetres = 0;  // pushed into the ground so no edge floats on a slope
    bool glossy = false;
};

// Colours lean on the environment (rocks take the slope colour), so the same
// kind fits in every environment it appears in.
PropShape MakePropShape(PropKind kind, const EnvironmentLook& look);

}  // namespace bc::scenes
