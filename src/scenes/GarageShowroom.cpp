/*
 * Builds the set that the garage panel works on and returns its vehicles, all inactive. The entry
 * function first makes the sky, the weather and the selection controller, then passes that
 * controller down so the helpers can fill in its materials and textures. Most of those materials
 * belong to backdrop objects looked up by name, so the backdrop must already stand. The stage, the
 * camera orbit and the vehicles follow, and the list position of a vehicle serves as its id
 * throughout.
 */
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
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "scenes/GarageContent.h"
#include "scenes/ShowroomSurroundings.h"
#include "scenes/VehicleTemplates.h"
#include "scenes/dressing/EnvironmentLook.h"
#include "scenes/dressing/MeshAssembly.h"
#include "vehicle/OffroadCarController.h"

namespace bc::scenes {
namespace {

constexpr float kStageRadius = 3.6f;
// Height of the disc and also of the vehicles' holder. The disc sits at half this height, so it
// spans 0 to 0.12 and the vehicles start on its upper face. Change it here and both move together.
constexpr float kStageTop = 0.12f;

// The menu backdrop's own materials, which the controller re-dresses: its
// ground, the worn patch as the road, its trees.
std::shared_ptr<Material> MaterialOf(Scene& scene, const char* name) {
    // A missing object or one without a renderer gives null, not a failure, so callers must allow
    // for it.
    GameObject* o = scene.Find(name);
    MeshRenderer* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
    return r ? r->material() : nullptr;
}

std::shared_ptr<Texture> GroundOf(const EnvironmentLook& look, unsigned seed) {
    return Texture::Noise(128, 6, look.terrainLow, look.terrainHigh, seed);
}
std::shared_ptr<Texture> RoadOf(const EnvironmentLook& look, Color tint, unsigned seed) {
    // The tint scales both ends of the noise range, which shifts the hue but keeps the contrast
    // pattern. Parts above 1 brighten that channel.
    return Texture::Noise(64, 5, look.terrainRoute * tint, look.terrainSlope * tint, seed);
}
// Rock in the colours of the land's steep ground, darker in the cracks.
std::shared_ptr<Texture> RockOf(Color rock, unsigned seed) {
    // Snow rock with red 0.86 runs from about 0.53 in the cracks to 0.96 on the faces.
    return Texture::Noise(64, 9, rock * 0.62f, rock * 1.12f, seed);
}

// Hands the controller the live cliff and wall materials along with the textures it can put on
// them. The seeds carry on from those in DressBackdrop, so no two textures share a noise seed.
void DressSurroundings(GameObject& room, SelectionMenuController& dress, const EnvironmentLook& summer,
                       const EnvironmentLook& dirt) {
    const Surroundings around = BuildShowroomSurroundings(room);
    dress.CliffMaterial = around.cliff;
    dress.WallMaterial = around.wall;
    dress.ThunderStorm = around.storm;
    dress.SummerCliffTexture = RockOf(summer.terrainSlope, 11);
    dress.DirtCliffTexture = RockOf(dirt.terrainSlope, 12);
    // Snow takes a fixed pale colour here, while the other two cliffs follow the slope colour of
    // their own environment.
    dress.SnowCliffTexture = RockOf(Color{0.86f, 0.89f, 0.94f, 1}, 13);
    dress.GenericWallTexture = Texture::Noise(64, 7, Color{0.3f, 0.29f, 0.27f, 1}, Color{0.58f, 0.56f, 0.52f, 1}, 14);
    dress.SnowWallTexture = Texture::Noise(64, 7, Color{0.62f, 0.65f, 0.7f, 1}, Color{0.93f, 0.95f, 0.98f, 1}, 15);
    // Summer until the controller dresses them at start.
    around.cliff->SetTexture("_MainTex", dress.SummerCliffTexture);
    around.wall->SetTexture("_MainTex", dress.GenericWallTexture);
}

void DressBackdrop(Scene& scene, GameObject& room, SelectionMenuController& dress) {
    // GroundMat and RoadMat stay null if their backdrop object is not found. The tree list is only
    // added to on success, so it gets no null entry from here.
    dress.GroundMat = MaterialOf(scene, "Backdrop/Ground");
    dress.RoadMat = MaterialOf(scene, "Backdrop/Patch");
    if (auto trees = MaterialOf(scene, "Backdrop/Trees/Tree2")) dress.Trees.push_back(trees);
    // The index order is summer, snow, dirt, which differs from the order in which the textures
    // are filled below.
    const EnvironmentLook summer = LoadEnvironment(0), snow = LoadEnvironment(1), dirt = LoadEnvironment(2);
    dress.SummerGroundTexture = GroundOf(summer, 7);
    // Three summer roads from the same two colours: plain, slightly greener, and slightly warmer,
    // each with its own seed.
    dress.SummerRoadTexture[0] = RoadOf(summer, Color::white(), 3);
    dress.SummerRoadTexture[1] = RoadOf(summer, {0.9f, 0.95f, 0.85f, 1}, 4);
    dress.SummerRoadTexture[2] = RoadOf(summer, {1.05f, 1.0f, 0.95f, 1}, 5);
    dress.DirtGroundTexture = GroundOf(dirt, 8);
    dress.DirtRoadTexture = RoadOf(dirt, Color::white(), 6);
    dress.SnowGroundTexture = GroundOf(snow, 9);
    dress.SnowRoadTexture = RoadOf(snow, Color::white(), 10);
    DressSurroundings(room, dress, summer, dirt);
}

void BuildStage(GameObject& room) {
    auto floor = Material::Create(ShaderKind::Lit, {0.2f, 0.21f, 0.23f, 1});
    floor->SetFloat("_Glossiness", 0.7f);
    auto rim = Material::Create(ShaderKind::Lit, {0.9f, 0.62f, 0.16f, 1});
    rim->SetColor("_Emission", {0.35f, 0.22f, 0.04f, 1});
    GameObject& stage = MeshObject(room, "Stage", Mesh::Cylinder(kStageRadius, kStageTop, 48), floor, {0, kStageTop / 2, 0});
    // The rim is a child of the stage, so its offset counts from the disc's centre at 0.06. That
    // puts its centre at 0.036 and, with a height of 0.072, it spans 0 to 0.072: a lip 0.12 wide
    // that stays below the top.
    MeshObject(stage, "StageRim", Mesh::Cylinder(kStageRadius + 0.12f, kStageTop * 0.6f, 48), rim, {0, -kStageTop * 0.2f, 0});
    BoxCollider& top = stage.AddComponent<BoxCollider>();
    // A square box stands in for the round disc. Its side is 5.76, so its edges lie 2.88 from the
    // centre and its corners about 4.07, beyond the 3.6 radius.
    top.size = {kStageRadius * 1.6f, kStageTop, kStageRadius * 1.6f};
    // Lamps over the stage light the vehicle from both sides.
    const Vector3 lamps[] = {{-4, 4.5f, 3}, {4, 4.5f, -2}, {0, 5, -5}};
    // The lamps hang about 6.3 to 7.1 from the stage's centre, inside their range of 12. Moving
    // them much further out would leave the vehicle unlit.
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
    // Names and built vehicles are matched by index alone, so both lists must keep the same order
    // and length. That index also becomes the vehicle id and the lock id.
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
        // A vehicle without a paint component keeps the default colour and body material in its
        // specs.
        if (const auto* paint = v.GetComponent<VehicleColor>()) {
            specs.OriginalColor = paint->OriginalColor;
            specs.BodyMat = paint->BodyMat;
        }
        specs.EnginePower = entry.engine;
        specs.BrakePower = entry.brake;
        specs.GripPower = entry.grip;
        auto& lock = v.AddComponent<LockController>();
        // The prefix is the same for every vehicle; the id set next to it tells the locks apart.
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
    // The sky kit turns the backdrop's sun (the first directional light).
    auto& sky = room.AddComponent<SkyDayNight>();
    sky.hour = 14.5f;
    auto& weather = scene.CreateObject("GarageWeather").AddComponent<Weather>();
    auto& dress = room.AddComponent<SelectionMenuController>();
    dress.skyManager = &sky;
    dress.weather = &weather;
    DressBackdrop(scene, room, dress);
    BuildStage(room);

    // The menu camera orbits the stage; a locked vehicle blurs it.
    if (!camera.GetComponent<BlurEffect>()) camera.AddComponent<BlurEffect>().SetEnabled(false);
    // A camera that already orbits keeps its own target, angles and limits. Otherwise it looks at
    // a point 1.0 up, 0.88 above the stage's surface, and starts at a pitch of 14, within the
    // limits of 4 and 40.
    if (!camera.GetComponent<RG_RotateAround>()) {
        GameObject& target = room.CreateChild("CameraTarget");
        target.transform().SetLocalPosition({0, 1.0f, 0});
        camera.transform().SetEulerAngles({14, 35, 0});
        auto& orbit = camera.AddComponent<RG_RotateAround>();
        orbit.target = &target;
        orbit.distance = 8.5f;
        orbit.yMinLimit = 4;
        orbit.yMaxLimit = 40;
    }
    return {BuildStageVehicles(scene)};
}

}  // namespace bc::scenes
