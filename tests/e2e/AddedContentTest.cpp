// Courses and vehicles are content: a copy of the game's content with a
// 13th course and a fifth vehicle, added as docs/howto.md says, plays them
// through the menus with no change to the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "e2e/GarageScript.h"
#include "platform/core/ContentFolder.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read as soon as this returns.
void WriteJson(const fs::path& file, const Json& j) { std::ofstream(file, std::ios::trunc) << j.Dump(); }

// The game's content plus "Level 13" (the first course again) and the
// "hauler" (the Mule's file, renamed and repainted), which needs thirteen
// unlocked levels.
std::string ContentWithACourseAndAVehicle() {
    // The process id keeps test processes that run side by side out of each other's folder.
    // Anything left there under the same id has to go first, because fs::copy without an overwrite
    // option fails on a file that already exists.
    const fs::path content = fs::temp_directory_path() / ("bc-e2e-added-content-" + std::to_string(::getpid()));
    fs::remove_all(content);
    fs::copy(ContentFolder::Path(), content, fs::copy_options::recursive);
    const fs::path levelFile = content / "levels" / "levels.json";
    Json levels = Json::ReadFile(levelFile.string());
    // The list is taken out, extended and then put back with Set before the document is written.
    // The new course goes last, so it has index 12 after the twelve that ship with the game.
    Json list = levels["levels"];
    Json added = list[0];
    added.Set("name", "Level 13");
    list.Push(added);
    levels.Set("levels", list);
    WriteJson(levelFile, levels);

    Json hauler = Json::ReadFile((content / "vehicles" / "mule.json").string());
    hauler.Set("name", "Hauler");
    WriteJson(content / "vehicles" / "hauler.json", hauler);
    const fs::path garageFile = content / "garage" / "garage.json";
    Json garage = Json::ReadFile(garageFile.string());
    Json vehicles = garage["vehicles"];
    // Pushed last, the entry gets index 4, which is why four clicks reach it and why the test
    // expects 4 as the selected vehicle. Its name, "hauler", matches the file
    // vehicles/hauler.json, while the "Hauler" on the screen is the name set inside that file.
    vehicles.Push(Json::Object()
                      .Set("name", "hauler")
                      .Set("engine", 3)
                      .Set("brake", 1)
                      .Set("grip", 2)
                      .Set("levelRequired", 13)
                      .Set("adsRequired", 2));
    garage.Set("vehicles", vehicles);
    WriteJson(garageFile, garage);
    return content.string();
}

// Builds the extended content once for the whole suite and deletes it after the last test. The
// tests share that folder through content_, but each plays in a data folder of its own name, so
// unlocked levels and picks do not carry over from one to the other.
class AddedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content_ = ContentWithACourseAndAVehicle(); }
    static void TearDownTestSuite() { fs::remove_all(content_); }
    // Runs the recorded script with the game pointed at the extended content. The result is
    // indexed by the numbers that the Script calls returned.
    static std::vector<Json> Play(const Script& s, const std::string& name) {
        return s.Play(FreshDataDir(name), {"--content-dir", content_});
    }
    static std::string content_;
};
std::string AddedContentTest::content_;

