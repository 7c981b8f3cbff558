// The rating request and the notices of the online settings as a player
// meets them over several launches of the real game on one data folder:
// launches counted, the date moved with --clock-offset, a completed level,
// and the settings document stored in the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/LaunchScript.h"
#include "e2e/RunGame.h"
#include "platform/core/WallClock.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

const std::string kRating = "RatingDialogue";

// Calls such as Find or Pref queue a command and hand back an index. Nothing is known until Run
// plays the whole script, and the index then picks that command's answer out of the vector Run
// returns.
class Launch : public LaunchScript {
public:
    int TimeScale() { return Add(R"({"op":"timescale"})"); }
    int Links() { return Add(R"({"op":"ads"})"); }
    // Past the start-up screen to the menu, where the rating system counts
    // the launch, and past the daily reward of a fresh store.
    void ToMenu() {
        Advance(1.6);
        Click("DailyRewardDialogue/CloseButton");
    }
    // Past the menu once the advertising layer has applied its settings.
    void ToMenuWithSettings() {
        Advance(1.6);
        Add(R"({"op":"ad","action":"wait"})");
        Frames(3);
    }
};

std::size_t Count(const Json& findAnswer) { return findAnswer["objects"].size(); }

// Starts the game on `dir` and reports how many rating dialogues the menu
// shows once the daily reward (due on every launch of a store that never
// claimed) is closed: the rating request never comes up over it.
std::size_t RatingDialoguesAtLaunch(const std::string& dir, double clockOffset = 0) {
    Launch l;
    l.Advance(1.6);
    const int over = l.Find("RatingDialogueHandler");
    l.Tap("DailyRewardDialogue/CloseButton");
    l.Frames(3);
    const int found = l.Find("RatingDialogueHandler");
    const auto a = l.Run(dir, clockOffset);
    EXPECT_EQ(Count(a[over]), 0u) << "a rating request over the daily reward";
    return Count(a[found]);
}

TEST(RatingTest, TheSixthLaunchAsksAndRemindLaterWaitsForTwelveMore) {
    const std::string dir = WithNoticesSeen(FreshDataDir("rating-launches"));
    for (int launch = 1; launch <= 5; ++launch) EXPECT_EQ(RatingDialoguesAtLaunch(dir), 0u) << "launch " << launch;

    Launch sixth;
    sixth.Advance(1.6);
    sixth.Tap("DailyRewardDialogue/CloseButton");
    sixth.Frames(3);
    const int found = sixth.Find("RatingDialogueHandler");
    const int slow = sixth.TimeScale();
    const int counted = sixth.Pref("LaunchedCount");
    const int later = sixth.Tap(kRating + "/Card/RemindMeLaterButton");
    sixth.Frames(2);
    const int gone = sixth.Find("RatingDialogueHandler");
    const int full = sixth.TimeScale();
    const int reminder = sixth.Pref("LaunchCountRemindMeLatterStarted");
    const auto a = sixth.Run(dir);
    ASSERT_EQ(Count(a[found]), 1u);
    EXPECT_NEAR(a[slow]["timescale"].Number(), 0.1, 1e-6);
    EXPECT_EQ(a[counted]["value"].Int(-1), 0);
    EXPECT_TRUE(a[later]["ok"].Bool());
    EXPECT_EQ(Count(a[gone]), 0u);
    EXPECT_NEAR(a[full]["timescale"].Number(), 1.0, 1e-6);
    EXPECT_EQ(a[reminder]["value"].Int(), 1);

    for (int launch = 1; launch <= 11; ++launch)
        EXPECT_EQ(RatingDialoguesAtLaunch(dir), 0u) << "launch " << launch << " after remind later";
    EXPECT_EQ(RatingDialoguesAtLaunch(dir), 1u) << "the twelfth launch after remind later asks again";
}

