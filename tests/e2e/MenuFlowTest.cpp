// The game as a player enters it, through the real binary: the start-up
// screen, the main menu's panels, both level screens, the settings and the
// back key, driven by the automation driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// A script whose lines are remembered by position, so a test reads the
// answer of the line it cares about.
class Script {
public:
    // The returned number is the zero-based position of the line, and it is also the index of its
    // answer, because the game answers line by line. A `line` must therefore hold exactly one
    // command: a newline inside it would shift every later index.
    int Add(const std::string& line) {
        text_ += line + "\n";
        return lines_++;
    }
    int Click(const std::string& object) { return Add(R"({"op":"click","object":")" + object + R"("})"); }
    // std::to_string writes a double with six decimals, so 1.5 is sent as 1.500000 and anything
    // finer than a millionth of a second is lost.
    int Advance(double seconds) { return Add(R"({"op":"advance","seconds":)" + std::to_string(seconds) + "}"); }
    int Frames(int n) { return Add(R"({"op":"frames","n":)" + std::to_string(n) + "}"); }
    int Pref(const std::string& key) { return Add(R"({"op":"pref","key":")" + key + R"("})"); }
    int SetInt(const std::string& key, int v) {
        return Add(R"({"op":"set_pref","key":")" + key + R"(","int":)" + std::to_string(v) + "}");
    }
    int Active(const std::string& object) { return Add(R"({"op":"active","object":")" + object + R"("})"); }
    int Scene() { return Add(R"({"op":"scene"})"); }
    int Key(const std::string& key) { return Add(R"({"op":"key","key":")" + key + R"(","state":"tap"})"); }
    // The text goes into the JSON string as it stands, so a caller who searches for a quote or a
    // backslash has to pass it already escaped for JSON.
    int Log(const std::string& text) { return Add(R"({"op":"log","contains":")" + text + R"("})"); }
    // Past the start-up screen, into the menu, and past the daily reward
    // a fresh store is offered on the first menu of a run.
    void ToMainMenu() {
        // The launch test finds the start-up screen still up after 1.0 s and the menu there after
        // 1.3 s, so 1.5 s leaves some margin before the first click.
        Advance(1.5);
        // Only the first call clicks the reward away. A click on a dialogue that is not there
        // would be a failing line, and one failing line is enough to turn the exit code into 1.
        if (!menuSeen_) Click("DailyRewardDialogue/CloseButton");
        menuSeen_ = true;
    }
    // Main panel -> garage -> level panel.
    void ToLevelPanel() {
        // The clicks depend on their order: the garage's next button can be used only once the
        // play button has brought the garage up, and the two frames after each click give the
        // change time to happen. Call this with the main panel showing.
        Click("Canvas/MainMenu/Buttons/PlayButton");
        Frames(2);
        Click("Canvas/VehicleSelection/Bar/NextButton");
        Frames(2);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int lines_ = 0;
    // Belongs to the script and not to the game, so a script for a second run starts again with
    // false and closes the reward dialogue if its store offers it.
    bool menuSeen_ = false;
};

std::vector<Json> RunScript(const std::string& name, const Script& s, int* exitCode = nullptr,
                            std::string* log = nullptr) {
    // The store is made fresh for each call, so two calls cannot test what one run leaves for the
    // next. Tests that need this call RunGame themselves with one shared folder.
    const RunResult r = RunGame({"--headless", "--data-dir", WithNoticesSeen(FreshDataDir(name)), "--script", "-"}, s.text());
    // Passing `exitCode` also hands over the duty to check it. Without it the run must end with 0,
    // so every line of the script must have been answered without an error.
    if (exitCode) *exitCode = r.exitCode;
    else EXPECT_EQ(r.exitCode, 0) << r.log;
    if (log) *log = r.log;
    return Answers(r);
}

TEST(MenuFlowTest, LaunchShowsTheStartUpScreenThenTheMainMenuDirectly) {
    Script s;
    const int first = s.Scene();
    s.Advance(1.0);
    const int during = s.Scene();
    s.Advance(0.3);
    const int after = s.Scene();
    const int key = s.Pref("QORNSceneToLoadName");
    const int panel = s.Active("Canvas/MainMenu");
    // The dialogue is expected not to be showing, yet the question must still be answered with
    // false and not with an error, since this run has to end with code 0.
    const int rate = s.Active("RateUsDialogue");
    const auto a = RunScript("launch", s);
    // The last line added has the highest index, here 7 of eight lines, so more than 7 answers
    // make every lookup below valid. It is an ASSERT because a game that died early would
    // otherwise have the test read past the end of the vector. The other tests guard their answers
    // the same way.
    ASSERT_GT(a.size(), static_cast<std::size_t>(rate));
    EXPECT_EQ(a[first]["scene"].String(), "StartUp");
    EXPECT_EQ(a[during]["scene"].String(), "StartUp") << "the animation time and a moment more";
    EXPECT_EQ(a[after]["scene"].String(), "MainMenu");
    EXPECT_EQ(a[key]["type"].String(), "absent") << "the start-up scene loads the menu directly";
    EXPECT_TRUE(a[panel]["active"].Bool());
    EXPECT_FALSE(a[rate]["active"].Bool()) << "no rating request on the first menu of a run";
}

TEST(MenuFlowTest, TheLevelPanelPlaysAChosenUnlockedLevelAndRefusesALockedOne) {
    Script s;
    s.SetInt("UnlockedLevelsCount", 3);
    // Stored level numbers count from zero while the object names count from one: the stars of
    // "Level1" in the store appear on the card Level2, and picking the card Level3 stores 2 in
    // SelectedLevel. The unlocked count is a plain count, so 3 opens the cards Level1 to Level3
    // and Level4 keeps its lock.
    s.SetInt("StarsOfLevel1", 2);
    s.ToMainMenu();
    s.ToLevelPanel();
    const int total = s.Pref("TotalLevels");
    const int lock3 = s.Active("Canvas/LevelSelection/LevelButtons/Level3/Lock");
    const int lock4 = s.Active("Canvas/LevelSelection/LevelButtons/Level4/Lock");
    const int cardStars = s.Active("Canvas/LevelSelection/LevelButtons/Level2/Stars/Star2");
    const int cardStar3 = s.Active("Canvas/LevelSelection/LevelButtons/Level2/Stars/Star3");
    s.Click("Canvas/LevelSelection/LevelButtons/Level2");
    const int previewStar2 = s.Active("Canvas/LevelSelection/Preview/Stars/Star2");
    const int previewStar3 = s.Active("Canvas/LevelSelection/Preview/Stars/Star3");
    s.Click("Canvas/LevelSelection/LevelButtons/Level8");  // locked
    const int goHidden = s.Active("Canvas/LevelSelection/Preview/GoButton");
    // Picking the locked card was no error, but clicking the hidden go button is. This is the one
    // line meant to fail, and the reason why the exit code is taken over below and compared with
    // 1.
    const int refused = s.Click("Canvas/LevelSelection/Preview/GoButton");
    s.Click("Canvas/LevelSelection/LevelButtons/Level3");
    s.Click("Canvas/LevelSelection/Preview/GoButton");
    const int stored = s.Pref("SelectedLevel");
    // Asked directly after the click, before any time passes, so that the loading scene is still
    // the current one. The three seconds that follow carry the run on into the level.
    const int loading = s.Scene();
    s.Advance(3);
    const int played = s.Scene();
    s.Frames(2);
    const int heading = s.Add(R"({"op":"text","object":"ObjectiveScreen/Heading"})");
    int exitCode = 0;
    const auto a = RunScript("levelpanel", s, &exitCode);
    EXPECT_EQ(exitCode, 1) << "the refused click is the one failing line";
    ASSERT_GT(a.size(), static_cast<std::size_t>(heading));
    EXPECT_EQ(a[total]["value"].Int(), 12);
    EXPECT_FALSE(a[lock3]["self"].Bool());
    EXPECT_TRUE(a[lock4]["self"].Bool());
    EXPECT_TRUE(a[cardStars]["self"].Bool());
    EXPECT_FALSE(a[cardStar3]["self"].Bool());
    EXPECT_TRUE(a[previewStar2]["self"].Bool());
    EXPECT_FALSE(a[previewStar3]["self"].Bool());
    EXPECT_FALSE(a[goHidden]["active"].Bool()) << "a locked level hides the go button";
    EXPECT_TRUE(a[refused].Has("error"));
    EXPECT_EQ(a[stored]["value"].Int(), 2);
    EXPECT_EQ(a[loading]["scene"].String(), "QORNInGameLoadingAnimated");
    EXPECT_EQ(a[played]["scene"].String(), "Gameplay");
    EXPECT_EQ(a[heading]["text"].String(), "Level 3");
}

TEST(MenuFlowTest, TheLevelSelectionScenePlaysOnlyUnlockedLevels) {
    Script s;
    s.SetInt("UnlockedLevelsCount", 2);
    // Counted from zero this is level 8, and only two levels are open. The button must fall back
    // to level 1, which the caption read before any card is clicked shows.
    s.SetInt("SelectedLevel", 7);  // left from a longer unlock, or a corrupt store
    s.ToMainMenu();
    s.Click("Canvas/MainMenu/Buttons/LevelsButton");
    s.Advance(3);
    const int scene = s.Scene();
    const int lock2 = s.Active("Layouts/SimpleButtons/Level2/Lock");
    const int lock3 = s.Active("Layouts/SimpleButtons/Level3/Lock");
    const int other = s.Active("Layouts/WideButtons");
    const int startCaption = s.Add(R"({"op":"text","object":"PlayButton/Text"})");
    s.Click("Layouts/SimpleButtons/Level5");  // locked: refused
    // Unlike the hidden go button, a locked card here takes the click without an error, and
    // RunScript insists on exit code 0. The refusal shows only in the log, and in the caption
    // moving to level 2 with the next click.
    const int refused = s.Log("Level 5 is locked");
    s.Click("Layouts/SimpleButtons/Level2");
    const int caption = s.Add(R"({"op":"text","object":"PlayButton/Text"})");
    s.Click("PlayButton");
    s.Advance(3);
    const int played = s.Scene();
    const int stored = s.Pref("SelectedLevel");
    const auto a = RunScript("selectionscene", s);
    ASSERT_GT(a.size(), static_cast<std::size_t>(stored));
    EXPECT_EQ(a[scene]["scene"].String(), "LevelSelection");
    EXPECT_FALSE(a[lock2]["self"].Bool());
    EXPECT_TRUE(a[lock3]["self"].Bool());
    EXPECT_FALSE(a[other]["self"].Bool()) << "only the configured layout shows";
    EXPECT_EQ(a[startCaption]["text"].String(), "Play level 1") << "a stored pick that is locked is not offered";
    EXPECT_EQ(a[refused]["count"].Int(), 1);
    EXPECT_EQ(a[caption]["text"].String(), "Play level 2");
    EXPECT_EQ(a[played]["scene"].String(), "Gameplay");
    EXPECT_EQ(a[stored]["value"].Int(), 1);
}

// The settings a player makes reach the mixer and the renderer at once, and
// hold in the next run from its first scene on.
TEST(MenuFlowTest, SettingsApplyAtOnceAndSurviveARestart) {
    // Both runs use this one folder, so the second finds what the first stored.
    const std::string dir = WithNoticesSeen(FreshDataDir("settings"));
    Script first;
    first.ToMainMenu();
    first.Click("Canvas/MainMenu/Buttons/SettingsButton");
    // The taps that follow land by position, so the card has to be at rest before the first of
    // them.
    first.Frames(30);  // the card slides in
    // A tap in the middle of each slider: half volume, -40 dB.
    first.Add(R"({"op":"tap","object":"Canvas/SettingsScreen/Card/VolumeSlider"})");
    // The clamping test shows that the mixer volumes reach down to -80 dB, and half way from there
    // to 0 lies -40. The master volume runs from 0 to 1, so its middle is 0.5.
    first.Add(R"({"op":"tap","object":"Canvas/SettingsScreen/Card/MusicSlider"})");
    first.Add(R"({"op":"tap","object":"Canvas/SettingsScreen/Card/EffectsSlider"})");
    // Open the quality list and pick its fourth row (quality 3).
    const int open = first.Add(R"({"op":"tap","object":"Canvas/SettingsScreen/Card/QualityDropdown"})");
    // This tap goes to a point on the screen and not to a named object, so it relies on the list
    // being open and on where the fourth row is drawn. Moving the card or changing the row height
    // means new coordinates.
    first.Add(R"({"op":"tap","x":770,"y":101})");
    first.Frames(1);
    const int applied = first.Add(R"({"op":"settings"})");
    const int caption = first.Add(R"({"op":"text","object":"Canvas/SettingsScreen/Card/QualityDropdown/Label"})");
    const RunResult r1 = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, first.text());
    ASSERT_EQ(r1.exitCode, 0) << r1.log;
    const auto a = Answers(r1);
    ASSERT_GT(a.size(), static_cast<std::size_t>(caption));
    EXPECT_TRUE(a[open]["ok"].Bool());
    EXPECT_NEAR(a[applied]["volume"].Number(), 0.5, 0.01);
    EXPECT_NEAR(a[applied]["mixer"]["MusicVolume"].Number(), -40, 0.5);
    EXPECT_NEAR(a[applied]["mixer"]["EffectsVolume"].Number(), -40, 0.5);
    EXPECT_EQ(a[applied]["quality"].Int(), 3);
    EXPECT_EQ(a[caption]["text"].String(), "High") << "the drop-down shows the level chosen";

