// Content that cannot be used stops the launch with one message naming the
// file, the entry and why, instead of opening a level with nothing in it or
// building a course for minutes. Each case breaks one thing in a copy of
// the game's content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "e2e/RunGame.h"
#include "helpers/JsonTriple.h"
#include "platform/core/ContentFolder.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

// Runs the game on copies of its content folder, each damaged in one way, and checks the exit code
// and the log line that explains the refusal. A table pairs each damage, held as a function over
// the copied folder, with words the log must contain. Helpers build these functions from a small
// edit; the fixture makes the copy, applies the damage and deletes the copy afterwards. The last
// tests check that intact content runs, a missing folder is refused, and in a window the refusal
// stays up until closed.
struct Breakage {
    const char* name;
    std::function<void(const fs::path& content)> apply;
    const char* file;  // the file the message must name
    const char* says;  // and what it must say
};

Json ReadJson(const fs::path& file) { return Json::ReadFile(file.string()); }
void WriteJson(const fs::path& file, const Json& j) { std::ofstream(file, std::ios::trunc) << j.Dump(); }

// Edits the first level of levels.json.
std::function<void(const fs::path&)> FirstLevel(std::function<void(Json& level)> edit) {
    // The edit is captured by value because the returned function runs in SetUp, long after
    // FirstLevel has returned.
    return [edit](const fs::path& content) {
        const fs::path file = content / "levels" / "levels.json";
        Json root = ReadJson(file);
        Json levels = root["levels"];
        Json level = levels[0];
        edit(level);
        // The array is built anew with the edited level in first place and the others after it in
        // their old order, then put back under its key, so the rest of the file keeps its values.
        Json rebuilt = Json::Array();
        rebuilt.Push(level);
        for (std::size_t i = 1; i < levels.size(); ++i) rebuilt.Push(levels[i]);
        root.Set("levels", rebuilt);
        WriteJson(file, root);
    };
}

using test::Triple;

Json Many(std::size_t n, const Json& each) {
    Json a = Json::Array();
    for (std::size_t i = 0; i < n; ++i) a.Push(each);
    return a;
}

// Edits ridgeback.json, the first vehicle.
std::function<void(const fs::path&)> Vehicle(std::function<void(Json& vehicle)> edit) {
    return [edit](const fs::path& content) {
        const fs::path file = content / "vehicles" / "ridgeback.json";
        Json vehicle = ReadJson(file);
        edit(vehicle);
        WriteJson(file, vehicle);
    };
}

// Truncating drops the old content first, so an empty string leaves a file of zero bytes. The
// temporary stream closes at the end of the statement, before the game reads the file.
void Replace(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::trunc) << bytes; }

// Something other than a file where a content file should be.
std::function<void(const fs::path&)> Fifo(const char* relative) {
    return [relative](const fs::path& c) {
        // mkfifo fails on a path that exists, so the copied file has to go first. The captured
        // pointer stays valid because the table passes string literals.
        fs::remove(c / relative);
        ASSERT_EQ(::mkfifo((c / relative).c_str(), 0644), 0);
    };
}
std::function<void(const fs::path&)> LinkTo(const char* relative, const char* target) {
    return [relative, target](const fs::path& c) {
        fs::remove(c / relative);
        fs::create_symlink(target, c / relative);
    };
}
std::function<void(const fs::path&)> Folder(const char* relative) {
    return [relative](const fs::path& c) {
        fs::remove(c / relative);
        fs::create_directory(c / relative);
    };
}

