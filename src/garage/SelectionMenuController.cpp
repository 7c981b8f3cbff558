/*
 * Draws a backdrop and applies it to shared materials, the sky kit, the weather kit and the global
 * fog. Start picks the environment, and SelectEnvironment then runs the texture step, the hour and
 * the weather in that order, each later step overriding what it shares with an earlier one. Sky
 * changes are fields written first and then put into effect by Apply. Missing materials, textures
 * and kits are skipped.
 */
#include "garage/SelectionMenuController.h"

#include "platform/core/Random.h"
#include "platform/kits/SkyDayNight.h"
#include "platform/kits/Weather.h"
#include "platform/render/RenderSettings.h"

namespace bc {
namespace {
// The summer ground's tint that goes with each road: plain, lush, faded.
constexpr Color kSummerGroundTints[3] = {Color::white(), Color{136, 255, 39, 255} * (1.0f / 255),
                                         Color{135, 167, 120, 255} * (1.0f / 255)};
// Trees keep their own colours in summer and are frosted pale in snow.
constexpr Color kSnowTrees{0.85f, 0.9f, 0.95f, 1};
}  // namespace

void SelectionMenuController::Start() { SelectEnvironment(Random::Range(0, 4)); }

void SelectionMenuController::Dress(const std::shared_ptr<Material>& m, const std::shared_ptr<Texture>& texture,
                                    Color tint) {
    // A null texture keeps the one the material has and changes only the tint, which is how the
    // trees are recoloured.
    if (!m) return;
    if (texture) m->SetTexture("_MainTex", texture);
    m->SetColor("_Color", tint);
}

void SelectionMenuController::SetSun(float intensity) {
    if (SkyDayNight* sky = skyManager.get()) {
        sky->sunIntensity = intensity;
        sky->Apply();
    }
}

void SelectionMenuController::SelectEnvironment(int e) {
    environment = e;
    const int t = Random::Range(0, 3);
    const int w = Random::Range(0, 3);
    // Two of the four draws, 0 and 3, lead to summer, so it comes up twice as often as dirt or
    // snow.
    if (e == 0 || e == 3) {
        SummerTexture();
        TimeLine(t);
        WeatherSelection(w);
    } else if (e == 1) {
        DirtTexture();
        TimeLine(t);
        WeatherSelection(w);
    } else if (e == 2) {
        // Snow sets its own sun and snowfall and skips the other two steps: a clear draw would
        // raise the sun to 1.2, and a storm would replace the snow with rain.
        SnowTexture();
    } else {
        SummerTexture();
    }
}

void SelectionMenuController::SummerTexture() {
    Dress(GroundMat, SummerGroundTexture, Color::white());
    Dress(CliffMaterial, SummerCliffTexture, Color::white());
    Dress(WallMaterial, GenericWallTexture, Color::white());
    // White takes off the frosted tint that an earlier snow pass may have left on the same
    // materials.
    for (const auto& tree : Trees) Dress(tree, nullptr, Color::white());
    // Must follow the ground's Dress call, whose white tint would otherwise wipe out the tint
    // matched to the road.
    RandomRoadTexture();
}

void SelectionMenuController::RandomRoadTexture() {
    const int r = Random::Range(0, 3);
    Dress(RoadMat, SummerRoadTexture[r], Color::white());
    // The same index picks road and tint: r = 1 gives the second road and the lush ground, about
    // (0.53, 1, 0.15).
    if (GroundMat) GroundMat->SetColor("_Color", kSummerGroundTints[r]);
}

void SelectionMenuController::DirtTexture() {
    Dress(RoadMat, DirtRoadTexture, Color::white());
    Dress(GroundMat, DirtGroundTexture, Color::white());
    Dress(CliffMaterial, DirtCliffTexture, Color::white());
    Dress(WallMaterial, GenericWallTexture, Color::white());
    if (Weather* w = weather.get()) w->Set(WeatherKind::Dust, 0.6f);
}

void SelectionMenuController::SnowTexture() {
    SetSun(0.15f);
    Dress(RoadMat, SnowRoadTexture, Color::white());
    Dress(GroundMat, SnowGroundTexture, Color::white());
    Dress(CliffMaterial, SnowCliffTexture, Color::white());
    Dress(WallMaterial, SnowWallTexture, Color::white());
    for (const auto& tree : Trees) Dress(tree, nullptr, kSnowTrees);
    if (Weather* w = weather.get()) w->Set(WeatherKind::Snow, 0.8f);
}

void SelectionMenuController::TimeLine(int t) {
    timeIndex = t;
    static constexpr float kHours[] = {6.5f, 14.5f, 17.8f, 20.0f};
    // An index outside the table falls back to 14.5, the same hour as index 1.
    const float hour = t >= 0 && t < 4 ? kHours[t] : 14.5f;
    if (SkyDayNight* sky = skyManager.get()) {
        sky->hour = hour;
        sky->Apply();
    }
}

void SelectionMenuController::WeatherSelection(int w) {
    weatherIndex = w;
    Weather* kit = weather.get();
    if (GameObject* storm = ThunderStorm.get()) storm->SetActive(w == 1);
    switch (w) {
        case 0:
            SetSun(1.2f);
            RenderSettings::fog = false;
            // Only rain is cleared, so the dust that DirtTexture has just set stays in the air; a
            // storm, by contrast, replaces it.
            if (kit && kit->kind() == WeatherKind::Rain) kit->Set(WeatherKind::Clear, 0);
            break;
        case 1:
            SetSun(0.15f);
            RenderSettings::fog = true;
            RenderSettings::fogDensity = 0.009f;
            if (kit) kit->Set(WeatherKind::Rain, 1);
            if (SkyDayNight* sky = skyManager.get()) {
                // Overrides the hour TimeLine set just before, while timeIndex still holds the
                // drawn index.
                sky->hour = 6.3f;
                sky->Apply();
            }
            break;
        case 2:
            SetSun(0.15f);
            RenderSettings::fog = true;
            RenderSettings::fogDensity = 0.0092f;
            if (kit && kit->kind() == WeatherKind::Rain) kit->Set(WeatherKind::Clear, 0);
            break;
        default:
            SetSun(0.7f);
            RenderSettings::fog = false;
            if (kit && kit->kind() == WeatherKind::Rain) kit->Set(WeatherKind::Clear, 0);
            break;
    }
}

}  // namespace bc