    Script second;
    // The first line of the script, asked before any time is advanced, so it shows what the game
    // holds before the menu has had a chance to apply anything.
    const int atStart = second.Add(R"({"op":"settings"})");  // the start-up scene has applied them
    second.ToMainMenu();
    const int inMenu = second.Add(R"({"op":"settings"})");
    const int volume = second.Pref("Volume");
    const int quality = second.Pref("QualityLevel");
    const int music = second.Pref("BackgroundMusicVolume");
    const RunResult r2 = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, second.text());
    ASSERT_EQ(r2.exitCode, 0) << r2.log;
    const auto b = Answers(r2);
    ASSERT_GT(b.size(), static_cast<std::size_t>(music));
    // Two separate moments are compared with the same values: a setting applied only by the menu
    // would fail at the first, and one that the menu resets would fail at the second. The index is
    // printed to tell them apart.
    for (int at : {atStart, inMenu}) {
        EXPECT_NEAR(b[at]["volume"].Number(), 0.5, 0.01) << at;
        EXPECT_NEAR(b[at]["mixer"]["MusicVolume"].Number(), -40, 0.5) << at;
        EXPECT_NEAR(b[at]["mixer"]["EffectsVolume"].Number(), -40, 0.5) << at;
        EXPECT_EQ(b[at]["quality"].Int(), 3) << at;
    }
    EXPECT_EQ(b[volume]["type"].String(), "float");
    EXPECT_NEAR(b[volume]["value"].Number(), 0.5, 0.01);
    EXPECT_EQ(b[quality]["value"].Int(), 3);
    EXPECT_NEAR(b[music]["value"].Number(), -40, 0.5);
}

