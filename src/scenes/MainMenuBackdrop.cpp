/*
 * Builds the menu's surroundings from the look of environment 0: a textured ground with a flat
 * collider and a worn patch, a ring of trees and rocks, and a camera orbiting a point above the
 * patch. Everything is laid out around the world origin, so the collider, the patch, the ring and
 * the orbit target must move together. Positions come from formulas on the loop index, not from
 * random numbers. The environment is applied to the scene once all objects exist.
 */
#include "scenes/MainMenuBackdrop.h"

#include <cmath>
#include <string>

#include "cameras/RG_RotateAround.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Scene.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/dressing/EnvironmentLook.h"
#include "scenes/dressing/MeshAssembly.h"
#include "scenes/dressing/PropShapes.h"

namespace bc::scenes {
namespace {

constexpr float kGroundSize = 400;  // metres; the fog hides the edge
constexpr float kGroundTiles = 40;

void BuildGround(GameObject& backdrop, const EnvironmentLook& look) {
    GameObject& ground = backdrop.CreateChild("Ground");
    auto mesh = Mesh::Plane(kGroundSize, kGroundSize, 8);
    // Stretches the texture coordinates by 40, so with uvs of 0 to 1 the noise repeats every 400 /
    // 40 = 10 metres.
    for (Vector2& uv : mesh->uvs) uv = uv * kGroundTiles;
    ground.AddComponent<MeshFilter>().mesh = mesh;
    auto material = Material::Create(ShaderKind::Lit, Color::white());
    material->SetTexture("_MainTex", Texture::Noise(128, 6, look.terrainLow, look.terrainHigh, 7));
    auto& renderer = ground.AddComponent<MeshRenderer>();
    renderer.SetMaterial(material);
    renderer.castShadows = false;

    // What the vehicle stands on: a small flat grid under the show spot.
    GameObject& floor = backdrop.CreateChild("Floor");
    constexpr float kCell = 4;
    HeightField field;
    field.cellSize = kCell;
    field.width = field.depth = 17;
    field.heights.assign(std::size_t(field.width) * std::size_t(field.depth), 0.0f);
    // 17 samples at 4 metres span 16 cells, or 64 metres; shifting by half of that centres the
    // grid on the origin.
    floor.transform().SetPosition({-32, 0, -32});
    floor.AddComponent<TerrainCollider>().heightField = std::move(field);

    // A worn patch where the vehicle stands.
    GameObject& patch = backdrop.CreateChild("Patch");
    // Raised a little so that it does not flicker against the ground at height 0.
    patch.transform().SetPosition({0, 0.02f, 0});
    patch.AddComponent<MeshFilter>().mesh = Mesh::Cylinder(5.5f, 0.02f, 40);
    auto& patchRenderer = patch.AddComponent<MeshRenderer>();
    patchRenderer.SetMaterial(Material::Create(ShaderKind::Lit, look.terrainRoute));
    patchRenderer.castShadows = false;
}

// A ring of trees and rocks around the clearing, the same every time.
void BuildTrees(GameObject& backdrop, const EnvironmentLook& look) {
    const PropShape pine = MakePropShape(PropKind::Pine, look);
    const PropShape broadleaf = MakePropShape(PropKind::Broadleaf, look);
    const PropShape rock = MakePropShape(PropKind::Rock, look);
    // One material and three meshes serve all the props.
    const auto material = VertexColorMaterial();
    GameObject& trees = backdrop.CreateChild("Trees");
    constexpr int kCount = 46;
    for (int i = 0; i < kCount; ++i) {
        const float a = float(i) * 2.39996f;  // the golden angle spreads them evenly
        // Radii run from 16 to just under 38 metres: i = 1 gives 29.6, i = 2 gives 21.2. The inner
        // edge stays well outside the camera's orbit distance of 8.5.
        const float r = 16 + 22 * std::fmod(float(i) * 0.618034f, 1.0f);
        // The rock test comes first, so i = 15, divisible by both 5 and 3, is a rock.
        const PropShape& shape = i % 5 == 0 ? rock : (i % 3 == 0 ? broadleaf : pine);
        GameObject& o = trees.CreateChild("Tree" + std::to_string(i + 1));
        o.transform().SetPosition({r * std::cos(a), 0, r * std::sin(a)});
        o.transform().SetEulerAngles({0, float(i) * 47.0f, 0});
        const float scale = 0.9f + 0.5f * std::fmod(float(i) * 0.37f, 1.0f);
        o.transform().SetLocalScale({scale, scale, scale});
        o.AddComponent<MeshFilter>().mesh = shape.mesh;
        o.AddComponent<MeshRenderer>().SetMaterial(material);
    }
}

}  // namespace

GameObject& BuildMenuBackdrop(Scene& scene) {
    const EnvironmentLook look = LoadEnvironment(0);
    GameObject& backdrop = scene.CreateObject("Backdrop");
    BuildGround(backdrop, look);
    BuildTrees(backdrop, look);

    GameObject& focus = backdrop.CreateChild("ShowSpot");
    focus.transform().SetPosition({0, 1.0f, 0});

    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    // Ground corners lie about 283 metres from the middle; with 8.5 of orbit added they still fall
    // inside 300.
    camera.AddComponent<Camera>().farClipPlane = 300;
    camera.AddComponent<AudioListener>();
    camera.AddComponent<BlurEffect>().SetEnabled(false);
    // The starting pitch of 14 lies between the orbit's limits of 4 and 40 set below.
    camera.transform().SetEulerAngles({14, 35, 0});
    auto& orbit = camera.AddComponent<RG_RotateAround>();
    orbit.target = &focus;
    orbit.distance = 8.5f;
    orbit.xSpeed = 20;
    orbit.rotationSpeed = 0.6f;
    orbit.yMinLimit = 4;
    orbit.yMaxLimit = 40;

    ApplyEnvironment(look, scene);
    return camera;
}

}  // namespace bc::scenes
