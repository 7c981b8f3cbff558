/*
 * Turns an environment number into a complete look by laying the values of a JSON file over the
 * built-in ones. LoadEnvironment picks the path and the built-in look and hands both to
 * LoadEnvironmentFile, which copies that look and lets a Reader overwrite it key by key. A field
 * is written only after its value has passed its check, so the result is complete however little
 * of the file is usable. Problems end as log warnings, not as errors to the caller.
 * EnvironmentForLevel stands apart: it maps a level index to the number that LoadEnvironment
 * takes.
 */
#include "scenes/dressing/EnvironmentLook.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "menus/EnviornmentSelection.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::scenes {
namespace {

// A direction is written as about a unit vector (it is normalised); a prop's
// weight is its share against the others.
constexpr float kMaxDirection = 10;
constexpr double kMinPropWeight = 0.001, kMaxPropWeight = 1000;

// Indexed by environment number, so the order must match BuiltInEnvironment, which gets the same
// index. Raising kEnvironmentCount without adding a name still compiles and leaves a nameless slot
// at the end.
constexpr std::array<std::string_view, kEnvironmentCount> kFileNames{"forest", "snow", "dirt", "canyon"};

struct PropName {
    std::string_view name;
    PropKind kind;
};
// Names are compared exactly, capitals included: "snowyPine" is found, "SnowyPine" is not.
constexpr std::array<PropName, 9> kPropNames{{{"pine", PropKind::Pine},
                                              {"broadleaf", PropKind::Broadleaf},
                                              {"snowyPine", PropKind::SnowyPine},
                                              {"snowdrift", PropKind::Snowdrift},
                                              {"mudPuddle", PropKind::MudPuddle},
                                              {"rock", PropKind::Rock},
                                              {"bush", PropKind::Bush},
                                              {"rockPillar", PropKind::RockPillar},
                                              {"cactus", PropKind::Cactus}}};

// Reads one file's keys over the fallback; a bad key keeps the fallback's
// value and says which key and file it was.
class Reader {
public:
    explicit Reader(const std::string& path) : path_(path) {}

    void ColorAt(const Json& node, std::string_view key, Color& out) const {
        const Json v = node[key];
        if (v.isNull()) return;
        // The isString test turns down a value of another type whatever String() returns for it.
        if (auto c = Color::FromHex(v.String()); c && v.isString()) {
            out = *c;
            return;
        }
        Bad(key, "is not a colour like \"#RRGGBB\"");
    }
    // `entry` is the dotted name used in warnings, while `node` must already be the inner object:
    // "fog.density" looks up "density" in root["fog"].
    void NumberAt(const Json& node, std::string_view entry, float lo, float hi, float& out) const {
        ContentCheck c;
        const double v = c.Number(node[Leaf(entry)], std::string(entry), lo, hi, out);
        if (c.ok()) out = static_cast<float>(v);
        else Bad(c.problem());
    }
    void DirectionAt(const Json& node, std::string_view entry, Vector3& out) const {
        const Json v = node[Leaf(entry)];
        if (v.isNull()) return;
        ContentCheck c;
        const Vector3 d = c.Vector(v, std::string(entry), -kMaxDirection, kMaxDirection, {});
        // The squared limit 1e-6 is a length of 0.001, which keeps a near-zero vector away from
        // Normalized(). The look holds the way the light travels, so y must be negative: (0, -2,
        // 0) is stored as (0, -1, 0), and (0, 1, 0) is refused.
        if (c.ok() && d.SqrMagnitude() > 1e-6f && d.y < 0) {
            out = d.Normalized();
            return;
        }
        Bad(c.ok() ? "\"" + std::string(entry) + "\" must point down from the sky" : c.problem());
    }
    // Kind and intensity are read independently, so a bad kind does not stop the intensity from
    // being taken. ApplyWeather shows nothing at intensity 0, so a file that names "rain" over a
    // fallback of 0 must give an intensity too.
    void WeatherAt(const Json& node, EnvironmentLook& look) const {
        const Json kind = node["kind"];
        if (!kind.isNull()) {
            const std::string k = kind.String();
            if (k == "clear") look.weather = WeatherKind::Clear;
            else if (k == "rain") look.weather = WeatherKind::Rain;
            else if (k == "snow") look.weather = WeatherKind::Snow;
            else if (k == "dust") look.weather = WeatherKind::Dust;
            else Bad("weather.kind", "must be clear, rain, snow or dust");
        }
        NumberAt(node, "weather.intensity", 0, 1, look.weatherIntensity);
    }
    void PropsAt(const Json& node, EnvironmentLook& look) const {
        // NumberAt works on floats, so the count makes a round trip through one and loses any
        // fraction: 120.9 becomes 120.
        float count = float(look.propCount);
        NumberAt(node, "props.count", 0, 400, count);
        look.propCount = int(count);
        const Json kinds = node["kinds"];
        if (kinds.isNull()) return;
        if (!kinds.isArray() || kinds.size() == 0) {
            Bad("props.kinds", "must be a list of {\"kind\", \"weight\"}");
            return;
        }
        // The list is gathered apart because it replaces the fallback's kinds as a whole instead
        // of adding to them. A kind listed twice stays as two entries, each with its own weight.
        std::vector<PropChoice> read;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::string entry = "props.kinds[" + std::to_string(i) + "]";
            const std::string name = kinds[i]["kind"].String();
            // A fresh check for each entry, so that one bad entry does not fail those after it.
            ContentCheck c;
            const double weight = c.Number(kinds[i]["weight"], entry + ".weight", kMinPropWeight, kMaxPropWeight, 1);
            const auto it =
                std::find_if(kPropNames.begin(), kPropNames.end(), [&](const PropName& p) { return p.name == name; });
            // An unknown name has to fail the check here, because `it` is dereferenced below once
            // the check is ok.
            if (it == kPropNames.end()) c.Bad(entry + ".kind", "must be a known kind");
            if (!c.ok()) {
                Bad(c.problem() + "; skipping the entry");
                continue;
            }
            read.push_back({it->kind, static_cast<float>(weight)});
        }
        // When no entry was usable the fallback's kinds stay, so a list of nothing but mistakes
        // does not strip the course of props.
        if (!read.empty()) look.props = std::move(read);
    }

private:
    void Bad(std::string_view key, const std::string& why) const { Bad("\"" + std::string(key) + "\" " + why); }
    void Bad(const std::string& problem) const {
        Log::Warning("Environment file " + path_ + ": " + problem + "; keeping the built-in value");
    }
    // "sun.direction" is "direction" of the "sun" object.
    static std::string Leaf(std::string_view entry) {
        const auto dot = entry.rfind('.');
        return std::string(dot == std::string_view::npos ? entry : entry.substr(dot + 1));
    }
    // Used only in warnings; the file itself is read by LoadEnvironmentFile.
    std::string path_;
};

}  // namespace