// A quality the player never chose leaves the run's own: the command line's,
// or the default "High", also once the settings screen has opened; a stored
// choice holds from the first scene on.
TEST(MenuFlowTest, AFreshStorePlaysAtTheRunsQualityAndAStoredChoiceAtItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::string> option;
        int stored;  // -1: absent
        int expected;
    };
    const Case cases[] = {
        {"quality-default", {}, -1, 3},
        {"quality-option", {"--quality", "1"}, -1, 1},
        {"quality-stored", {}, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = WithNoticesSeen(FreshDataDir(c.name));
        // A run of its own writes the value, so the run under test finds it in the store at
        // launch. Set from the same script it would come too late for the first question, which is
        // about the start-up scene.
        if (c.stored >= 0) {
            const RunResult store =
                RunGame({"--headless", "--data-dir", dir, "--script", "-"},
                        R"({"op":"set_pref","key":"QualityLevel","int":)" + std::to_string(c.stored) + "}\n");
            ASSERT_EQ(store.exitCode, 0) << store.log;
        }
        Script s;
        const int atStart = s.Add(R"({"op":"settings"})");
        s.ToMainMenu();
        const int inMenu = s.Add(R"({"op":"settings"})");
        s.Click("Canvas/MainMenu/Buttons/SettingsButton");  // the quality list starts on it, and keeps it
        s.Frames(3);
        // Opening the screen fills the quality list, and that must not count as a choice. With
        // "--quality 1" and nothing stored, the answer has to be 1 at all three points, not the
        // default 3.
        const int inSettings = s.Add(R"({"op":"settings"})");
        std::vector<std::string> args = {"--headless", "--data-dir", dir, "--script", "-"};
        // The option goes after the common arguments, and is empty for the cases that test the
        // default and the stored value.
        args.insert(args.end(), c.option.begin(), c.option.end());
        const RunResult r = RunGame(args, s.text());
        ASSERT_EQ(r.exitCode, 0) << r.log;
        const auto a = Answers(r);
        ASSERT_GT(a.size(), static_cast<std::size_t>(inSettings));
        EXPECT_EQ(a[atStart]["quality"].Int(), c.expected);
        EXPECT_EQ(a[inMenu]["quality"].Int(), c.expected);
        EXPECT_EQ(a[inSettings]["quality"].Int(), c.expected);
    }
}

