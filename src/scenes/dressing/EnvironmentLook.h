#pragma once
// How each of the four environments looks (summer forest, snow, dirt, desert
// canyon): sky, fog, sun, ambient light, ground colours, what grows or lies
// beside the track and how hilly the land is. Read from
// content/environments/<name>.json, with built-in values when a file is
// missing or bad.
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/Weather.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace bc {
class Material;
class ParticleSystem;
class Scene;
}  // namespace bc

namespace bc::scenes {

enum class PropKind { Pine, Broadleaf, SnowyPine, Snowdrift, MudPuddle, Rock, Bush, RockPillar, Cactus };

struct PropChoice {
    PropKind kind = PropKind::Rock;
    float weight = 1;  // relative share of the scattered props
    bool operator==(const PropChoice&) const = default;
};

struct EnvironmentLook {
    std::string name;
    Color skyTint{0.45f, 0.68f, 1.0f, 1};
    Color horizonColor{0.75f, 0.82f, 0.9f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogDensity = 0.004f;  // per metre: visibility = exp(-density * distance)
    Color sunColor{1, 0.96f, 0.88f, 1};
    float sunIntensity = 1.1f;
    Vector3 sunDirection{0.35f, -0.75f, 0.55f};  // the way the light travels
    Color ambientColor{0.4f, 0.42f, 0.46f, 1};
    Color terrainLow{0.3f, 0.5f, 0.2f, 1};
    Color terrainHigh{0.45f, 0.55f, 0.3f, 1};
    Color terrainSlope{0.45f, 0.4f, 0.33f, 1};
    Color terrainRoute{0.55f, 0.45f, 0.32f, 1};
    std::vector<PropChoice> props;
    int propCount = 200;
    float heightAmplitude = 10;  // metres, the hills' typical rise and fall
    float roughness = 0.5f;  // 0..1: smooth rolling land to broken ground
    float rimHeight = 18;  // metres the valley sides climb away from the track
    float terraceMetres = 0;  // > 0: the land rises in ledges this high (canyon cliffs)
    WeatherKind weather = WeatherKind::Clear;
    float weatherIntensity = 0;  // 0..1
};

constexpr int kEnvironmentCount = 4;

// The look compiled into the game for environment 0..3 (clamped).
EnvironmentLook BuiltInEnvironment(int environment);
// content/environments/<name>.json for environment 0..3, or the built-in
// look (after one warning) when that file is missing or unusable.
EnvironmentLook LoadEnvironment(int environment);
// The same for any file, falling back to `fallback`.
EnvironmentLook LoadEnvironmentFile(const std::string& path, const EnvironmentLook& fallback);

// Which environment a 0-based level index plays in: three levels each.
int EnvironmentForLevel(int levelIndex);

// Fog, ambient light, the sky, the sun (a "Sun" object is made when the scene
// has no directional light) and the weather around the camera.
void ApplyEnvironment(const EnvironmentLook& look, Scene& scene);

// The environment's sky as a sky kit material: "_Tint" mid grey shows it as
// the look paints it.
std::shared_ptr<Material> EnvironmentSky(const EnvironmentLook& look);
// Snow that reads on a pale land: the weather kit's snowfall made bigger and
// thicker; and the second fall that rides ahead of the camera (at
// kSnowAheadOfCamera in its space), where the driver looks.
void ReadableSnow(ParticleSystem& flakes, float intensity);
void SnowAheadFlakes(ParticleSystem& flakes, float intensity);
inline constexpr Vector3 kSnowAheadOfCamera{0, 5, 20};

}  // namespace bc::scenes
