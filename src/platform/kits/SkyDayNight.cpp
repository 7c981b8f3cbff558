/*
 * Derives the whole look of the level from one number, the hour. Update() advances the clock when
 * it runs and then calls Apply(), which writes the sun, sky tint, ambient light and fog colour
 * again each frame, so values set elsewhere are overwritten.
 */
#include "platform/kits/SkyDayNight.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace bc {

float SkyDayNight::DaylightAt(float h) {
    h = Mathf::Repeat(h, 24);
    // Sun above the horizon from 6 to 18, highest at noon.
    return Mathf::Clamp01(std::sin((h - 6) / 12 * Mathf::PI));
}

Color SkyDayNight::SkyTintAt(float h) {
    h = Mathf::Repeat(h, 24);
    const Color night{0.05f, 0.07f, 0.16f, 1}, dawn{0.95f, 0.55f, 0.35f, 1}, day{0.45f, 0.68f, 1.0f, 1};
    const float light = DaylightAt(h);
    // Warm near sunrise and sunset, blue through the day.
    const float warm = Mathf::Clamp01(1 - std::abs(light - 0.15f) / 0.25f);
    // Day blue is reached at light 0.4, about 7:34, just where the warm share has fallen to 0.
    const Color base = Color::Lerp(night, day, Mathf::SmoothStep(0, 1, light * 2.5f));
    return Color::Lerp(base, dawn, warm * 0.7f);
}

void SkyDayNight::Update() {
    if (hoursPerSecond > 0) hour = Mathf::Repeat(hour + hoursPerSecond * Time::deltaTime(), 24);
    Apply();
}

void SkyDayNight::Apply() {
    const float light = DaylightAt(hour);
    const Color tint = SkyTintAt(hour);
    if (Light* l = sun ? sun.get() : Light::sun()) {
        // Rises in the east (+x), sets in the west; below the horizon at night.
        const float elevation = (Mathf::Repeat(hour, 24) - 6) / 12 * 180;
        // Hour 6 gives 0 degrees, noon 90, 18 gives 180, and hour 3 gives -45, below the horizon.
        l->transform().SetEulerAngles({elevation, -90, 0});
        l->intensity = sunIntensity * light;
        // Past its sunrise orange once light reaches 0.5, at 8:00, until 16:00.
        l->color = Color::Lerp({1, 0.6f, 0.4f, 1}, {1, 0.97f, 0.9f, 1}, Mathf::Clamp01(light * 2));
    }
    // Created only when the level has no sky; an existing material is kept and has its tint
    // changed.
    if (!RenderSettings::skybox) RenderSettings::skybox = Material::Create(ShaderKind::Sky, tint);
    RenderSettings::skybox->SetColor("_Tint", tint);
    RenderSettings::ambientLight = Color::Lerp({0.08f, 0.09f, 0.14f, 1}, {0.38f, 0.4f, 0.45f, 1}, light);
    RenderSettings::fogColor = Color::Lerp(tint, Color::white(), 0.35f * light);
}

}  // namespace bc