// Stored values the game cannot use are clamped where they are used, and
// nothing crashes or is lost.
TEST(MenuFlowTest, OutOfRangeStoredSettingsAndLevelsAreClampedWithALogLine) {
    Script s;
    s.Add(R"({"op":"set_pref","key":"Volume","float":7.5})");
    s.Add(R"({"op":"set_pref","key":"BackgroundMusicVolume","float":-500})");
    s.SetInt("QualityLevel", 42);
    s.SetInt("UnlockedLevelsCount", 99);
    s.SetInt("SelectedLevel", -4);
    // The start-up scene was there before these values were written, so a scene that reads them
    // has to be loaded now. Two frames let it do so before the settings are asked for.
    s.Add(R"({"op":"load","scene":"MainMenu"})");
    s.Frames(2);
    const int applied = s.Add(R"({"op":"settings"})");
    s.ToLevelPanel();
    // The count of 99 has to be cut to the 12 levels there are, which leaves the last card without
    // a lock.
    const int lastLock = s.Active("Canvas/LevelSelection/LevelButtons/Level12/Lock");
    const int unlocked = s.Pref("UnlockedLevelsCount");
    // The C++ escapes produce \" in the script, which JSON reads as a plain quote, so the game
    // searches its log for "QualityLevel" holds 42 with the quotes around the key.
    const int quality = s.Log("\\\"QualityLevel\\\" holds 42");
    const int levels = s.Log("\\\"UnlockedLevelsCount\\\" holds 99");
    const int selected = s.Log("\\\"SelectedLevel\\\" holds -4");
    const auto a = RunScript("clamped", s);
    ASSERT_GT(a.size(), static_cast<std::size_t>(selected));
    // Each value ends at the nearest limit: 7.5 at 1, -500 at -80 and quality 42 at 5. The stored
    // level count, by contrast, must read back unchanged as 99.
    EXPECT_FLOAT_EQ(a[applied]["volume"].Float(), 1.0f);
    EXPECT_FLOAT_EQ(a[applied]["mixer"]["MusicVolume"].Float(), -80.0f);
    EXPECT_EQ(a[applied]["quality"].Int(), 5);
    EXPECT_FALSE(a[lastLock]["self"].Bool()) << "every level is playable";
    EXPECT_EQ(a[unlocked]["value"].Int(), 99) << "the stored count is kept for a longer level list";
    // At least one line is enough, because a value may be read, and reported, in more than one
    // place.
    EXPECT_GE(a[quality]["count"].Int(), 1);
    EXPECT_GE(a[levels]["count"].Int(), 1);
    EXPECT_GE(a[selected]["count"].Int(), 1);
}

