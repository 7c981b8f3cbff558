#pragma once
// What a vehicle looks like: the shapes listed under "model" in its file
// (and under each detachable part), merged into one mesh with one sub-mesh
// per finish, and the finishes themselves. The paint is white tinted by
// "_DiffuseColor", so repainting the vehicle is one property on one shared
// material.
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace bc {
class Json;
}

namespace bc::scenes {

enum class Finish : std::size_t { Paint, Glass, Trim, Chrome, Headlight, Taillight, Amber, Rubber, Frame, Count };

// "paint", "glass", "trim", "chrome", "headlight", "taillight", "amber",
// "rubber", "frame"; anything else reads as paint.
Finish FinishNamed(std::string_view name);

struct VehicleLooks {
    std::array<std::shared_ptr<Material>, static_cast<std::size_t>(Finish::Count)> finishes;
    std::shared_ptr<Material> brokenGlass, brakeLight;

    const std::shared_ptr<Material>& operator[](Finish f) const { return finishes[static_cast<std::size_t>(f)]; }
};

VehicleLooks MakeVehicleLooks(Color paint);

struct ModelMesh {
    std::shared_ptr<Mesh> mesh;  // empty when there were no shapes
    std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
};

// Shapes: {"shape": "box" | "bevel" | "taper" | "cylinder" | "arch",
// "center", "euler" (degrees), "finish", and per shape: "size" (box, bevel,
// taper), "bevel" (metres), "top" ([width, length]) and "shift" (taper),
// "radius", "length" (cylinder, along its local x), "radius", "thickness",
// "width" (arch, across x)}.
ModelMesh BuildModelMesh(const Json& shapes, const VehicleLooks& looks);

}  // namespace bc::scenes
