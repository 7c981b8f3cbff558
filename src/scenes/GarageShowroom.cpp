#include "scenes/GarageShowroom.h"

#include "cameras/RG_RotateAround.h"
#include "garage/LockController.h"
#include "garage/SelectionMenuController.h"
#include "garage/VehicleColor.h"
#include "garage/VehicleSpecfications.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/SkyDayNight.h"
#include "platform/kits/Weather.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/GarageContent.h"
#include "scenes/VehicleTemplates.h"
#include "vehicle/OffroadCarController.h"

namespace bc::scenes {
namespace {

constexpr float kStageRadius = 3.6f;
constexpr float kStageTop = 0.12f;

GameObject& Prop(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                 Vector3 at, Quaternion turn = Quaternion::identity()) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalRotation(turn);
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<MeshRenderer>().SetMaterial(std::move(m));
    return o;
}

void BuildBackdrop(GameObject& room, SelectionMenuController& dress) {
    dress.GroundMat = Material::Create(ShaderKind::Lit);
    dress.RoadMat = Material::Create(ShaderKind::Lit);
    dress.CliffMaterial = Material::Create(ShaderKind::Lit);
    dress.WallMaterial = Material::Create(ShaderKind::Lit);
    GameObject& ground = Prop(room, "Ground", Mesh::Plane(160, 160, 4), dress.GroundMat, {});
    ground.AddComponent<BoxCollider>().size = {160, 0.2f, 160};
    ground.GetComponent<BoxCollider>()->center = {0, -0.1f, 0};
    Prop(room, "Road", Mesh::Plane(7, 160, 1), dress.RoadMat, {0, 0.01f, 0}, Quaternion::Euler(0, 28, 0));
    // Cliffs and a stone wall close the view behind the stage.
    const Vector3 cliffs[] = {{-26, 6, 34}, {-6, 9, 44}, {18, 7, 38}, {36, 5, 22}, {-38, 4, 14}};
    for (const Vector3& at : cliffs)
        Prop(room, "Cliff", Mesh::Box({16, at.y * 2, 10}), dress.CliffMaterial, at, Quaternion::Euler(0, at.x, 0));
    Prop(room, "Wall", Mesh::Box({22, 1.2f, 0.8f}), dress.WallMaterial, {-4, 0.6f, 16}, Quaternion::Euler(0, 8, 0));
    auto trunk = Material::Create(ShaderKind::Lit, {0.32f, 0.22f, 0.14f, 1});
    auto needles = Material::Create(ShaderKind::Lit);
    dress.Trees.push_back(needles);
    const Vector3 trees[] = {{-14, 0, 10}, {-18, 0, 18}, {-10, 0, 22}, {12, 0, 14},  {16, 0, 20},
                             {22, 0, 9},   {-22, 0, 4},  {26, 0, 28},  {-30, 0, 24}, {6, 0, 26}};
    for (const Vector3& at : trees) {
        GameObject& tree = room.CreateChild("Tree");
        tree.transform().SetLocalPosition(at);
        Prop(tree, "Trunk", Mesh::Cylinder(0.25f, 1.6f, 8), trunk, {0, 0.8f, 0});
        Prop(tree, "Crown", Mesh::Cone(1.8f, 5, 10), needles, {0, 1.4f, 0});
    }
}

void BuildStage(GameObject& room) {
    auto floor = Material::Create(ShaderKind::Lit, {0.2f, 0.21f, 0.23f, 1});
    floor->SetFloat("_Glossiness", 0.7f);
    auto rim = Material::Create(ShaderKind::Lit, {0.9f, 0.62f, 0.16f, 1});
    rim->SetColor("_Emission", {0.35f, 0.22f, 0.04f, 1});
    GameObject& stage = Prop(room, "Stage", Mesh::Cylinder(kStageRadius, kStageTop, 48), floor, {0, kStageTop / 2, 0});
    Prop(stage, "StageRim", Mesh::Cylinder(kStageRadius + 0.12f, kStageTop * 0.6f, 48), rim, {0, -kStageTop * 0.2f, 0});
    BoxCollider& top = stage.AddComponent<BoxCollider>();
    top.size = {kStageRadius * 1.6f, kStageTop, kStageRadius * 1.6f};
    // Lamps over the stage light the vehicle from both sides.
    const Vector3 lamps[] = {{-4, 4.5f, 3}, {4, 4.5f, -2}, {0, 5, -5}};
    for (const Vector3& at : lamps) {
        GameObject& lamp = room.CreateChild("StageLamp");
        lamp.transform().SetLocalPosition(at);
        Light& light = lamp.AddComponent<Light>();
        light.type = LightType::Point;
        light.range = 12;
        light.intensity = 1.3f;
        light.color = {1, 0.95f, 0.86f, 1};
    }
}

std::vector<Ref<GameObject>> BuildStageVehicles(Scene& scene) {
    GameObject& holder = scene.CreateObject("GarageVehicles");
    holder.transform().SetLocalPosition({0, kStageTop, 0});
    const GarageTables& tables = GarageContent::Shared().tables;
    std::vector<Ref<GameObject>> list;
    const auto& names = VehicleNames();
    const std::vector<GameObject*> built = BuildVehicleList(scene, &holder.transform());
    for (std::size_t i = 0; i < built.size(); ++i) {
        GameObject& v = *built[i];
        const GarageVehicle entry = tables.VehicleNamed(names[i]);
        // On show, not to be driven: no throttle from the keys, no engine.
        if (auto* car = v.GetComponent<OffroadCarController>()) {
            car->SetEnabled(false);
            if (AudioSource* engine = car->engineSound.get()) engine->SetEnabled(false);
        }
        auto& specs = v.AddComponent<VehicleSpecfications>();
        specs.VehicleID = static_cast<int>(i);
        if (const auto* paint = v.GetComponent<VehicleColor>()) {
            specs.OriginalColor = paint->OriginalColor;
            specs.BodyMat = paint->BodyMat;
        }
        specs.EnginePower = entry.engine;
        specs.BrakePower = entry.brake;
        specs.GripPower = entry.grip;
        auto& lock = v.AddComponent<LockController>();
        lock.prefix = "VehicleLock";
        lock.id = static_cast<int>(i);
        lock.LevelRequired = entry.levelRequired;
        lock.AdsRequired = entry.adsRequired;
        v.SetActive(false);
        list.emplace_back(&v);
    }
    return list;
}

}  // namespace

