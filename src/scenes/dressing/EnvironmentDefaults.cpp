// The looks the game ships with, used whenever a content file cannot be read.
// The content files start out as copies of these.
#include <algorithm>

#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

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
            e.sunDirection = {0.4f, -0.8f, 0.45f};
            e.ambientColor = {0.38f, 0.42f, 0.45f};
            e.terrainLow = {0.25f, 0.45f, 0.16f};
            e.terrainHigh = {0.38f, 0.52f, 0.22f};
            e.terrainSlope = {0.4f, 0.36f, 0.26f};
            e.terrainRoute = {0.52f, 0.42f, 0.3f};
            e.props = {{PropKind::Pine, 3}, {PropKind::Broadleaf, 3}, {PropKind::Bush, 1}, {PropKind::Rock, 1}};
            e.heightAmplitude = 9;
            e.roughness = 0.45f;
            e.rimHeight = 20;
            break;
        case 1:  // snow: pale sky, white slopes, falling snow
            e.name = "snow";
            e.skyTint = {0.55f, 0.68f, 0.85f};
            e.horizonColor = {0.86f, 0.9f, 0.95f};
            e.fogColor = {0.84f, 0.88f, 0.93f};
            e.fogDensity = 0.006f;
            e.sunColor = {1.0f, 0.97f, 0.94f};
            e.sunIntensity = 0.9f;
            e.sunDirection = {0.3f, -0.55f, 0.75f};
            e.ambientColor = {0.46f, 0.5f, 0.56f};
            e.terrainLow = {0.82f, 0.85f, 0.9f};
            e.terrainHigh = {0.9f, 0.92f, 0.96f};
            e.terrainSlope = {0.55f, 0.58f, 0.64f};
            e.terrainRoute = {0.62f, 0.6f, 0.58f};
            e.props = {{PropKind::SnowyPine, 4}, {PropKind::Snowdrift, 2}, {PropKind::Rock, 1}};
            e.heightAmplitude = 12;
            e.roughness = 0.5f;
            e.rimHeight = 26;
            e.weather = WeatherKind::Snow;
            e.weatherIntensity = 0.6f;
            break;
        case 2:  // dirt and mud: overcast, brown ground, puddles
            e.name = "dirt";
            e.skyTint = {0.55f, 0.62f, 0.72f};
            e.horizonColor = {0.72f, 0.72f, 0.7f};
            e.fogColor = {0.62f, 0.62f, 0.58f};
            e.fogDensity = 0.005f;
            e.sunColor = {1.0f, 0.9f, 0.78f};
            e.sunIntensity = 0.9f;
            e.sunDirection = {-0.4f, -0.6f, 0.6f};
            e.ambientColor = {0.42f, 0.4f, 0.38f};
            e.terrainLow = {0.36f, 0.27f, 0.17f};
            e.terrainHigh = {0.46f, 0.38f, 0.24f};
            e.terrainSlope = {0.33f, 0.25f, 0.18f};
            e.terrainRoute = {0.28f, 0.2f, 0.13f};
            e.props = {{PropKind::MudPuddle, 2}, {PropKind::Rock, 2}, {PropKind::Bush, 3}};
            e.heightAmplitude = 7;
            e.roughness = 0.6f;
            e.rimHeight = 14;
            break;
        default:  // desert canyon: deep blue sky, red rock walls, pale sand track
            e.name = "canyon";
            e.skyTint = {0.35f, 0.6f, 0.95f};
            e.horizonColor = {0.95f, 0.78f, 0.6f};
            e.fogColor = {0.9f, 0.72f, 0.55f};
            e.fogDensity = 0.0025f;
            e.sunColor = {1.0f, 0.9f, 0.72f};
            e.sunIntensity = 1.25f;
            e.sunDirection = {-0.3f, -0.7f, 0.5f};
            e.ambientColor = {0.5f, 0.4f, 0.34f};
            e.terrainLow = {0.78f, 0.45f, 0.26f};
            e.terrainHigh = {0.72f, 0.36f, 0.2f};
            e.terrainSlope = {0.58f, 0.26f, 0.15f};
            e.terrainRoute = {0.85f, 0.64f, 0.42f};
            e.props = {{PropKind::RockPillar, 2}, {PropKind::Cactus, 3}, {PropKind::Rock, 2}};
            e.heightAmplitude = 14;
            e.roughness = 0.55f;
            e.rimHeight = 40;
            e.weather = WeatherKind::Dust;
            e.weatherIntensity = 0.4f;
            break;
    }
    return e;
}

}  // namespace bc::scenes
