// The looks the game ships with, used whenever a content file cannot be read.
// The content files start out as copies of these.
#include <algorithm>

#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

// The number is clamped first, so -2 gives the forest and a number past the end gives the last
// look. Each case sets only what differs from EnvironmentLook's own initial values: the forest and
// dirt looks leave weather alone, and terraceMetres is set for the canyon only.
// LoadEnvironmentFile starts from this result and checks ranges only for values read from a file,
// so numbers typed here go through unchecked.
EnvironmentLook BuiltInEnvironment(int environment) {
    EnvironmentLook e;
    switch (std::clamp(environment, 0, kEnvironmentCount - 1)) {
        case 0:  // summer forest: blue sky, green valleys, a dirt track
            e.name = "forest";
            e.skyTint = {0.42f, 0.66f, 1.0f};
            e.horizonColor = {0.78f, 0.87f, 0.94f};
            e.fogColor = {0.72f, 0.82f, 0.9f};
            e.fogDensity = 0.0035f;
            e.sunColor = {1.0f, 0.96f, 0.86f};
            e.sunIntensity = 1.15f;
            // The direction the light travels, so y is negative. It need not have length 1,
            // because ApplyEnvironment normalises it before turning the sun.
            e.sunDirection = {0.4f, -0.8f, 0.45f};
            e.ambientColor = {0.38f, 0.42f, 0.45f};
            e.terrainLow = {0.22f, 0.42f, 0.15f};
            e.terrainHigh = {0.34f, 0.48f, 0.2f};
            e.terrainSlope = {0.4f, 0.36f, 0.26f};
            e.terrainRoute = {0.52f, 0.42f, 0.3f};
            // Weights are relative and need not add up to 1; here they add up to 8.
            e.props = {{PropKind::Pine, 3}, {PropKind::Broadleaf, 3}, {PropKind::Bush, 1}, {PropKind::Rock, 1}};
            e.heightAmplitude = 9;
            e.roughness = 0.45f;
            e.rimHeight = 20;
            break;
        case 1:  // snow: pale sky, white slopes, falling snow
            e.name = "snow";
            e.skyTint = {0.5f, 0.66f, 0.9f};
            e.horizonColor = {0.86f, 0.9f, 0.95f};
            e.fogColor = {0.84f, 0.88f, 0.93f};
            e.fogDensity = 0.0045f;
            e.sunColor = {1.0f, 0.97f, 0.94f};
            e.sunIntensity = 0.9f;
            e.sunDirection = {0.3f, -0.55f, 0.75f};
            e.ambientColor = {0.44f, 0.48f, 0.55f};
            e.terrainLow = {0.8f, 0.84f, 0.9f};
            e.terrainHigh = {0.92f, 0.94f, 0.97f};
            e.terrainSlope = {0.5f, 0.54f, 0.6f};
            e.terrainRoute = {0.58f, 0.56f, 0.54f};
            e.props = {{PropKind::SnowyPine, 4}, {PropKind::Snowdrift, 2}, {PropKind::Rock, 1}};
            e.heightAmplitude = 12;
            e.roughness = 0.5f;
            e.rimHeight = 26;
            e.weather = WeatherKind::Snow;
            // ApplyWeather passes this on to the flakes: 600 * 0.6 gives an emission rate of 360,
            // which over a lifetime of 6 is about 2160 flakes, under the cap of 3000. Above
            // roughly 0.83 the cap would be reached and more intensity would add no flakes.
            e.weatherIntensity = 0.6f;
            break;
        case 2:  // dirt and mud: overcast, brown ground, puddles
            e.name = "dirt";
            e.skyTint = {0.55f, 0.62f, 0.72f};
            e.horizonColor = {0.72f, 0.72f, 0.7f};
            e.fogColor = {0.62f, 0.62f, 0.58f};
            e.fogDensity = 0.005f;
            e.sunColor = {1.0f, 0.9f, 0.78f};
            e.sunIntensity = 1.0f;
            e.sunDirection = {-0.4f, -0.6f, 0.6f};
            e.ambientColor = {0.42f, 0.4f, 0.38f};
            e.terrainLow = {0.4f, 0.31f, 0.19f};
            e.terrainHigh = {0.47f, 0.4f, 0.26f};
            e.terrainSlope = {0.34f, 0.26f, 0.18f};
            e.terrainRoute = {0.3f, 0.21f, 0.14f};
            e.props = {{PropKind::MudPuddle, 1.5f}, {PropKind::Rock, 2}, {PropKind::Bush, 4}};
            // The only look here with its own prop count; a file may replace it with 0 to 400.
            e.propCount = 240;
            e.heightAmplitude = 9;
            e.roughness = 0.6f;
            e.rimHeight = 14;
            break;
        // Takes index 3 and whatever higher number the clamp lets through, so a further
        // environment would look like the canyon until it gets a case of its own.
        default:  // desert canyon: deep blue sky, red rock walls, pale sand track
            e.name = "canyon";
            e.skyTint = {0.28f, 0.52f, 0.95f};
            e.horizonColor = {0.95f, 0.78f, 0.6f};
            e.fogColor = {0.9f, 0.72f, 0.55f};
            e.fogDensity = 0.0025f;
            e.sunColor = {1.0f, 0.9f, 0.72f};
            e.sunIntensity = 1.05f;
            e.sunDirection = {-0.3f, -0.7f, 0.5f};
            e.ambientColor = {0.45f, 0.36f, 0.32f};
            e.terrainLow = {0.78f, 0.45f, 0.26f};
            e.terrainHigh = {0.72f, 0.36f, 0.2f};
            e.terrainSlope = {0.5f, 0.22f, 0.13f};
            e.terrainRoute = {0.76f, 0.58f, 0.4f};
            e.props = {{PropKind::RockPillar, 2}, {PropKind::Cactus, 3}, {PropKind::Rock, 2}};
            e.heightAmplitude = 14;
            e.roughness = 0.55f;
            e.rimHeight = 40;
            e.terraceMetres = 7;
            e.weather = WeatherKind::Dust;
            e.weatherIntensity = 0.4f;
            break;
    }
    return e;
}

}  // namespace bc::scenes