TEST(MenuFlowTest, BackKeyOpensAndClosesTheExitDialogueAndYesQuits) {
    Script s;
    s.ToMainMenu();
    s.Key("Escape");
    s.Frames(2);
    const int open = s.Active("ExitDialogue");
    const int slow = s.Add(R"({"op":"timescale"})");
    s.Key("Escape");
    s.Frames(2);
    // The search by component also lists inactive objects, as the panels test shows with its
    // cards. An empty result therefore means that the dialogue is gone and not merely hidden.
    const int gone = s.Add(R"({"op":"find","component":"ExitButtonMainMenuHandler"})");
    const int normal = s.Add(R"({"op":"timescale"})");
    // The dialogue is now opened by the menu's button and closed with no, the other way in and out
    // than the key pressed twice above.
    s.Click("Canvas/MainMenu/Buttons/ExitButton");
    s.Frames(2);
    s.Click("ExitDialogue/Card/NoButton");
    s.Frames(2);
    const int closed = s.Add(R"({"op":"find","component":"ExitButtonMainMenuHandler"})");
    s.Key("Escape");
    s.Frames(2);
    const int quit = s.Click("ExitDialogue/Card/YesButton");
    s.Frames(2);  // never run: the game has quit
    std::string log;
    int exitCode = -1;
    const auto a = RunScript("exitdialogue", s, &exitCode, &log);
    EXPECT_EQ(exitCode, 0);
    // The click on yes is still answered, but nothing after it. Its index is 17, so 18 answers are
    // expected for 19 lines, and one answer more would mean that the game had played on.
    ASSERT_EQ(a.size(), static_cast<std::size_t>(quit + 1)) << "the run ends with yes";
    EXPECT_TRUE(a[open]["active"].Bool());
    EXPECT_FLOAT_EQ(a[slow]["timescale"].Float(), 0.01f);
    EXPECT_EQ(a[gone]["objects"].size(), 0u);
    EXPECT_FLOAT_EQ(a[normal]["timescale"].Float(), 1.0f);
    EXPECT_EQ(a[closed]["objects"].size(), 0u);
    EXPECT_NE(log.find("Quting Application"), std::string::npos);
    for (const char* line :
         {"Escape Button Pressed", "Instantiating Exit Dialogue", "Destroy Exit Dialogue", "Exit Dialogue"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST(MenuFlowTest, BackKeyInTheLevelSelectionSceneGoesStraightToTheMenu) {
    Script s;
    s.Add(R"({"op":"load","scene":"LevelSelection"})");
    s.Frames(2);
    s.Key("Escape");
    s.Frames(2);
    // Only two frames have passed since the key, with no time advanced for a loading scene to
    // finish, so a detour through one would still show up here as the current scene.
    const int scene = s.Scene();
    const int first = s.Log("selectionscene Back1 ");
    const int second = s.Log("selectionscene Back 2");
    const auto a = RunScript("selectionback", s);
    ASSERT_GT(a.size(), static_cast<std::size_t>(second));
    EXPECT_EQ(a[scene]["scene"].String(), "MainMenu") << "directly, without the loading scene";
    // Exactly one of each message: a key press handled twice would count 2.
    EXPECT_EQ(a[first]["count"].Int(), 1);
    EXPECT_EQ(a[second]["count"].Int(), 1);
}

TEST(MenuFlowTest, BackKeyOnTheAdsTestScreenGoesStraightToTheMenu) {
    Script s;
    s.Add(R"({"op":"load","scene":"AdsTestScene"})");
    s.Frames(2);
    // One handler, sitting on the canvas, is what makes the message count of 1 below meaningful,
    // as a second one would answer the same key press.
    const int handlers = s.Add(R"({"op":"find","component":"BackHandler"})");
    s.Key("Escape");
    s.Frames(2);
    const int scene = s.Scene();
    const int first = s.Log("selectionscene Back1 ");
    const auto a = RunScript("adsback", s);
    ASSERT_GT(a.size(), static_cast<std::size_t>(first));
    ASSERT_EQ(a[handlers]["objects"].size(), 1u);
    EXPECT_EQ(a[handlers]["objects"][0].String(), "Canvas");
    EXPECT_EQ(a[scene]["scene"].String(), "MainMenu") << "directly, without the loading scene";
    EXPECT_EQ(a[first]["count"].Int(), 1);
}

// Width and height from a PNG file's header, {0, 0} when it is none.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // PNG stores its numbers with the highest byte first, the width at byte 16 and the height at
    // byte 20, after the signature and the head of the first chunk. The bytes 0, 0, 5, 0 give 5 *
    // 256 = 1280.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

// A player's run has no capture tool: F writes nothing and P does not
// freeze the game behind no pause screen.
TEST(MenuFlowTest, WithoutTheDeveloperToolsTheCaptureKeysDoNothing) {
    const std::string dir = FreshDataDir("no-capture");
    Script s;
    s.Frames(2);
    const int tools = s.Add(R"({"op":"find","component":"ScreenShotScript"})");
    s.Key("F");
    s.Key("P");
    s.Frames(2);
    // Asked two frames after both keys, so a pause set by P would show as a time scale other than
    // 1.
    const int scale = s.Add(R"({"op":"timescale"})");
    const RunResult r = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, s.text());
    const auto a = Answers(r);
    ASSERT_GT(a.size(), static_cast<std::size_t>(scale)) << r.log;
    EXPECT_EQ(a[tools]["objects"].size(), 0u);
    EXPECT_EQ(a[scale]["timescale"].Number(), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "Image 1.png"));
}

// The developer capture tool is there from the first scene on, once for the
// whole run: F writes "Image N.png", enlarged four times, into the data
// folder, numbered on through every scene.
TEST(MenuFlowTest, TheCaptureKeyWritesNumberedScreenshotsIntoTheDataFolderInEveryScene) {
    const std::string dir = FreshDataDir("capture");
    Script s;
    s.Frames(2);
    // A plain screenshot at window size serves two ends: its dimensions are the measure for the
    // enlarged ones, and its failure tells that no window could be opened.
    const int probe =
        s.Add(R"({"op":"screenshot","path":")" + (std::filesystem::path(dir) / "probe.png").string() + R"("})");
    const int tools = s.Add(R"({"op":"find","component":"ScreenShotScript"})");
    s.Key("F");
    s.Frames(2);
    const int inStartUp = s.Pref("ImageName");
    s.Add(R"({"op":"load","scene":"LevelSelection"})");
    s.Frames(2);
    s.Key("F");
    s.Frames(2);
    const int inLevels = s.Pref("ImageName");
    s.Add(R"({"op":"load","scene":"StartUp"})");  // a second start-up brings no second tool
    s.Frames(2);
    const int toolsAgain = s.Add(R"({"op":"find","component":"ScreenShotScript"})");
    const int once = s.Log("This Will Get Called One Time Only, No Matter What Happens");
    // The run goes without "--headless", since the captures need a window to be taken from.
    const RunResult r = RunGame({"--data-dir", dir, "--dev-tools", "--script", "-"}, s.text());
    const auto a = Answers(r);
    ASSERT_GT(a.size(), static_cast<std::size_t>(once)) << r.log;
    // This has to come before the exit code is checked: where no window opens, the failed probe
    // alone makes the code 1, and the test should then be skipped and not fail.
    if (a[probe].Has("error")) GTEST_SKIP() << "no window can be opened here";
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(a[tools]["objects"].size(), 1u);
    EXPECT_EQ(a[tools]["objects"][0].String(), "PersistentSingleton");
    EXPECT_EQ(a[toolsAgain]["objects"].size(), 1u);
    EXPECT_EQ(a[once]["count"].Int(), 1);
    const int first = a[inStartUp]["value"].Int(), last = a[inLevels]["value"].Int();
    EXPECT_GE(first, 1);
    EXPECT_GT(last, first) << "numbered on in the next scene";
    const auto window = PngSize(std::filesystem::path(dir) / "probe.png");
    // Without this check missing files could pass, because PngSize gives 0 for a file it cannot
    // read and four times 0 is 0 again.
    ASSERT_GT(window.first, 0);
    for (int n = 1; n <= last; ++n) {
        const auto size = PngSize(std::filesystem::path(dir) / ("Image " + std::to_string(n) + ".png"));
        EXPECT_EQ(size.first, 4 * window.first) << n;
        EXPECT_EQ(size.second, 4 * window.second) << n;
    }
    // The stored number is that of the last picture written, so no file may carry the next one.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / ("Image " + std::to_string(last + 1) + ".png")));
}

// The panels the menu's buttons open, and what the automation lists for them.
TEST(MenuFlowTest, PanelsSwapAndTheAutomationListsEveryButtonWithItsOperations) {
    Script s;
    s.ToMainMenu();
    const int buttons = s.Add(R"({"op":"buttons"})");
    const int managers = s.Add(R"({"op":"find","component":"MainMenuManager"})");
    const int cards = s.Add(R"({"op":"find","component":"LevelSelectionButton"})");
    const int unknown = s.Add(R"({"op":"find","component":"NoSuchThing"})");
    s.Click("Canvas/MainMenu/Buttons/SettingsButton");
    const int mainHidden = s.Active("Canvas/MainMenu");
    const int settingsShown = s.Active("Canvas/SettingsScreen");
    s.Click("Canvas/SettingsScreen/BackButton");
    const int mainBack = s.Active("Canvas/MainMenu");
    s.Key("F5");
    s.Frames(1);
    const int full = s.Add(R"({"op":"settings"})");
    s.Key("F5");
    s.Frames(1);
    const int windowed = s.Add(R"({"op":"settings"})");
    int exitCode = 0;
    const auto a = RunScript("panels", s, &exitCode);
    EXPECT_EQ(exitCode, 1) << "the unknown component type is the one failing line";
    ASSERT_GT(a.size(), static_cast<std::size_t>(windowed));

    const Json list = a[buttons]["buttons"];
    // The checks in the loop pass on an empty list too, so this flag proves that the list was
    // filled and held the button looked for.
    bool sawPlay = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json b = list[i];
        EXPECT_GE(b["operations"].size(), 1u) << b["path"].String();
        EXPECT_EQ(b["path"].String().find("Canvas/LevelSelection"), std::string::npos)
            << "inactive panels are left out";
        if (b["path"].String() == "Canvas/MainMenu/Buttons/PlayButton") {
            sawPlay = true;
            EXPECT_EQ(b["caption"].String(), "PLAY");
            EXPECT_EQ(b["operations"][0].String(), "MainMenuManager.PlayButtonClick");
        }
    }
    EXPECT_TRUE(sawPlay);
    ASSERT_EQ(a[managers]["objects"].size(), 1u);
    EXPECT_EQ(a[managers]["objects"][0].String(), "Menu");
    // One card for each of the 12 levels, found although their panel is closed, while the list of
    // buttons above has to leave that same panel out.
    EXPECT_EQ(a[cards]["objects"].size(), 12u) << "inactive ones included";
    EXPECT_TRUE(a[unknown].Has("error"));
    EXPECT_FALSE(a[mainHidden]["active"].Bool());
    EXPECT_TRUE(a[settingsShown]["active"].Bool());
    EXPECT_TRUE(a[mainBack]["active"].Bool());
    // The run is headless, so this checks the mode the game reports and not a real window. Two
    // presses are needed to show that the key switches both ways.
    EXPECT_TRUE(a[full]["fullScreen"].Bool()) << "F5 goes full screen";
    EXPECT_FALSE(a[windowed]["fullScreen"].Bool()) << "and back";
}