TEST(RatingTest, ALaunchFiveHoursAfterTheFirstAsksByTimeAndNotNowLeavesTheNextLaunchAlone) {
    const std::string dir = WithNoticesSeen(FreshDataDir("rating-hours"));
    EXPECT_EQ(RatingDialoguesAtLaunch(dir, 0), 0u);
    EXPECT_EQ(RatingDialoguesAtLaunch(dir, 3 * 3600), 0u) << "3 hours on: not yet";

    Launch later;
    later.Advance(1.6);
    later.Tap("DailyRewardDialogue/CloseButton");
    later.Frames(3);
    const int found = later.Find("RatingDialogueHandler");
    const int reference = later.Pref("DayBasedRatingTimeStart");
    const int clock = later.Add(R"({"op":"clock","advance_seconds":0})");
    later.Tap(kRating + "/Card/NotNowButton");
    later.Frames(2);
    const int gone = later.Find("RatingDialogueHandler");
    const auto a = later.Run(dir, 5 * 3600);
    ASSERT_EQ(Count(a[found]), 1u);
    const auto moved = WallClock::Parse(a[reference]["value"].String());
    const auto now = WallClock::Parse(a[clock]["now"].String());
    ASSERT_TRUE(moved && now);
    EXPECT_LE(std::llabs(*now - *moved), 10) << "the reference moved to now";
    EXPECT_EQ(Count(a[gone]), 0u);

    EXPECT_EQ(RatingDialoguesAtLaunch(dir, 5 * 3600 + 60), 0u) << "counted again from the moved reference";
}

TEST(RatingTest, TheThirdCompletedLevelAsksAndOnceRatedNoEventAsksAgain) {
    const std::string dir = WithNoticesSeen(FreshDataDir("rating-events"));
    Launch l;
    l.ToMenu();
    // With 2 stored, the level finished below brings the count to 3, which asks and sets it back
    // to 0, as `counter` checks.
    l.SetInt("GameComplete", 2);  // two levels completed before
    l.SetInt("SelectedLevel", 2);
    l.SetInt("TotalLevels", 12);
    l.SetInt("UnlockedLevelsCount", 3);
    l.Add(R"({"op":"load","scene":"Gameplay"})");
    l.Frames(2);
    l.Click("OkButton");
    l.Add(R"({"op":"autopilot","on":true})");
    // 150 seconds of game time have to be enough for the autopilot to finish the level; `complete`
    // tells a run that fell short from a dialogue that failed to appear.
    l.Advance(150);
    const int complete = l.Add(R"({"op":"active","object":"GameCompleteScreen"})");
    const int found = l.Find("RatingDialogueHandler");
    const int counter = l.Pref("GameComplete");
    const int rate = l.Tap(kRating + "/Card/RateButton");
    l.Frames(2);
    const int links = l.Links();
    const int disabled = l.Pref("RatingSystemDisabled");
    const int gone = l.Find("RatingDialogueHandler");
    // Three more results after rating: counted and reset, never asking.
    l.Add(R"({"op":"load","scene":"AdsTestScene"})");
    l.Frames(2);
    // From 0, three results reach the same threshold of 3 that asked above, so it is the earlier
    // rating that keeps the dialogue away.
    for (int i = 0; i < 3; ++i) l.Click("GameCompleteButton");
    l.Frames(2);
    const int after = l.Find("RatingDialogueHandler");
    const int counterAfter = l.Pref("GameComplete");
    const auto a = l.Run(dir);
    EXPECT_TRUE(a[complete]["active"].Bool());
    ASSERT_EQ(Count(a[found]), 1u) << "the dialogue is over the complete screen";
    EXPECT_EQ(a[counter]["value"].Int(-1), 0);
    EXPECT_TRUE(a[rate]["ok"].Bool());
    const Json opened = a[links]["links"];
    // Keeps size() - 1 below from wrapping round on an empty list. The last link is the one
    // checked, so earlier entries are allowed.
    ASSERT_GE(opened.size(), 1u);
    EXPECT_EQ(opened[opened.size() - 1].String(), "market://details?id=com.backcountry.offroad");
    EXPECT_EQ(a[disabled]["value"].Int(), 1);
    EXPECT_EQ(Count(a[gone]), 0u);
    EXPECT_EQ(Count(a[after]), 0u);
    EXPECT_EQ(a[counterAfter]["value"].Int(-1), 0);
}

