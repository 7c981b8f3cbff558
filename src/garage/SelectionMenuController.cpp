#include "garage/SelectionMenuController.h"

#include "platform/core/Random.h"
#include "platform/kits/SkyDayNight.h"
#include "platform/kits/Weather.h"
#include "platform/render/RenderSettings.h"

namespace bc {
namespace {
// The ground colours that stand in for the terrain textures of each look.
constexpr Color kSummerGround{0.33f, 0.5f, 0.22f, 1};
constexpr Color kSummerGrounds[3] = {kSummerGround, {0.3f, 0.56f, 0.12f, 1}, {0.36f, 0.45f, 0.3f, 1}};
constexpr Color kSummerCliff{0.45f, 0.42f, 0.36f, 1};
constexpr Color kSummerTree{0.16f, 0.36f, 0.14f, 1}, kWall{0.55f, 0.52f, 0.47f, 1};
constexpr Color kSummerRoads[3] = {{0.46f, 0.4f, 0.31f, 1}, {0.52f, 0.47f, 0.36f, 1}, {0.4f, 0.37f, 0.33f, 1}};
constexpr Color kDirtGround{0.55f, 0.42f, 0.28f, 1}, kDirtRoad{0.62f, 0.5f, 0.34f, 1};
constexpr Color kDirtCliff{0.6f, 0.44f, 0.3f, 1};
constexpr Color kSnowGround{0.92f, 0.94f, 0.97f, 1}, kSnowRoad{0.78f, 0.8f, 0.84f, 1};
constexpr Color kSnowCliff{0.7f, 0.72f, 0.76f, 1}, kSnowWall{0.85f, 0.87f, 0.9f, 1};
constexpr Color kSnowTree{0.75f, 0.82f, 0.8f, 1};
}  // namespace

void SelectionMenuController::Start() { SelectEnvironment(Random::Range(0, 4)); }

void SelectionMenuController::Tint(const std::shared_ptr<Material>& m, Color c) {
    if (m) m->SetColor("_Color", c);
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
    if (e == 0 || e == 3) {
        SummerTexture();
        TimeLine(t);
        WeatherSelection(w);
    } else if (e == 1) {
        DirtTexture();
        TimeLine(t);
        WeatherSelection(w);
    } else if (e == 2) {
        SnowTexture();
    } else {
        SummerTexture();
    }
}

void SelectionMenuController::SummerTexture() {
    Tint(GroundMat, kSummerGround);
    Tint(CliffMaterial, kSummerCliff);
    Tint(WallMaterial, kWall);
    for (const auto& tree : Trees) Tint(tree, kSummerTree);
    RandomRoadTexture();
}

void SelectionMenuController::RandomRoadTexture() {
    const int r = Random::Range(0, 3);
    Tint(RoadMat, kSummerRoads[r]);
    // Each road comes with its own verge: plain, lush or faded.
    Tint(GroundMat, kSummerGrounds[r]);
}

void SelectionMenuController::DirtTexture() {
    Tint(RoadMat, kDirtRoad);
    Tint(GroundMat, kDirtGround);
    Tint(CliffMaterial, kDirtCliff);
    Tint(WallMaterial, kWall);
    if (Weather* w = weather.get()) w->Set(WeatherKind::Dust, 0.6f);
}

void SelectionMenuController::SnowTexture() {
    SetSun(0.15f);
    Tint(RoadMat, kSnowRoad);
    Tint(GroundMat, kSnowGround);
    Tint(CliffMaterial, kSnowCliff);
    Tint(WallMaterial, kSnowWall);
    for (const auto& tree : Trees) Tint(tree, kSnowTree);
    if (Weather* w = weather.get()) w->Set(WeatherKind::Snow, 0.8f);
}

void SelectionMenuController::TimeLine(int t) {
    timeIndex = t;
    static constexpr float kHours[] = {6.5f, 14.5f, 17.8f, 20.0f};
    const float hour = t >= 0 && t < 4 ? kHours[t] : 14.5f;
    if (SkyDayNight* sky = skyManager.get()) {
        sky->hour = hour;
        sky->Apply();
    }
}

void SelectionMenuController::WeatherSelection(int w) {
    weatherIndex = w;
    Weather* kit = weather.get();
    switch (w) {
        case 0:
            SetSun(1.2f);
            RenderSettings::fog = false;
            if (kit && kit->kind() == WeatherKind::Rain) kit->Set(WeatherKind::Clear, 0);
            break;
        case 1:
            SetSun(0.15f);
            RenderSettings::fog = true;
            RenderSettings::fogDensity = 0.009f;
            if (kit) kit->Set(WeatherKind::Rain, 1);
            if (SkyDayNight* sky = skyManager.get()) {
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
