/*
 * Assembles wheel models from plain cylinders and boxes. Each look is turned once into a shared
 * set of meshes and materials, and the kit's template holds that set and builds a new object tree
 * from it whenever it is instantiated. A kit repeats this one template for every wheel position,
 * so all its wheels look alike.
 */
#include "garage/WheelKitModels.h"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace bc {
namespace {

constexpr float kOuterRadius = 0.4f;  // the rig's wheel at size factor 1
constexpr std::size_t kPositions = 6;  // every wheel of a three-axle vehicle

struct KitParts {
    std::shared_ptr<Mesh> tyre, rim, cap, lug, spoke;
    std::shared_ptr<Material> rubber, rimPaint;
    WheelKitLook look;
};

void Piece(GameObject& parent, const char* name, const std::shared_ptr<Mesh>& mesh,
           const std::shared_ptr<Material>& material, Vector3 at, Quaternion turn) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(turn);
    o.AddComponent<MeshFilter>().mesh = mesh;
    o.AddComponent<MeshRenderer>().SetMaterial(material);
}

GameObject& BuildModel(const KitParts& k, Scene& scene, Transform* parent) {
    GameObject& model = scene.CreateObject("WheelModel", parent);
    // A quarter turn about x carries the meshes' y axis onto z.
    const Quaternion alongAxle = Quaternion::Euler(90, 0, 0);  // meshes stand on y; the axle is z
    Piece(model, "Tyre", k.tyre, k.rubber, {}, alongAxle);
    Piece(model, "Rim", k.rim, k.rimPaint, {}, alongAxle);
    Piece(model, "Cap", k.cap, k.rimPaint, {}, alongAxle);
    const WheelKitLook& look = k.look;
    for (int i = 0; i < look.treadBlocks; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(look.treadBlocks);
        const float rad = angle * Mathf::Deg2Rad;
        // The lug is 1.5 tread depths thick, so this centre sinks half a depth into the tyre and
        // leaves one depth standing out: at depth 0.04 it spans 0.38 to 0.44.
        const float r = kOuterRadius + look.treadDepth * 0.25f;
        Piece(model, "Lug", k.lug, k.rubber, {std::cos(rad) * r, std::sin(rad) * r, 0}, Quaternion::Euler(0, 0, angle));
    }
    for (int i = 0; i < look.spokes; ++i) {
        // Each spoke is a bar right across the rim, so half a turn is enough: 3 spokes lie at 0,
        // 60 and 120 degrees and show six arms.
        const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(look.spokes);
        for (const float side : {-1.0f, 1.0f})
            Piece(model, "Spoke", k.spoke, k.rimPaint, {0, 0, side * look.width * 0.54f},
                  Quaternion::Euler(0, 0, angle));
    }
    return model;
}

}  // namespace

Template WheelKitTemplate(const WheelKitLook& look) {
    auto parts = std::make_shared<KitParts>();
    parts->look = look;
    parts->tyre = Mesh::Cylinder(kOuterRadius, look.width, 24);
    // Rim and cap are each longer than the cylinder around them, which keeps their end faces out
    // of its plane.
    parts->rim = Mesh::Cylinder(look.rimRadius, look.width * 1.06f, 16);
    parts->cap = Mesh::Cylinder(look.rimRadius * 0.3f, look.width * 1.14f, 10);
    // Half the pitch between lugs, leaving equal gaps: 20 blocks give about 0.063. With no blocks
    // the fallback only avoids dividing by zero, as no lug is placed.
    const float lugTangent = look.treadBlocks > 0 ? 2 * Mathf::PI * kOuterRadius / look.treadBlocks * 0.5f : 0.05f;
    parts->lug = Mesh::Box({look.treadDepth * 1.5f, lugTangent, look.width * 0.92f});
    parts->spoke = Mesh::Box({look.rimRadius * 1.8f, 0.035f, 0.02f});
    parts->rubber = Material::Create(ShaderKind::Lit, {0.05f, 0.05f, 0.05f, 1});
    parts->rimPaint = Material::Create(ShaderKind::Lit, look.rimColor);
    parts->rimPaint->SetFloat("_Glossiness", 0.8f);
    // Capturing the pointer by value keeps the parts alive as long as the builder.
    return Template(look.name, [parts](Scene& scene, Transform* parent) -> GameObject& {
        Scene::BuildScope scope(scene);
        return BuildModel(*parts, scene, parent);
    });
}

std::vector<WheelSelection> BuildWheelKits(const std::vector<WheelKitLook>& looks) {
    std::vector<WheelSelection> kits;
    kits.reserve(looks.size());
    for (const WheelKitLook& look : looks) {
        const Template model = WheelKitTemplate(look);
        kits.push_back({std::vector<Template>(kPositions, model)});
    }
    return kits;
}

}  // namespace bc