std::string ReadFile(const std::filesystem::path& p) {
    // A file that can't be opened gives an empty string rather than an error, which the caller
    // checks for.
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the first `from` after `anchor`.
void Replace(std::string& text, const std::string& anchor, const std::string& from, const std::string& to) {
    // The anchor picks the right section when the same tag could occur in several. A failed ASSERT
    // returns from this helper alone: the test is marked failed but carries on with the text
    // unchanged.
    const auto start = text.find(anchor);
    ASSERT_NE(start, std::string::npos) << anchor;
    const auto at = text.find(from, start);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// How many of each notice the menu shows at one moment of a run.
struct Notices {
    std::size_t information, privacy, update;
};

class NoticeLaunch : public Launch {
public:
    int Look() {
        // At relies on these three finds being queued back to back in this order, as only the
        // first index is returned. With a first index of 4, information, privacy and update are
        // answers 4, 5 and 6.
        const int at = Find("InformationDialogueHandler");
        Find("PrivacyPolicyHandler");
        Find("UpdateDialogueHandler");
        return at;
    }
    static Notices At(const std::vector<Json>& a, int look) {
        const auto i = static_cast<std::size_t>(look);
        return {Count(a[i]), Count(a[i + 1]), Count(a[i + 2])};
    }
    // Closes a dialogue with the button a player taps, and lets the next come up.
    void Close(const std::string& button) {
        Tap(button);
        // The next notice comes up only after the one on screen has gone, so a Look queued
        // straight after Close needs these frames.
        Frames(3);
    }
};

TEST(RatingTest, EachNoticeShowsOncePerVersionOfTheSettingsOneAtATime) {
    const std::string dir = FreshDataDir("notices");
    NoticeLaunch first;
    first.ToMenuWithSettings();
    const int both = first.Look();
    const int heading = first.Text("InformationDialogue/Card/Heading");
    first.Close("InformationDialogue/Card/OkButton");
    const int privacy = first.Look();
    const int text = first.Text("PrivacyDialogue/Card/Text");
    first.Close("PrivacyDialogue/Card/OkButton");
    const int none = first.Look();
    const auto a = first.Run(dir);
    EXPECT_EQ(NoticeLaunch::At(a, both).information, 1u);
    EXPECT_EQ(NoticeLaunch::At(a, both).privacy, 0u) << "the privacy notice waits for the one on screen";
    EXPECT_EQ(a[heading]["text"].String(), "Welcome") << "the packaged settings' text";
    EXPECT_EQ(NoticeLaunch::At(a, privacy).privacy, 1u);
    EXPECT_EQ(a[text]["text"].String(), "This game keeps its progress and ad statistics on this device only.");
    const Notices after = NoticeLaunch::At(a, none);
    EXPECT_EQ(after.information + after.privacy + after.update, 0u) << "the packaged live version is this one";

    NoticeLaunch second;
    second.ToMenuWithSettings();
    const int again = second.Look();
    const Notices seen = NoticeLaunch::At(second.Run(dir), again);
    EXPECT_EQ(seen.information + seen.privacy + seen.update, 0u) << "each shows once";

    // The settings move on: a new information version and a newer live
    // version, asked for on every second start.
    const auto stored = std::filesystem::path(dir) / "com.backcountry.offroad.xml";
    std::string doc = ReadFile(stored);
    ASSERT_FALSE(doc.empty()) << "the first start stored the settings it used";
    Replace(doc, "<InformationDialogue>", "<InformationVersion>1<", "<InformationVersion>2<");
    Replace(doc, "<UpdateVersionDialogue>", "<LiveVersion Value=\"1.0\"", "<LiveVersion Value=\"1.1\"");
    Replace(doc, "<UpdateVersionDialogue>", "<SkipCount>2<", "<SkipCount>1<");
    // The unnamed stream closes at the end of this statement, so the whole document is written out
    // before the third launch starts.
    std::ofstream(stored, std::ios::trunc) << doc;

    // The two starts before skipped the update request already.
    NoticeLaunch third;
    third.ToMenuWithSettings();
    const int news = third.Look();
    third.Close("InformationDialogue/Card/OkButton");
    const int update = third.Look();
    const int updateText = third.Text("UpdateDialogue/Card/Text");
    third.Close("UpdateDialogue/Card/NotNowButton");
    const auto c = third.Run(dir);
    EXPECT_EQ(NoticeLaunch::At(c, news).information, 1u) << "a new version shows again";
    EXPECT_EQ(NoticeLaunch::At(c, news).update, 0u);
    EXPECT_EQ(NoticeLaunch::At(c, update).update, 1u);
    EXPECT_EQ(NoticeLaunch::At(c, update).privacy, 0u);
    EXPECT_EQ(c[updateText]["text"].String(), "A new version of backcountry is out, with new levels.");

    // With a skip count of 1 the request shows on the third start, is skipped on the fourth and
    // shows again on the fifth.
    NoticeLaunch fourth;
    fourth.ToMenuWithSettings();
    const int skipped = fourth.Look();
    const Notices d = NoticeLaunch::At(fourth.Run(dir), skipped);
    EXPECT_EQ(d.information + d.update, 0u) << "the update request skips one start after it showed";

    NoticeLaunch fifth;
    fifth.ToMenuWithSettings();
    const int asked = fifth.Look();
    EXPECT_EQ(NoticeLaunch::At(fifth.Run(dir), asked).update, 1u);
}

}  // namespace
}  // namespace bc::e2e
