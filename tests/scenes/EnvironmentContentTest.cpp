// The looks compiled into the game stand in for content/environments when a
// file cannot be read, so they must be the same looks: a player should not
// get another sky because a file went missing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "scenes/dressing/EnvironmentLook.h"
#include "support/EngineTest.h"

namespace bc::scenes {
namespace {

// Files write colours as #RRGGBB and directions as they read best; the
// game normalises directions.
bool Same(const Color& a, const Color& b) {
    const float step = 0.5f / 255 + 1e-4f;
    return std::abs(a.r - b.r) <= step && std::abs(a.g - b.g) <= step && std::abs(a.b - b.b) <= step &&
        std::abs(a.a - b.a) <= step;
}
bool Same(const Vector3& a, const Vector3& b) { return Vector3::Distance(a.Normalized(), b.Normalized()) < 1e-4f; }

// The fields in which two looks differ, by name, so a failure says what to mend.
std::string Differences(const EnvironmentLook& a, const EnvironmentLook& b) {
    std::string out;
    auto check = [&](const char* field, bool same) {
        if (!same) out += std::string(out.empty() ? "" : ", ") + field;
    };
    check("skyTint", Same(a.skyTint, b.skyTint));
    check("horizonColor", Same(a.horizonColor, b.horizonColor));
    check("fogColor", Same(a.fogColor, b.fogColor));
    check("fogDensity", a.fogDensity == b.fogDensity);
    check("sunColor", Same(a.sunColor, b.sunColor));
    check("sunIntensity", a.sunIntensity == b.sunIntensity);
    check("sunDirection", Same(a.sunDirection, b.sunDirection));
    check("ambientColor", Same(a.ambientColor, b.ambientColor));
    check("terrainLow", Same(a.terrainLow, b.terrainLow));
    check("terrainHigh", Same(a.terrainHigh, b.terrainHigh));
    check("terrainSlope", Same(a.terrainSlope, b.terrainSlope));
    check("terrainRoute", Same(a.terrainRoute, b.terrainRoute));
    check("props", a.props == b.props);
    check("propCount", a.propCount == b.propCount);
    check("heightAmplitude", a.heightAmplitude == b.heightAmplitude);
    check("roughness", a.roughness == b.roughness);
    check("rimHeight", a.rimHeight == b.rimHeight);
    check("terraceMetres", a.terraceMetres == b.terraceMetres);
    check("weather", a.weather == b.weather);
    check("weatherIntensity", a.weatherIntensity == b.weatherIntensity);
    return out;
}

class EnvironmentContent : public test::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnvironmentContent, BuiltInLookMatchesItsContentFile) {
    const EnvironmentLook built = BuiltInEnvironment(GetParam());
    // Read over a plain default look, so a file that fails to read cannot
    // pass by handing back the built-in one.
    EnvironmentLook plain;
    plain.name = built.name;
    const EnvironmentLook shipped =
        LoadEnvironmentFile(std::string(BC_CONTENT_DIR) + "/environments/" + built.name + ".json", plain);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u) << built.name << ".json";
    EXPECT_EQ(Differences(shipped, built), "") << built.name << ".json and the built-in look differ";
}

std::string EnvironmentName(const ::testing::TestParamInfo<int>& info) { return BuiltInEnvironment(info.param).name; }

INSTANTIATE_TEST_SUITE_P(EveryEnvironment, EnvironmentContent, ::testing::Range(0, kEnvironmentCount), EnvironmentName);

}  // namespace
}  // namespace bc::scenes
