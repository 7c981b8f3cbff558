/*
 * Turns the level file into LevelDescription records, accepting the whole file or nothing.
 * ReadFile parses the JSON, checks the list's length, then passes each entry to ReadLevel with a
 * ContentCheck of its own; the first entry that leaves its check not ok ends the read with an
 * empty result. Shared runs this once on the default file and hands the same list to every caller,
 * so an empty list is the one sign of failure they need to test.
 */
#include "levelplay/LevelData.h"

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::LevelData {
namespace {
using namespace Limits;

// `entry` must already end in its dot: "start." gives "start.position" in a problem report.
LevelPose ReadPose(ContentCheck& r, const Json& j, const std::string& entry) {
    return {r.Vector(j["position"], entry + "position", -kCoordinate, kCoordinate, {}),
            r.Vector(j["rotation"], entry + "rotation", -kAngle, kAngle, {})};
}
LevelBox ReadBox(ContentCheck& r, const Json& j, const std::string& entry, Vector3 defaultSize) {
    return {r.Vector(j["position"], entry + "position", -kCoordinate, kCoordinate, {}),
            r.Vector(j["rotation"], entry + "rotation", -kAngle, kAngle, {}),
            r.Vector(j["size"], entry + "size", kMinBoxSize, kMaxBoxSize, defaultSize)};
}

// One level of the file; `r` keeps the reason it cannot be played.
LevelDescription ReadLevel(const Json& l, std::size_t index, ContentCheck& r) {
    LevelDescription d;
    // Set before any check, so a level refused early still has a name for ReadFile's message.
    d.name = "Level " + std::to_string(index + 1);
    r.Object(l, "levels[" + std::to_string(index) + "]");
    if (!r.ok()) return d;
    if (l.Has("name")) {
        if (!l["name"].isString() || l["name"].String().size() > kNameLength)
            r.Bad("name", "must be a text of at most " + std::to_string(kNameLength) + " characters");
        else d.name = l["name"].String();
    }
    d.LevelTime = static_cast<float>(r.Number(l["LevelTime"], "LevelTime", 1, kMaxLevelTime, 0, true));
    d.LevelReward = r.Whole(l["LevelReward"], "LevelReward", 0, kMaxLevelReward);
    r.Object(l["start"], "start");
    if (r.ok()) d.start = ReadPose(r, l["start"], "start.");
    // ReadPose has already stored the position; this second read drops its result and is made only
    // for the check with the final true, which ReadPose does not pass.
    if (r.ok()) r.Vector(l["start"]["position"], "start.position", -kCoordinate, kCoordinate, {}, true);
    const Json checkpoints = l["checkpoints"];
    r.List(checkpoints, "checkpoints", 0, kCheckpoints);
    for (std::size_t c = 0; r.ok() && c < checkpoints.size(); ++c) {
        const std::string entry = "checkpoints[" + std::to_string(c) + "]";
        r.Object(checkpoints[c], entry);
        // Leaves before ReadBox looks up members in an entry that is not an object.
        if (!r.ok()) break;
        LevelCheckpoint checkpoint{ReadBox(r, checkpoints[c], entry + ".", {12, 6, 2}), {}};
        // The reset pose is optional; without it the checkpoint keeps the default pose, not one
        // derived from its trigger.
        if (checkpoints[c].Has("reset")) checkpoint.reset = ReadPose(r, checkpoints[c]["reset"], entry + ".reset.");
        d.checkpoints.push_back(checkpoint);
    }
    const Json cones = l["cones"];
    r.List(cones, "cones", 0, kCones);
    for (std::size_t c = 0; r.ok() && c < cones.size(); ++c)
        d.cones.push_back(r.Vector(cones[c], "cones[" + std::to_string(c) + "]", -kCoordinate, kCoordinate, {}, true));
    r.Object(l["finish"], "finish");
    if (r.ok()) d.finish = ReadBox(r, l["finish"], "finish.", {12, 6, 2});
    return d;
}
}  // namespace

std::string DefaultFile() { return ContentFolder::File("levels/levels.json"); }

std::vector<LevelDescription> ReadFile(const std::string& path, std::string* error) {
    std::string parseError;
    const Json root = Json::ReadFile(path, &parseError);
    // `error` may be null, and it is written only here, so after a success it still holds whatever
    // the caller had in it.
    const auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return std::vector<LevelDescription>{};
    };
    if (!parseError.empty()) return fail(parseError);
    const Json list = root["levels"];
    if (!list.isArray() || list.size() == 0) return fail("lists no levels (a \"levels\" list is needed)");
    if (list.size() > kLevels)
        return fail("lists " + std::to_string(list.size()) + " levels; at most " + std::to_string(kLevels) +
                    " allowed");
    std::vector<LevelDescription> levels;
    levels.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ContentCheck reader;
        LevelDescription d = ReadLevel(list[i], i, reader);
        // Counts from 1 while entry paths count from 0: an unnamed third entry is reported as
        // "level 3 (Level 3)", but its path is "levels[2]".
        if (!reader.ok()) return fail("level " + std::to_string(i + 1) + " (" + d.name + "): " + reader.problem());
        levels.push_back(std::move(d));
    }
    return levels;
}

const std::vector<LevelDescription>& Shared() {
    // A failed read is kept too: the list stays empty and the error is logged once, until the
    // process restarts.
    static const std::vector<LevelDescription> levels = [] {
        std::string error;
        auto read = ReadFile(DefaultFile(), &error);
        if (read.empty()) Log::Error("The level file cannot be used: " + error);
        return read;
    }();
    return levels;
}

}  // namespace bc::LevelData
