#pragma once
// Builds one vertex-coloured mesh out of the engine's primitive shapes, so a
// tree, a cone or a gate is a single shared mesh drawn in one go with one
// plain white material.
#include <memory>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bc::scenes {

struct Placement {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};
};

// Appends `part` placed and painted into `into` (scales must be positive).
void AppendPart(Mesh& into, const Mesh& part, const Placement& where, Color color);
// Call once all parts are in: checks the arrays and bumps the version.
std::shared_ptr<Mesh> FinishAssembly(std::shared_ptr<Mesh> mesh);

// The white lit material that lets vertex colours show as they are.
std::shared_ptr<Material> VertexColorMaterial(float glossiness = 0);

// A child of `parent` that draws `mesh` in `material`, placed in the parent's space.
GameObject& MeshObject(GameObject& parent, std::string_view name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, Vector3 at, Quaternion turn = Quaternion::identity());

}  // namespace bc::scenes