// The second menu of a run asks for a rating; later puts the dialogue away.
TEST(MenuFlowTest, TheSecondMenuOfARunAsksForARating) {
    Script s;
    s.ToMainMenu();
    const int first = s.Active("RateUsDialogue");
    s.Click("Canvas/MainMenu/Buttons/LevelsButton");
    s.Advance(3);
    // The way back through the button gets three seconds to finish. The run then enters the menu
    // for the second time, and the scene is asked for first, so that a return that never happened
    // is not mistaken for a missing dialogue.
    s.Click("BackButton");
    s.Advance(3);
    const int scene = s.Scene();
    const int second = s.Active("RateUsDialogue");
    s.Click("RateUsDialogue/Card/LaterButton");
    // No frame is run between the click and this question, so the dialogue has to be away as soon
    // as the click is answered.
    const int later = s.Active("RateUsDialogue");
    const auto a = RunScript("rateus", s);
    ASSERT_GT(a.size(), static_cast<std::size_t>(later));
    EXPECT_FALSE(a[first]["active"].Bool());
    EXPECT_EQ(a[scene]["scene"].String(), "MainMenu");
    EXPECT_TRUE(a[second]["active"].Bool());
    EXPECT_FALSE(a[later]["active"].Bool());
}

}  // namespace
}  // namespace bc::e2e
