/*
 * Turns a JSON list of shapes into one mesh with a sub-mesh per finish used, and supplies the
 * materials that go with it. BuildShapes collects the shapes by finish and joins the groups, and
 * BuildModelMesh keeps the result for reuse and pairs each sub-mesh with a material from the
 * caller's VehicleLooks. Geometry is therefore shared between vehicles while materials are not.
 */
#include "scenes/VehicleModel.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/Json.h"
#include "platform/math/Quaternion.h"
#include "scenes/VehicleShapes.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr std::size_t kFinishes = static_cast<std::size_t>(Finish::Count);

// Anything but a list of exactly three entries counts as absent and gives the fallback.
Vector3 Vec(const Json& j, Vector3 fallback) {
    if (!j.isArray() || j.size() != 3) return fallback;
    return {j[0].Float(), j[1].Float(), j[2].Float()};
}

// A gloss of 0 sets nothing, which leaves the material's own "_Glossiness" in place.
std::shared_ptr<Material> Lit(Color c, float gloss) {
    auto m = Material::Create(ShaderKind::Lit, c);
    if (gloss > 0) m->SetFloat("_Glossiness", gloss);
    return m;
}

std::shared_ptr<Material> Lamp(Color c, Color glow) {
    auto m = Lit(c, 0.9f);
    m->SetColor("_Emission", glow);
    return m;
}

// A missing or unknown shape name ends up as a plain box, and a missing size as a 0.2 metre cube.
std::shared_ptr<Mesh> ShapeMesh(const Json& s) {
    const std::string kind = s["shape"].String("box");
    const Vector3 size = Vec(s["size"], {0.2f, 0.2f, 0.2f});
    if (kind == "bevel") return BevelBox(size, s["bevel"].Float(0.04f));
    if (kind == "taper") {
        // Without "top" the upper face is as wide and long as the bottom, so "shift" alone leans
        // the block.
        const Json top = s["top"];
        return TaperedBlock(size, top[0].Float(size.x), top[1].Float(size.z), s["shift"].Float());
    }
    if (kind == "cylinder") return Mesh::Cylinder(s["radius"].Float(0.1f), s["length"].Float(0.1f), 16);
    if (kind == "arch") return WheelArch(s["radius"].Float(0.45f), s["thickness"].Float(0.06f), s["width"].Float(0.3f));
    return Mesh::Box(size);
}

}  // namespace

Finish FinishNamed(std::string_view name) {
    // The position of a name is cast to Finish, so this order must match the enum's.
    static constexpr std::string_view kNames[kFinishes] = {"paint",     "glass", "trim",   "chrome", "headlight",
                                                           "taillight", "amber", "rubber", "frame"};
    for (std::size_t i = 0; i < kFinishes; ++i)
        if (kNames[i] == name) return static_cast<Finish>(i);
    return Finish::Paint;
}

// Each call creates new materials, so repainting one vehicle leaves the others alone.
VehicleLooks MakeVehicleLooks(Color paint) {
    VehicleLooks l;
    auto body = Lit(Color::white(), 0.6f);
    body->SetColor("_DiffuseColor", paint);
    l.finishes[static_cast<std::size_t>(Finish::Paint)] = body;
    l.finishes[static_cast<std::size_t>(Finish::Glass)] = Lit({0.06f, 0.08f, 0.1f, 1}, 1);
    l.finishes[static_cast<std::size_t>(Finish::Trim)] = Lit({0.07f, 0.07f, 0.075f, 1}, 0.2f);
    l.finishes[static_cast<std::size_t>(Finish::Chrome)] = Lit({0.78f, 0.79f, 0.82f, 1}, 0.95f);
    l.finishes[static_cast<std::size_t>(Finish::Headlight)] = Lamp({0.95f, 0.95f, 0.85f, 1}, {0.7f, 0.68f, 0.55f, 1});
    l.finishes[static_cast<std::size_t>(Finish::Taillight)] = Lit({0.45f, 0.04f, 0.04f, 1}, 0.9f);
    l.finishes[static_cast<std::size_t>(Finish::Amber)] = Lamp({0.95f, 0.55f, 0.1f, 1}, {0.3f, 0.15f, 0.0f, 1});
    l.finishes[static_cast<std::size_t>(Finish::Rubber)] = Lit({0.05f, 0.05f, 0.05f, 1}, 0);
    l.finishes[static_cast<std::size_t>(Finish::Frame)] = Lit({0.15f, 0.15f, 0.16f, 1}, 0);
    l.brokenGlass = Lit({0.3f, 0.32f, 0.35f, 1}, 0);
    l.brakeLight = Lamp({1.0f, 0.1f, 0.08f, 1}, {1.0f, 0.08f, 0.05f, 1});
    return l;
}

namespace {

// What the cache keeps: finishes rather than materials, because the materials differ from vehicle
// to vehicle.
struct BuiltShapes {
    std::shared_ptr<Mesh> mesh;
    std::vector<Finish> finishes;  // of each sub-mesh
};

// Shapes listed as paint, glass, paint give two sub-meshes: the first holds both paint shapes, the
// second the glass. Sub-meshes follow the enum's order, not the file's.
BuiltShapes BuildShapes(const Json& shapes) {
    BuiltShapes out;
    std::array<Mesh, kFinishes> byFinish;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Json s = shapes[i];
        Placement where;
        where.position = Vec(s["center"], {});
        where.rotation = Quaternion::Euler(Vec(s["euler"], {}));
        // Cylinders stand on y; the file lays them along x (axles, lamps
        // facing forward take an euler turn on top).
        if (s["shape"].String() == "cylinder") where.rotation = where.rotation * Quaternion::Euler(0, 0, 90);
        Mesh& into = byFinish[static_cast<std::size_t>(FinishNamed(s["finish"].String("paint")))];
        AppendPart(into, *ShapeMesh(s), where, Color::white());
    }
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t f = 0; f < kFinishes; ++f) {
        const Mesh& part = byFinish[f];
        // An unused finish gets neither a sub-mesh nor an entry in `finishes`, which keeps the two
        // lists in step.
        if (part.triangles.empty()) continue;
        // Start and length count indices, not triangles: after a first group of 36 indices the
        // next one starts at 36.
        const auto start = static_cast<std::uint32_t>(mesh->triangles.size());
        AppendPart(*mesh, part, Placement{}, Color::white());
        mesh->subMeshes.push_back({start, static_cast<std::uint32_t>(mesh->triangles.size()) - start});
        out.finishes.push_back(static_cast<Finish>(f));
    }
    out.mesh = FinishAssembly(mesh);
    return out;
}

}  // namespace

ModelMesh BuildModelMesh(const Json& shapes, const VehicleLooks& looks) {
    ModelMesh out;
    if (!shapes.isArray() || shapes.size() == 0) return out;
    // The gameplay scene builds every vehicle anew for each level: the same
    // shapes give the same mesh, so it is made once and shared (meshes are
    // only read once built). The finishes stay each vehicle's own.
    static std::unordered_map<std::string, BuiltShapes> built;
    // The list's own text is the key, so a change to any value in it makes a new entry. Entries
    // stay for the rest of the program's run.
    const std::string key = shapes.Dump();
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, BuildShapes(shapes)).first;
    out.mesh = it->second.mesh;
    // Materials are added in sub-mesh order, which is what ties each one to its triangles.
    for (Finish f : it->second.finishes) out.materials.push_back(looks[f]);
    return out;
}

}  // namespace bc::scenes
