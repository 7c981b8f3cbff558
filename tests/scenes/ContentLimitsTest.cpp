// Every number the shipped content gives has a limit its reader names: each
// numeric entry of every content file, set past any sane value (1e39, past
// the float range, either way), must be reported by its reader, naming the
// entry, before it reaches the game. A new file or entry that no reader
// checks fails here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/QORNSettings.h"
#include "ads/RatingEvents.h"
#include "levelplay/LevelData.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/adsdk/NetworkBehaviour.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "rewards/CardGiftTable.h"
#include "rewards/DailyRewardTable.h"
#include "scenes/GarageContent.h"
#include "scenes/VehicleTemplates.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {
namespace fs = std::filesystem;

// One step into a document: a key or a list index.
struct Step {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
};
using Path = std::vector<Step>;

std::string Text(const Path& path) {
    std::string out;
    for (const Step& s : path) out += s.isIndex ? "[" + std::to_string(s.index) + "]" : (out.empty() ? "" : ".") + s.key;
    return out;
}

// The entry's own name: the last key on its way (the leaf, or the list it
// is an element of).
std::string Name(const Path& path) {
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (!it->isIndex) return it->key;
    return {};
}

// Each numeric entry once per shape: list elements that are objects count
// as one (the first), while the components of a number list (x, y, z)
// each count.
void Numbers(const Json& j, Path& at, std::set<std::string>& seen, std::vector<Path>& out) {
    if (j.isNumber()) {
        std::string shape;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const bool last = i + 1 == at.size();
            shape += at[i].isIndex ? (last ? "[" + std::to_string(at[i].index) + "]" : "[]") : "." + at[i].key;
        }
        if (seen.insert(shape).second) out.push_back(at);
    } else if (j.isObject()) {
        for (const std::string& key : j.keys()) {
            at.push_back({key});
            Numbers(j[key], at, seen, out);
            at.pop_back();
        }
    } else if (j.isArray()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            at.push_back({{}, i, true});
            Numbers(j[i], at, seen, out);
            at.pop_back();
        }
    }
}

Json With(const Json& j, const Path& path, std::size_t depth, const Json& value) {
    if (depth == path.size()) return value;
    const Step& s = path[depth];
    if (!s.isIndex) {
        Json copy = j;
        copy.Set(s.key, With(j[s.key], path, depth + 1, value));
        return copy;
    }
    Json rebuilt = Json::Array();
    for (std::size_t i = 0; i < j.size(); ++i) rebuilt.Push(i == s.index ? With(j[i], path, depth + 1, value) : j[i]);
    return rebuilt;
}

// What a reader says about the file at `path`: the problem it returns and
// every warning or error it logs.
using Reader = std::function<std::string(const std::string& path)>;

std::string Read(const std::string& relative, const std::string& path) {
    const fs::path rel(relative);
    const std::string folder = rel.parent_path().string(), stem = rel.stem().string();
    if (relative == "levels/levels.json") {
        std::string error;
        LevelData::ReadFile(path, &error);
        return error;
    }
    if (folder == "vehicles") return CheckVehicleFile(stem);
    if (relative == "garage/garage.json") {
        GarageContent::File file;
        return GarageContent::Read(path, file);
    }
    if (folder == "environments") {
        static const std::map<std::string, int> kIndex = {{"forest", 0}, {"snow", 1}, {"dirt", 2}, {"canyon", 3}};
        LoadEnvironmentFile(path, BuiltInEnvironment(kIndex.at(stem)));
    } else if (relative == "settings/GameplaySettings.json") {
        QORNGameplaySettings::FromFile(path);
    } else if (relative == "settings/QORN Ids.json") {
        QORNSettings::FromFile(path);
    } else if (relative == "rewards/DailyRewards.json") {
        DailyRewardTable::Read(path);
    } else if (relative == "rewards/CardGifts.json") {
        CardGiftTable::Read(path);
    } else if (relative == "ads/RatingEvents.json") {
        RatingEvents::Read(path);
    } else if (relative == "ads/networks.json") {
        NetworkBehaviours::LoadFile(path);
        NetworkBehaviours::Clear();
    } else {
        return "no reader known for " + relative;
    }
    return {};
}

class ContentLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) said_ += std::string(line) + "\n";
        });
        content_ = fs::temp_directory_path() / ("bc-content-limits-" + std::to_string(::getpid()));
        fs::remove_all(content_);
        fs::copy(ContentFolder::Path(), content_, fs::copy_options::recursive);
        ContentFolder::SetOverride(content_);
    }
    void TearDown() override {
        ContentFolder::SetOverride({});
        Log::SetSink({});
        Log::Clear();
        fs::remove_all(content_);
    }

    // What the reader of `relative` says about the file as `text`.
    std::string Say(const std::string& relative, const std::string& text) {
        const fs::path file = content_ / relative;
        std::ofstream(file, std::ios::trunc) << text;
        said_.clear();
        const std::string problem = Read(relative, file.string());
        return problem + "\n" + said_;
    }

    fs::path content_;
    std::string said_;
};

TEST_F(ContentLimitsTest, EveryNumberOfEveryShippedFileHasALimitItsReaderNames) {
    std::vector<std::string> silent;
    std::size_t cases = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content_)) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = fs::relative(entry.path(), content_).string();
        std::string text;
        {
            std::ifstream in(entry.path());
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const Json shipped = Json::Parse(text);
        ASSERT_TRUE(shipped.isObject()) << relative;
        EXPECT_EQ(Say(relative, text), "\n") << "the shipped " << relative << " reads without a word";
        std::vector<Path> numbers;
        Path at;
        std::set<std::string> seen;
        Numbers(shipped, at, seen, numbers);
        for (const Path& p : numbers) {
            for (const double past : {1e39, -1e39}) {
                ++cases;
                const std::string said = Say(relative, With(shipped, p, 0, Json(past)).Dump());
                if (said.find(Name(p)) == std::string::npos)
                    silent.push_back(relative + " " + Text(p) + " = " + (past > 0 ? "1e39" : "-1e39"));
            }
        }
        std::ofstream(entry.path(), std::ios::trunc) << text;
    }
    EXPECT_GT(cases, 500u);
    std::string list;
    for (const std::string& s : silent) list += "\n  " + s;
    EXPECT_TRUE(silent.empty()) << silent.size() << " of " << cases << " out-of-range numbers read silently:" << list;
}

}  // namespace
}  // namespace bc::scenes
