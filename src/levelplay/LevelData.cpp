#include "levelplay/LevelData.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace bc::LevelData {
namespace {
Vector3 ReadVector(const Json& j, Vector3 fallback) {
    if (!j.isArray() || j.size() != 3) return fallback;
    return {j[0].Float(), j[1].Float(), j[2].Float()};
}
LevelPose ReadPose(const Json& j) { return {ReadVector(j["position"], {}), ReadVector(j["rotation"], {})}; }
LevelBox ReadBox(const Json& j, Vector3 defaultSize) {
    return {ReadVector(j["position"], {}), ReadVector(j["rotation"], {}), ReadVector(j["size"], defaultSize)};
}
}  // namespace

std::string DefaultFile() { return BC_CONTENT_DIR "/levels/levels.json"; }

std::vector<LevelDescription> ReadFile(const std::string& path, std::string* error) {
    std::string parseError;
    const Json root = Json::ReadFile(path, &parseError);
    const Json list = root["levels"];
    if (!list.isArray() || list.size() == 0) {
        if (error) *error = parseError.empty() ? path + " lists no levels" : parseError;
        return {};
    }
    std::vector<LevelDescription> levels;
    levels.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json l = list[i];
        LevelDescription d;
        d.name = l["name"].String("Level " + std::to_string(i + 1));
        d.LevelTime = l["LevelTime"].Float();
        d.LevelReward = l["LevelReward"].Int();
        d.start = ReadPose(l["start"]);
        const Json checkpoints = l["checkpoints"];
        for (std::size_t c = 0; c < checkpoints.size(); ++c)
            d.checkpoints.push_back({ReadBox(checkpoints[c], {12, 6, 2}), ReadPose(checkpoints[c]["reset"])});
        const Json cones = l["cones"];
        for (std::size_t c = 0; c < cones.size(); ++c) d.cones.push_back(ReadVector(cones[c], {}));
        if (d.LevelTime <= 0 || !l["finish"].isObject()) {
            if (error) *error = d.name + " in " + path + " needs a positive LevelTime and a finish";
            return {};
        }
        d.finish = ReadBox(l["finish"], {12, 6, 2});
        levels.push_back(std::move(d));
    }
    return levels;
}

const std::vector<LevelDescription>& Shared() {
    static const std::vector<LevelDescription> levels = [] {
        std::string error;
        auto read = ReadFile(DefaultFile(), &error);
        if (read.empty()) Log::Error("The level file could not be read: " + error);
        return read;
    }();
    return levels;
}

}  // namespace bc::LevelData