EnvironmentLook LoadEnvironmentFile(const std::string& path, const EnvironmentLook& fallback) {
    std::string error;
    const Json root = Json::ReadFile(path, &error);
    if (!root.isObject()) {
        // `error` can be empty here, when the text was read but its top level is an array or a
        // plain value.
        Log::Warning("Environment file " + path + " is unusable (" + (error.empty() ? "not a JSON object" : error) +
                     "); using the built-in " + fallback.name + " look");
        return fallback;
    }
    // The name is not read from the file, so materials named after the look keep the fallback's
    // name.
    EnvironmentLook look = fallback;
    const Reader r(path);
    r.ColorAt(root["sky"], "tint", look.skyTint);
    r.ColorAt(root["sky"], "horizon", look.horizonColor);
    r.ColorAt(root["fog"], "color", look.fogColor);
    // At the upper limit of 0.1, visibility after 30 m is exp(-3), about 5%. A density of 0 makes
    // ApplyEnvironment switch the fog off.
    r.NumberAt(root["fog"], "fog.density", 0, 0.1f, look.fogDensity);
    r.ColorAt(root["sun"], "color", look.sunColor);
    r.NumberAt(root["sun"], "sun.intensity", 0, 4, look.sunIntensity);
    r.DirectionAt(root["sun"], "sun.direction", look.sunDirection);
    r.ColorAt(root, "ambient", look.ambientColor);
    const Json terrain = root["terrain"];
    r.ColorAt(terrain, "low", look.terrainLow);
    r.ColorAt(terrain, "high", look.terrainHigh);
    r.ColorAt(terrain, "slope", look.terrainSlope);
    r.ColorAt(terrain, "route", look.terrainRoute);
    r.NumberAt(terrain, "terrain.heightAmplitude", 0, 60, look.heightAmplitude);
    r.NumberAt(terrain, "terrain.roughness", 0, 1, look.roughness);
    r.NumberAt(terrain, "terrain.rimHeight", 0, 120, look.rimHeight);
    r.NumberAt(terrain, "terrain.terraceMetres", 0, 30, look.terraceMetres);
    r.PropsAt(root["props"], look);
    r.WeatherAt(root["weather"], look);
    return look;
}

EnvironmentLook LoadEnvironment(int environment) {
    // Clamped before it indexes kFileNames: -1 gives 0 and 7 gives 3. The file is read again on
    // each call.
    const int e = std::clamp(environment, 0, kEnvironmentCount - 1);
    const std::string path = ContentFolder::File("environments/" + std::string(kFileNames[std::size_t(e)]) + ".json");
    return LoadEnvironmentFile(path, BuiltInEnvironment(e));
}

int EnvironmentForLevel(int levelIndex) {
    constexpr int kLevelsPerEnvironment = 3, kLevels = kLevelsPerEnvironment * kEnvironmentCount;
    if (levelIndex < 0 || levelIndex >= kLevels) {
        // With 12 levels the valid indices are 0..11, so 14 is logged and played as 11, and -1 as
        // 0. EnvironmentOf therefore only sees indices in that range.
        const int clamped = std::clamp(levelIndex, 0, kLevels - 1);
        Log::Info("EnvironmentForLevel: level index " + std::to_string(levelIndex) + " is outside 0.." +
                  std::to_string(kLevels - 1) + "; using level " + std::to_string(clamped));
        levelIndex = clamped;
    }
    return EnviornmentSelection::EnvironmentOf(levelIndex);
}

}  // namespace bc::scenes