const Breakage kBreakages[] = {
    {"LevelFileTruncated",
     [](const fs::path& c) {
         // The text is read in full before Replace opens the same path, since opening truncates
         // it. Half of the text, 500 of 1000 bytes say, ends inside the JSON, so parsing must
         // fail.
         std::ifstream in(c / "levels" / "levels.json");
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         Replace(c / "levels" / "levels.json", text.substr(0, text.size() / 2));
     },
     "levels.json", "levels.json:"},
    {"LevelFileEmpty", [](const fs::path& c) { Replace(c / "levels" / "levels.json", ""); }, "levels.json",
     "levels.json:"},
    {"LevelFileMissing", [](const fs::path& c) { fs::remove(c / "levels" / "levels.json"); }, "content",
     "no levels/levels.json in"},
    {"LevelFileOfWrongShape", [](const fs::path& c) { Replace(c / "levels" / "levels.json", "[1, 2, 3]"); },
     "levels.json", "lists no levels"},
    {"LevelTimeAsText", FirstLevel([](Json& l) { l.Set("LevelTime", "long"); }), "levels.json", "\"LevelTime\""},
    {"StartFarBeyondAnyCourse",
     FirstLevel([](Json& l) { l.Set("start", Json::Object().Set("position", Triple(1e308, 1e308, 1e308))); }),
     "levels.json", "\"start.position\""},
    {"StartOffTheMap", FirstLevel([](Json& l) { l.Set("start", Json::Object().Set("position", Triple(1e30, 0, 0))); }),
     "levels.json", "\"start.position\""},
    {"TwentyOneThousandCheckpoints",
     FirstLevel([](Json& l) { l.Set("checkpoints", Many(21000, l["checkpoints"][0])); }), "levels.json",
     "\"checkpoints\" has 21000 entries"},
    {"AHundredThousandCones", FirstLevel([](Json& l) { l.Set("cones", Many(100000, Triple(1, 0, 1))); }), "levels.json",
     "\"cones\" has 100000 entries"},
    {"LevelTimeEndless", FirstLevel([](Json& l) { l.Set("LevelTime", 1e308); }), "levels.json", "\"LevelTime\""},
    {"RewardPastAnyBalance", FirstLevel([](Json& l) { l.Set("LevelReward", 1e20); }), "levels.json", "\"LevelReward\""},
    {"NoFinish", FirstLevel([](Json& l) {
         // Keys are copied one by one into a new object with "finish" left out, and assigning that
         // to the reference hands it back to FirstLevel.
         Json without = Json::Object();
         for (const std::string& key : l.keys())
             if (key != "finish") without.Set(key, l[key]);
         l = without;
     }),
     "levels.json", "\"finish\" is missing"},
    {"MotorPowerOfARocket", Vehicle([](Json& v) { v.Set("drive", Json(v["drive"]).Set("motorPower", 1e30)); }),
     "ridgeback.json", "\"drive.motorPower\""},
    {"WheelAsBigAsATown", Vehicle([](Json& v) {
         Json wheels = Json::Array();
         for (std::size_t i = 0; i < v["wheels"].size(); ++i)
             wheels.Push(i == 0 ? Json(v["wheels"][i]).Set("radius", 1e30) : v["wheels"][i]);
         v.Set("wheels", wheels);
     }),
     "ridgeback.json", "\"wheels[0].radius\""},
    {"BodyLighterThanAFeather", Vehicle([](Json& v) { v.Set("body", Json(v["body"]).Set("mass", 1e-30)); }),
     "ridgeback.json", "\"body.mass\""},
    {"ModelBiggerThanTheSky", Vehicle([](Json& v) {
         // 1e39 is a finite double but lies above the largest float, about 3.4e38, so a range
         // check made after narrowing would see infinity instead.
         Json model = Json::Array();
         for (std::size_t i = 0; i < v["model"].size(); ++i)
             model.Push(i == 0 ? Json(v["model"][i]).Set("size", Triple(1e39, 1, 1)) : v["model"][i]);
         v.Set("model", model);
     }),
     "ridgeback.json", "\"model[0].size\" must be three numbers from 0.01 to 50"},
    {"TenThousandBodyBoxes",
     Vehicle([](Json& v) { v.Set("body", Json(v["body"]).Set("boxes", Many(10000, v["body"]["boxes"][0]))); }),
     "ridgeback.json", "\"body.boxes\" has 10000 entries"},
    {"LevelFileIsAFifo", Fifo("levels/levels.json"), "levels.json", "is a FIFO, not a regular file"},
    {"EnvironmentFileIsAFifo", Fifo("environments/snow.json"), "snow.json", "is a FIFO, not a regular file"},
    {"SettingsFileIsAFifo", Fifo("settings/QORN Ids.json"), "QORN Ids.json", "is a FIFO, not a regular file"},
    {"GarageFileEndsNever", LinkTo("garage/garage.json", "/dev/zero"), "garage.json", "is a device, not a regular"},
    {"VehicleFileIsAFolder", Folder("vehicles/mule.json"), "mule.json", "it is a folder, not a regular file"},
    {"VehicleFileTruncated", [](const fs::path& c) { Replace(c / "vehicles" / "mule.json", "{\"name\": \"Mu"); },
     "mule.json", "mule.json:"},
};