Showroom BuildShowroom(Scene& scene, GameObject& camera) {
    GameObject& room = scene.CreateObject("Showroom");
    GameObject& sun = room.CreateChild("Sun");
    sun.transform().SetRotation(Quaternion::Euler(45, -30, 0));
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    RenderSettings::skybox = Material::Create(ShaderKind::Sky, {0.55f, 0.7f, 0.9f, 1});
    RenderSettings::ambientLight = {0.42f, 0.44f, 0.48f, 1};
    RenderSettings::fog = false;

    auto& sky = room.AddComponent<SkyDayNight>();
    sky.sun = &light;
    sky.hour = 14.5f;
    auto& weather = scene.CreateObject("GarageWeather").AddComponent<Weather>();
    auto& dress = room.AddComponent<SelectionMenuController>();
    dress.skyManager = &sky;
    dress.weather = &weather;
    BuildBackdrop(room, dress);
    BuildStage(room);

    GameObject& target = room.CreateChild("CameraTarget");
    target.transform().SetLocalPosition({0, 1.0f, 0});
    if (!camera.GetComponent<BlurEffect>()) camera.AddComponent<BlurEffect>().SetEnabled(false);
    camera.transform().SetPositionAndRotation({0, 3, -8}, Quaternion::Euler(14, 35, 0));
    auto& orbit = camera.AddComponent<RG_RotateAround>();
    orbit.target = &target;
    orbit.distance = 8.5f;
    orbit.rotationSpeed = 0.25f;
    orbit.yMinLimit = 4;
    orbit.yMaxLimit = 40;

    return {BuildStageVehicles(scene)};
}

}  // namespace bc::scenes
