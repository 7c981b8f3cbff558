#include "scenes/ShowroomSurroundings.h"

#include <cmath>
#include <cstdint>

#include "garage/LightningFlashes.h"
#include "menus/Thunderstorm.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneSounds.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCliffRadius = 62;  // metres; beyond the ring of trees
constexpr float kCliffHeight = 26;  // metres at the highest crags

// A smooth, repeatable wobble round the ring (a few sines of the angle).
float Crags(float a, float seed) {
    return 0.5f + 0.22f * std::sin(3 * a + seed) + 0.16f * std::sin(7 * a + 2 * seed) +
        0.12f * std::sin(13 * a + 3 * seed);
}

// The cliff ring faces inwards; its foot sits below the ground so no gap shows.
std::shared_ptr<Mesh> CliffRing() {
    constexpr int kSegments = 120, kRows = 6;
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i % kSegments) / kSegments;
        const float top = kCliffHeight * (0.45f + 0.55f * Crags(a, 1.3f));
        for (int j = 0; j <= kRows; ++j) {
            const float f = static_cast<float>(j) / kRows;
            // Ledges: each row steps back a little and juts by its own amount.
            const float jut = 2.5f * std::sin(5 * a + 3.1f * static_cast<float>(j)) * (1 - f * 0.5f);
            const float r = kCliffRadius + 9 * f + jut;
            const float y = -2 + (top + 2) * f;
            m->vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
            m->uvs.push_back({static_cast<float>(i) / kSegments * 30, y / 9});
        }
    }
    constexpr auto kColumn = static_cast<std::uint32_t>(kRows + 1);
    for (std::uint32_t i = 0; i < kSegments; ++i)
        for (std::uint32_t j = 0; j < kRows; ++j) {
            const std::uint32_t p00 = i * kColumn + j, p10 = p00 + kColumn, p01 = p00 + 1, p11 = p10 + 1;
            for (std::uint32_t v : {p00, p10, p01, p10, p11, p01}) m->triangles.push_back(v);
        }
    m->RecalculateNormals();
    m->RecalculateBounds();
    m->Validate();
    return m;
}

// Two runs of dry-stone wall on the far side of the clearing, with a gap
// between them where a track would pass.
std::shared_ptr<Mesh> Walls() {
    auto m = std::make_shared<Mesh>();
    const auto block = Mesh::Box({1, 1, 1});
    constexpr float kRadius = 11.5f;
    for (int run = 0; run < 2; ++run) {
        const float start = run == 0 ? 2.35f : 3.6f;  // radians round the clearing
        for (int k = 0; k < 9; ++k) {
            const float a = start + 0.105f * static_cast<float>(k);
            const float h = 0.75f + 0.2f * std::sin(static_cast<float>(k) * 1.7f + static_cast<float>(run));
            Placement at;
            at.position = {kRadius * std::cos(a), h / 2 - 0.05f, kRadius * std::sin(a)};
            at.rotation = Quaternion::Euler(0, -a * 180 / kPi + 90 + 4 * std::sin(static_cast<float>(k)), 0);
            at.scale = {1.28f, h, 0.6f};
            AppendPart(*m, *block, at, Color::white());
        }
    }
    return FinishAssembly(m);
}

GameObject& Part(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m) {
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<MeshFilter>().mesh = std::move(mesh);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMaterial(std::move(m));
    r.castShadows = false;
    return o;
}

// A low, dark cloud deck hanging between the trees and the cliffs, low
// enough to be seen over the stage, and the lightning that lights it.
GameObject& Storm(GameObject& room) {
    GameObject& storm = room.CreateChild("ThunderStorm");
    auto deck = std::make_shared<Mesh>();
    const auto puff = Mesh::Sphere(1, 12);
    for (int i = 0; i < 34; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 42 + 16 * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const float size = 10 + 7 * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        Placement at;
        at.position = {r * std::cos(a), 14 + 3 * std::fmod(static_cast<float>(i) * 0.71f, 1.0f), r * std::sin(a)};
        at.scale = {size * 1.6f, size * 0.3f, size};
        const float shade = 0.16f + 0.08f * std::fmod(static_cast<float>(i) * 0.53f, 1.0f);
        AppendPart(*deck, *puff, at, Color{shade, shade, shade * 1.1f, 1});
    }
    Part(storm, "Clouds", FinishAssembly(deck), VertexColorMaterial());

    GameObject& bolt = storm.CreateChild("Lightning");
    bolt.transform().SetLocalPosition({-18, 22, 26});
    Light& flash = bolt.AddComponent<Light>();
    flash.type = LightType::Point;
    flash.range = 140;
    flash.color = {0.85f, 0.9f, 1, 1};
    flash.intensity = 0;
    auto& clap = storm.AddComponent<AudioSource>();
    clap.clip = AudioClips::Thunder();
    clap.mixerGroup = "Effects";
    clap.volume = SoundLevels::kThunder;
    auto& thunder = storm.AddComponent<Thunderstorm>();
    thunder.thunder = &clap;
    auto& lightning = storm.AddComponent<LightningFlashes>();
    lightning.flash = &flash;
    lightning.thunder = &thunder;
    storm.SetActive(false);
    return storm;
}

}  // namespace

Surroundings BuildShowroomSurroundings(GameObject& room) {
    Surroundings s;
    s.cliff = Material::Create(ShaderKind::Lit, Color::white());
    s.wall = Material::Create(ShaderKind::Lit, Color::white());
    Part(room, "Cliffs", CliffRing(), s.cliff);
    Part(room, "Walls", Walls(), s.wall);
    s.storm = &Storm(room);
    return s;
}

}  // namespace bc::scenes