class BrokenContentTest : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        // Case name and process id together keep test processes that run side by side out of each
        // other's folders.
        content_ =
            fs::temp_directory_path() / ("bc-content-" + std::string(GetParam().name) + "-" + std::to_string(getpid()));
        // A leftover folder under the same name would make the copy fail on files that already
        // exist.
        fs::remove_all(content_);
        fs::copy(ContentFolder::Path(), content_, fs::copy_options::recursive);
        GetParam().apply(content_);
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the /dev/zero case
    // leaves the device alone.
    void TearDown() override { fs::remove_all(content_); }
    fs::path content_;
};

TEST_P(BrokenContentTest, StopsTheLaunchWithOneMessageNamingTheFileAndTheEntry) {
    const std::string data = FreshDataDir(std::string("content-") + GetParam().name);
    // Both runs read the same damaged copy, one without a script and one waiting for commands.
    // Each must stop before it does anything.
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted ? "scripted run" : "headless demo");
        std::vector<std::string> args = {"--headless", "--data-dir", data, "--content-dir", content_.string()};
        if (scripted) args.insert(args.end(), {"--script", "-"});
        // A launch that waits on what it reads must fail here, not hang the suite.
        const RunResult r = RunGameVia(BoundedLauncher(), args, R"({"op":"scene"})");
        EXPECT_EQ(r.exitCode, 3) << r.log;
        // The streamed text is evaluated only when the expectation fails, so front() is reached
        // just when there is an answer to show.
        EXPECT_TRUE(r.answers.empty()) << "nothing may run: " << r.answers.front();
        const auto line = r.log.find(GetParam().says);
        ASSERT_NE(line, std::string::npos) << r.log;
        // Cuts the log from the start of the matching line on. If the match is on the first line,
        // rfind gives npos, and adding 1 wraps it to 0, the start of the log.
        const std::string message = r.log.substr(r.log.rfind('\n', line) + 1);
        // For the missing level file the name looked for is "content", which the copied folder's
        // own name contains.
        EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
        EXPECT_NE(message.find("cannot be used"), std::string::npos) << message;
    }
}

// GoogleTest allows letters, digits and underscores in these names and wants them unique, so every
// entry's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kBreakages),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ContentFolderTest, TheGamesOwnContentPassesAndAnOverrideIsUsed) {
    const std::string data = FreshDataDir("content-ok");
    const RunResult r =
        RunGame({"--headless", "--data-dir", data, "--content-dir", ContentFolder::Path().string(), "--script", "-"},
                R"({"op":"scene"})");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.answers.size(), 1u);
    const RunResult missing =
        RunGame({"--headless", "--data-dir", data, "--content-dir", "/nonexistent/content", "--script", "-"}, "");
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.log.find("/nonexistent/content"), std::string::npos) << missing.log;
}

}  // namespace
}  // namespace bc::e2e

namespace bc::e2e {
namespace {

// In a window the reason stays on screen until the player closes it.
TEST(StartupProblemWindowTest, TheMessageIsShownUntilThePlayerClosesIt) {
    // The last argument 0 keeps a video driver already set in the environment; the offscreen one
    // is a fallback for machines with no display.
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string shot =
        (fs::temp_directory_path() / ("bc-e2e-startup-problem-" + std::to_string(::getpid()) + ".png")).string();
    // With an old picture gone, the file found at the end must come from this run.
    fs::remove(shot);
    const RunResult r = RunGame(
        {"--data-dir", FreshDataDir("problem-window"), "--content-dir", "/nonexistent/content", "--script", "-"},
        R"({"op":"frames","n":3}
{"op":"scene"}
{"op":"text","object":"StartupProblemText"}
{"op":"screenshot","path":")" +
            shot + R"("}
{"op":"click","object":"CloseButton"}
{"op":"frames","n":1}
)");
    EXPECT_EQ(r.exitCode, 3) << r.log;
    // Answers come in command order: 0 frames, 1 scene, 2 text, 3 screenshot, 4 click. The sixth
    // command gets none.
    const auto answers = Answers(r);
    // Close ends the run: the frames after it are never answered.
    ASSERT_EQ(answers.size(), 5u) << r.log;
    EXPECT_EQ(answers[1]["scene"].String(), "StartupProblem");
    EXPECT_NE(answers[2]["text"].String().find("/nonexistent/content"), std::string::npos) << answers[2].Dump();
    EXPECT_TRUE(answers[3]["ok"].Bool()) << answers[3].Dump();
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace bc::e2e