// The fifth vehicle stands last in the garage, locked by its entry until
// the 13th course is unlocked; then the menu's level panel pages on to the
// 13th course and the level drives the fifth vehicle on it.
TEST_F(AddedContentTest, TheMenusPlayTheAddedCourseWithTheAddedVehicle) {
    // The calls on s only record commands, and the numbers they return are positions in the list
    // of answers. Nothing runs until Play, so the expectations all come after it.
    Script s;
    s.SetInt("UnlockedLevelsCount", 12);
    s.SetInt("TotalLevels", 13);
    s.Menu();
    for (int i = 0; i < 4; ++i) s.Click("NextVehicleButton");
    const int lockedName = s.Text("VehicleStats/VehicleName"), required = s.Text("LevelRequiredText");
    // With 12 levels unlocked and 13 required, the garage must offer no way on while this vehicle
    // is shown.
    const int lockedWay = s.Active("Canvas/VehicleSelection/Bar/NextButton");
    // One more unlocked level, 13 against the required 13, is just enough. The menu is opened
    // again after the change and before the garage is read.
    s.SetInt("UnlockedLevelsCount", 13);
    s.Menu();  // on the Ox, the last unlocked vehicle shown
    s.Click("NextVehicleButton");
    const int shown = s.Text("VehicleStats/VehicleName"), power = s.Text("VehicleStats/Power/Figure");
    s.Click("Canvas/VehicleSelection/Bar/NextButton");
    s.Frames(2);
    const int firstPage = s.Text("Canvas/LevelSelection/LevelButtons/PageRow/PageText");
    // Read before the page is turned: the 13th card has to be inactive on page 1, just as the 12th
    // has to be on page 2.
    const int thirteenOnFirst = s.Active("Canvas/LevelSelection/LevelButtons/Level13");
    s.Click("Canvas/LevelSelection/LevelButtons/PageRow/NextPageButton");
    const int secondPage = s.Text("Canvas/LevelSelection/LevelButtons/PageRow/PageText");
    const int twelveOnSecond = s.Active("Canvas/LevelSelection/LevelButtons/Level12");
    const int nextGone = s.Active("Canvas/LevelSelection/LevelButtons/PageRow/NextPageButton");
    s.Click("Canvas/LevelSelection/LevelButtons/Level13");
    s.Frames(1);
    const int ringed = s.Active("Canvas/LevelSelection/LevelButtons/PickFrame");
    s.Click("Canvas/LevelSelection/Preview/GoButton");
    // Time for the level to load and start before its scene, heading and vehicle are asked for.
    s.Advance(3);
    s.Frames(2);
    const int scene = s.Line(R"({"op":"scene"})"), heading = s.Text("ObjectiveScreen/Heading");
    const int driven = s.Line(R"({"op":"vehicle"})");
    const int level = s.Pref("SelectedLevel"), vehicle = s.Pref("SelectedVehicleNum");
    const auto a = Play(s, "added-menus");
    EXPECT_EQ(a[lockedName]["text"].String(), "Hauler");
    EXPECT_EQ(a[required]["text"].String(), "Level 13 Required") << "its lock comes from its entry";
    EXPECT_FALSE(a[lockedWay]["active"].Bool());
    EXPECT_EQ(a[shown]["text"].String(), "Hauler");
    EXPECT_EQ(a[power]["text"].String(), "950 Nm") << "its factory engine stage from its entry";
    EXPECT_EQ(a[firstPage]["text"].String(), "Page 1 / 2");
    EXPECT_FALSE(a[thirteenOnFirst]["active"].Bool()) << "no card hangs below the panel";
    EXPECT_EQ(a[secondPage]["text"].String(), "Page 2 / 2");
    EXPECT_FALSE(a[twelveOnSecond]["active"].Bool());
    EXPECT_FALSE(a[nextGone]["active"].Bool()) << "no page past the last";
    EXPECT_TRUE(a[ringed]["active"].Bool()) << "the picked card is ringed on its page";
    EXPECT_EQ(a[scene]["scene"].String(), "Gameplay");
    EXPECT_EQ(a[heading]["text"].String(), "Level 13");
    EXPECT_EQ(a[driven]["name"].String(), "Hauler");
    // Both stored picks count from zero: level 13 is kept as 12 and the fifth vehicle as 4.
    EXPECT_EQ(a[level]["value"].Int(), 12);
    EXPECT_EQ(a[vehicle]["value"].Int(), 4);
}

// The stand-alone level screen pages the same way, its pick ringed, and
// plays the 13th course.
TEST_F(AddedContentTest, TheLevelSceneShowsTheAddedCourseOnItsSecondPageAndPlaysIt) {
    Script s;
    s.SetInt("UnlockedLevelsCount", 13);
    s.SetInt("TotalLevels", 13);
    // Loads the level screen directly, without passing through the menu and garage, so the pick is
    // still the one it starts with.
    s.Line(R"({"op":"load","scene":"LevelSelection"})");
    s.Frames(3);
    const int firstPage = s.Text("PageRow/PageText"), prevHidden = s.Active("PageRow/PrevPageButton");
    const int ringOnFirst = s.Active("Layouts/PickFrame");
    s.Click("PageRow/NextPageButton");
    s.Frames(1);
    // Turning the page does not change the pick. Level 1 stays picked but its card is on the other
    // page, so the ring has to be hidden until Level13 is clicked.
    const int ringOffPage = s.Active("Layouts/PickFrame");
    s.Click("Level13");
    s.Frames(1);
    const int ringed = s.Active("Layouts/PickFrame"), caption = s.Text("PlayButton/Text");
    s.Click("PlayButton");
    s.Advance(3);
    s.Frames(2);
    const int heading = s.Text("ObjectiveScreen/Heading");
    const auto a = Play(s, "added-scene");
    EXPECT_EQ(a[firstPage]["text"].String(), "Page 1 / 2");
    EXPECT_FALSE(a[prevHidden]["active"].Bool());
    EXPECT_TRUE(a[ringOnFirst]["active"].Bool()) << "level 1, picked at the start, is ringed";
    EXPECT_FALSE(a[ringOffPage]["active"].Bool()) << "no ring while the pick is on another page";
    EXPECT_TRUE(a[ringed]["active"].Bool());
    EXPECT_EQ(a[caption]["text"].String(), "Play level 13");
    EXPECT_EQ(a[heading]["text"].String(), "Level 13");
}

}  // namespace
}  // namespace bc::e2e
