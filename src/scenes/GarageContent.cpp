/*
 * Turns the garage file into checked tables and theme colours. One ContentCheck passes through all
 * the sections, and its ok() is tested before each further step, so reading stops soon after the
 * first problem and Read returns that problem as text. The upgrade stages have to be read before
 * the vehicles, whose factory stages are limited by the tables just filled. Shared keeps one
 * result for the whole process.
 */
#include "scenes/GarageContent.h"

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::scenes::GarageContent {
namespace {

// A null entry quietly gives the fallback, while a value of the wrong kind is reported: a palette
// entry without a colour becomes white, but the number 5 in its place refuses the file. After an
// earlier problem nothing is parsed or reported.
Color ColorOf(ContentCheck& c, const Json& j, const std::string& entry, Color fallback) {
    if (!c.ok()) return fallback;
    if (j.isNull()) return fallback;
    const auto parsed = j.isString() ? Color::FromHex(j.String()) : std::nullopt;
    if (!parsed) c.Bad(entry, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return parsed.value_or(fallback);
}

UpgradeTable Stages(ContentCheck& c, const Json& j, const std::string& name, double maxValue) {
    UpgradeTable t;
    c.Object(j, name);
    c.List(j["values"], name + ".values", 1, kMaxStages);
    c.List(j["prices"], name + ".prices", 1, kMaxStages);
    if (!c.ok()) return t;
    // prices[i] belongs to values[i], so three values with two prices are refused. Code that uses
    // a stage as an index into both lists depends on this.
    if (j["values"].size() != j["prices"].size()) {
        c.Bad(name + ".prices", "must have one price per stage");
        return t;
    }
    for (std::size_t i = 0; c.ok() && i < j["values"].size(); ++i) {
        const std::string at = std::string("[").append(std::to_string(i)).append("]");
        t.values.push_back(static_cast<float>(c.Number(j["values"][i], name + ".values" + at, 0, maxValue, 0, true)));
        t.prices.push_back(c.Whole(j["prices"][i], name + ".prices" + at, 0, kMaxPrice, 0, true));
    }
    // After a problem this table may be empty or only part filled. Read then gives up the whole
    // file, so such a table does not reach its caller.
    return t;
}

void Palette(ContentCheck& c, const Json& j, GarageTables& t) {
    c.List(j, "palette", 1, kMaxPalette);
    for (std::size_t i = 0; c.ok() && i < j.size(); ++i) {
        const std::string at = "palette[" + std::to_string(i) + "]";
        // Both lists grow by one in each pass, so palette[i] and palettePrices[i] always describe
        // the same paint.
        t.palette.push_back(ColorOf(c, j[i]["color"], at + ".color", Color::white()));
        t.palettePrices.push_back(c.Whole(j[i]["price"], at + ".price", 0, kMaxPrice));
    }
}

void Kits(ContentCheck& c, const Json& j, GarageTables& t) {
    c.List(j, "wheelKits", 1, kMaxKits);
    for (std::size_t i = 0; c.ok() && i < j.size(); ++i) {
        const std::string at = "wheelKits[" + std::to_string(i) + "].";
        const Json k = j[i];
        WheelKitLook look;
        // A kit without a name is called after its place counted from 1, so entry 0 becomes "Kit
        // 1".
        look.name = k["name"].String("Kit " + std::to_string(i + 1));
        look.width = static_cast<float>(c.Number(k["width"], at + "width", 0.1, 0.6, 0.3));
        look.rimRadius = static_cast<float>(c.Number(k["rimRadius"], at + "rimRadius", 0.1, 0.36, 0.24));
        look.rimColor = ColorOf(c, k["rimColor"], at + "rimColor", Color::gray());
        look.treadBlocks = c.Whole(k["treadBlocks"], at + "treadBlocks", 0, 48);
        look.treadDepth = static_cast<float>(c.Number(k["treadDepth"], at + "treadDepth", 0, 0.1, 0.03));
        look.spokes = c.Whole(k["spokes"], at + "spokes", 0, 12);
        look.price = c.Whole(k["price"], at + "price", 0, kMaxPrice);
        t.kits.push_back(look);
    }
}

void Vehicles(ContentCheck& c, const Json& j, GarageTables& t) {
    // The minimum is 0, so a file may list no vehicles, whereas stages, palette and wheel kits
    // need at least one entry.
    c.List(j, "vehicles", 0, 64);
    for (std::size_t i = 0; c.ok() && i < j.size(); ++i) {
        const std::string at = "vehicles[" + std::to_string(i) + "].";
        const Json v = j[i];
        GarageVehicle g;
        g.name = v["name"].String();
        if (g.name.empty()) c.Bad(at + "name", "is missing");
        // Compares only with the entries already stored, so for the names A, B, A the fault is
        // reported at vehicles[2]. Testing ok() first keeps a name already found empty from being
        // reported again.
        for (const GarageVehicle& earlier : t.vehicles)
            if (c.ok() && earlier.name == g.name) c.Bad(at + "name", "is listed twice");
        // A factory stage may be at most the last index of its own table, so it can be used there
        // as an index without a further range test.
        g.engine = c.Whole(v["engine"], at + "engine", 0, t.engine.lastStage());
        g.brake = c.Whole(v["brake"], at + "brake", 0, t.brake.lastStage());
        g.grip = c.Whole(v["grip"], at + "grip", 0, t.grip.lastStage());
        g.levelRequired = c.Whole(v["levelRequired"], at + "levelRequired", 0, kMaxLevelRequired);
        g.adsRequired = c.Whole(v["adsRequired"], at + "adsRequired", 0, kMaxLevelRequired);
        t.vehicles.push_back(g);
    }
}

}  // namespace

std::string DefaultFile() { return ContentFolder::File("garage/garage.json"); }

std::string Read(const std::string& path, File& out) {
    std::string error;
    const Json data = Json::ReadFile(path, &error);
    if (!error.empty()) return path + ": " + error;
    ContentCheck c;
    c.Object(data, "the file");
    File f;
    if (c.ok()) f.tables.engine = Stages(c, data["engine"], "engine", kMaxMotorPower);
    if (c.ok()) f.tables.brake = Stages(c, data["brake"], "brake", kMaxBrakeTorque);
    if (c.ok()) f.tables.grip = Stages(c, data["grip"], "grip", kMaxSteeringSpeed);
    if (c.ok()) Palette(c, data["palette"], f.tables);
    if (c.ok()) Kits(c, data["wheelKits"], f.tables);
    if (c.ok()) Vehicles(c, data["vehicles"], f.tables);
    // The theme needs no ok() test of its own, because ColorOf returns the fallback after a
    // problem. That fallback is the colour a new File already has, so each theme entry is
    // optional.
    const Json theme = data["theme"];
    f.theme.MainColor = ColorOf(c, theme["main"], "theme.main", f.theme.MainColor);
    f.theme.SecondaryColor = ColorOf(c, theme["secondary"], "theme.secondary", f.theme.SecondaryColor);
    f.theme.TextColor = ColorOf(c, theme["text"], "theme.text", f.theme.TextColor);
    f.theme.SecondaryTextColor = ColorOf(c, theme["secondaryText"], "theme.secondaryText", f.theme.SecondaryTextColor);
    if (!c.ok()) return path + ": " + c.problem();
    // Reached only when every check has passed. On failure the caller's object keeps what it held
    // before.
    out = std::move(f);
    return {};
}

// The static is filled on the first call and later calls return the same object, so a change to
// the file on disk is not seen until the next start.
const File& Shared() {
    static const File shared = [] {
        File f;
        if (std::string problem = Read(DefaultFile(), f); !problem.empty())
            Log::Error("The garage file could not be read: " + problem);
        return f;
    }();
    return shared;
}

}  // namespace bc::scenes::GarageContent
