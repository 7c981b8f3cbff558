// The daily rewards as a player meets them over several launches of the
// real game: the date the game reads is moved with --clock-offset and the
// "clock" command, and the progress carries over in one data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/LaunchScript.h"
#include "e2e/RunGame.h"
#include "platform/core/ContentFolder.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// Drives the real game through launches whose clock is moved, and checks when a daily reward is
// due, what it pays and what is stored. A launch object first queues commands, each call returning
// the index of its future answer; Run then plays them and gives back the answers, so results can
// be looked at only after Run. Launches that share a data folder see each other's saved progress,
// which is how one claims and a later one waits. Day numbers in the cells count from 1, the stored
// index from 0.
constexpr int kDay = 24 * 3600;
const std::string kDialogue = "DailyRewardDialogue";

class Launch : public LaunchScript {
public:
    // The answer lists the objects found, so Count gives 0 when no dialogue is open and 1 when one
    // is.
    int Dialogues() { return Find("DailyRewardDialogueHandler"); }
    int ToMenu() { return Advance(1.6); }
    int Claim() { return Click(kDialogue + "/Claim/ClaimButton"); }
    // The cell of day `n` (1-based).
    static std::string Cell(int n) { return kDialogue + "/Strip/Row/RewardCell" + std::to_string(n); }
};

bool Shown(const Json& activeAnswer) { return activeAnswer["active"].Bool(); }

// Taps every day cell and keeps where each one's centre lies on the screen.
std::vector<int> TapCells(Launch& l) {
    // The indices lead to the x position in each tap's answer, which lets the layout be checked
    // after the run.
    std::vector<int> taps;
    for (int d = 1; d <= 7; ++d) taps.push_back(l.Tap(Launch::Cell(d)));
    return taps;
}

// The whole week is on the 1280-pixel-wide screen, whichever day is due.
void ExpectWholeWeekOnScreen(const std::vector<Json>& a, const std::vector<int>& taps) {
    // A cell is taken to reach 75 pixels to each side of its centre, so a centre at x = 75 or x =
    // 1205 still passes.
    constexpr double kHalfCell = 75;
    for (std::size_t d = 0; d < taps.size(); ++d) {
        const double x = a[static_cast<std::size_t>(taps[d])]["x"].Number();
        EXPECT_GE(x - kHalfCell, 0) << "day " << d + 1;
        EXPECT_LE(x + kHalfCell, 1280) << "day " << d + 1;
    }
}
std::size_t Count(const Json& findAnswer) { return findAnswer["objects"].size(); }

// The seconds a countdown "H:MM:SS" shows; -1 for text of another form.
long long SecondsShown(const std::string& text) {
    long long h = 0;
    int m = 0, s = 0;
    // The extra character catches trailing text: "23:58:20" fills three fields and gives 86300,
    // while "23:58:20x" fills four and gives -1.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%lld:%d:%d%c", &h, &m, &s, &tail) != 3) return -1;
    return h * 3600 + m * 60 + s;
}

TEST(DailyRewardsTest, TheFirstLaunchOffersDayOneAndAClaimPaysItOnceThenCountsDown) {
    const std::string dir = WithNoticesSeen(FreshDataDir("daily-first"));
    Launch l;
    l.ToMenu();
    const int claim = l.Active(kDialogue + "/Claim");
    const int noClaim = l.Active(kDialogue + "/NoClaim");
    const int today = l.Text(Launch::Cell(1) + "/Heading");
    const int day2 = l.Text(Launch::Cell(2) + "/Heading");
    const int mark = l.Active(Launch::Cell(1) + "/Claimed");
    const int next = l.Pref("NextDailyRewardToShowIndex");
    const std::vector<int> cells = TapCells(l);
    const int pay = l.Claim();
    l.Advance(0.1);
    const int coins = l.Pref("TotalCoins");
    const int stored = l.Pref("LastSavedTime");
    const int gone = l.Dialogues();
    l.Advance(2.5);  // the coin burst plays out
    l.Add(R"({"op":"clock","advance_seconds":100})");
    l.Click("DailyRewardButton");
    l.Advance(1.0);
    const int waiting = l.Active(kDialogue + "/NoClaim");
    const int countdown = l.Text(kDialogue + "/NoClaim/TimeDisplay");
    const int claimedMark = l.Active(Launch::Cell(1) + "/Claimed");
    const int coinsAfter = l.Pref("TotalCoins");
    const auto a = l.Run(dir);

    EXPECT_TRUE(Shown(a[claim]));
    EXPECT_FALSE(Shown(a[noClaim]));
    EXPECT_EQ(a[today]["text"].String(), "Today");
    EXPECT_EQ(a[day2]["text"].String(), "Day 2");
    EXPECT_FALSE(Shown(a[mark])) << "nothing is claimed on a first run";
    ExpectWholeWeekOnScreen(a, cells);
    EXPECT_EQ(a[next]["value"].Int(-1), 0);
    EXPECT_TRUE(a[pay]["ok"].Bool());
    EXPECT_EQ(a[coins]["value"].Int(), 500);
    const std::string when = a[stored]["value"].String();
    // A fatal check, since the lines after it index into the text. The form is that of
    // 2020-01-01T00:00:00Z: 20 characters with T at position 10.
    ASSERT_EQ(when.size(), 20u) << when;
    EXPECT_EQ(when[10], 'T');
    EXPECT_EQ(when.back(), 'Z');
    EXPECT_EQ(Count(a[gone]), 0u) << "the claim closes the dialogue";
    EXPECT_TRUE(Shown(a[waiting]));
    const std::string shown = a[countdown]["text"].String();
    // A day less the 100 seconds is 23:58:20, so leaving out the seconds allows for up to 20 more
    // spent in play.
    EXPECT_EQ(shown.substr(0, 6), "23:58:") << shown;
    EXPECT_TRUE(Shown(a[claimedMark]));
    EXPECT_EQ(a[coinsAfter]["value"].Int(), 500) << "paid once";
}

// Claims day 1 in one launch, then opens the game again `offset` seconds later.
struct LaterLaunch {
    double offset;
    bool due;
};

class DailyRewardsLaterTest : public ::testing::TestWithParam<LaterLaunch> {};

TEST_P(DailyRewardsLaterTest, TheNextDayIsDueOnlyOnceTheIntervalHasPassed) {
    const std::string dir = WithNoticesSeen(FreshDataDir("daily-later"));
    Launch first;
    first.ToMenu();
    first.Claim();
    first.Advance(0.1);
    // The answers are dropped; what counts is the claim saved in the folder.
    first.Run(dir);

    Launch later;
    later.ToMenu();
    const int dialogue = later.Dialogues();
    const bool due = GetParam().due;
    // -1 marks a question that was not asked. The checks below branch on the same flag, so it is
    // not used as an index.
    const int heading = due ? later.Text(Launch::Cell(2) + "/Heading") : -1;
    const int mark = due ? later.Active(Launch::Cell(1) + "/Claimed") : -1;
    if (due) later.Claim();
    later.Advance(0.1);
    const int coins = later.Pref("TotalCoins");
    const int next = later.Pref("NextDailyRewardToShowIndex");
    const auto a = later.Run(dir, GetParam().offset);
    if (due) {
        EXPECT_EQ(Count(a[dialogue]), 1u);
        EXPECT_EQ(a[heading]["text"].String(), "Today");
        EXPECT_TRUE(Shown(a[mark]));
        EXPECT_EQ(a[coins]["value"].Int(), 1500) << "day 2 pays 1000 on top of day 1";
        EXPECT_EQ(a[next]["value"].Int(), 2);
    } else {
        EXPECT_EQ(Count(a[dialogue]), 0u) << "no dialogue when nothing is due";
        EXPECT_EQ(a[coins]["value"].Int(), 500);
        EXPECT_EQ(a[next]["value"].Int(), 1);
    }
}

// A minute on either side of the day leaves room for the real time that passes between the two
// launches. The negative offsets set the clock to before the claim, which must not make day 2 due.
INSTANTIATE_TEST_SUITE_P(Offsets, DailyRewardsLaterTest,
                         ::testing::Values(LaterLaunch{kDay + 60, true}, LaterLaunch{kDay - 60, false},
                                           LaterLaunch{3 * kDay, true}, LaterLaunch{-3600, false},
                                           LaterLaunch{-2 * kDay, false}));

// Day 1 claimed on a clock `claimAt` seconds off, then launches on clocks
// moved by each offset: a launch that finds nothing due shows the time left
// on the countdown, one that finds day 2 due claims it.
struct ClockStory {
    const char* name;
    double claimAt;
    struct Later {
        double offset;
        // Worked out as claimAt plus a day minus offset: claimed at 5 days, a launch at offset 0
        // waits 5 + 1 - 0 = 6 days, or 518400 seconds.
        long long secondsLeft;  // -1: day 2 is due
    };
    std::vector<Later> launches;
};

class DailyRewardsClockBackTest : public ::testing::TestWithParam<ClockStory> {};

TEST_P(DailyRewardsClockBackTest, SettingTheClockBackNeverShortensTheWait) {
    const ClockStory& story = GetParam();
    const std::string dir = WithNoticesSeen(FreshDataDir(std::string("daily-back-") + story.name));
    Launch first;
    first.ToMenu();
    first.Claim();
    first.Advance(0.1);
    // The claim is made on the moved clock, and the waits of the later launches in this folder are
    // counted from it.
    first.Run(dir, story.claimAt);

    // Starts at day 1's coins and is carried along, because the launches share one folder and
    // their coins add up.
    int paid = 500;
    for (const ClockStory::Later& later : story.launches) {
        const bool due = later.secondsLeft < 0;
        Launch l;
        l.ToMenu();
        const int dialogue = l.Dialogues();
        int countdown = -1;
        if (due) {
            l.Claim();
        } else {
            // With nothing due the dialogue does not open by itself, so the button opens it to
            // show the countdown.
            l.Click("DailyRewardButton");
            l.Advance(0.2);
            countdown = l.Text(kDialogue + "/NoClaim/TimeDisplay");
        }
        l.Advance(0.1);
        const int coins = l.Pref("TotalCoins");
        const auto a = l.Run(dir, later.offset);
        // Each story has one due launch, its last, so this is day 2's 1000; another due launch in
        // a story would need the amount of its own day.
        if (due) paid += 1000;
        EXPECT_EQ(Count(a[dialogue]), due ? 1u : 0u) << "at " << later.offset;
        EXPECT_EQ(a[coins]["value"].Int(), paid) << "at " << later.offset;
        if (!due) {
            const std::string left = a[countdown]["text"].String();
            // The countdown keeps moving during the run, so 30 seconds either way are allowed.
            EXPECT_NEAR(SecondsShown(left), later.secondsLeft, 30) << left << " at " << later.offset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, DailyRewardsClockBackTest,
    ::testing::Values(
        // Back a day for one launch, then right again: the wait still counts from the claim.
        ClockStory{"BackADayThenRestored", 0, {{-kDay, 2 * kDay}, {0, kDay}, {kDay + 60, -1}}},
        // Claimed on a clock five days ahead: due a day after that claim, not a day after now.
        ClockStory{"ClaimedOnAClockAhead", 5 * kDay, {{0, 6 * kDay}, {kDay + 60, 5 * kDay - 60}, {6 * kDay + 60, -1}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DailyRewardsTest, MovingTheClockWhileTheGameRunsMakesTheNextDayClaimableInTheDialogue) {
    const std::string dir = WithNoticesSeen(FreshDataDir("daily-clock-op"));
    Launch l;
    l.ToMenu();
    l.Claim();
    l.Advance(2.5);
    // 86460 seconds are a day and one minute, enough to make day 2 due within the same launch.
    const int moved = l.Add(R"({"op":"clock","advance_seconds":86460})");
    l.Click("DailyRewardButton");
    l.Advance(0.2);
    const int claim = l.Active(kDialogue + "/Claim");
    const int heading = l.Text(Launch::Cell(2) + "/Heading");
    l.Claim();
    l.Advance(0.1);
    const int coins = l.Pref("TotalCoins");
    const auto a = l.Run(dir);
    EXPECT_TRUE(a[moved].Has("now"));
    EXPECT_TRUE(Shown(a[claim]));
    EXPECT_EQ(a[heading]["text"].String(), "Today");
    EXPECT_EQ(a[coins]["value"].Int(), 1500);
}

TEST(DailyRewardsTest, AfterTheLastDayTheCycleStartsAgainAtDayOne) {
    const std::string dir = WithNoticesSeen(FreshDataDir("daily-wrap"));
    Launch setUp;
    setUp.Advance(0.1);
    // Index 6 is the seventh and last day, and a claim time years back makes it due at once.
    setUp.SetInt("NextDailyRewardToShowIndex", 6);
    setUp.SetString("LastSavedTime", "2020-01-01T00:00:00Z");
    setUp.Advance(0.1);
    setUp.Run(dir);

    Launch l;
    l.ToMenu();
    const int today = l.Text(Launch::Cell(7) + "/Heading");
    const int sixth = l.Active(Launch::Cell(6) + "/Claimed");
    const std::vector<int> cells = TapCells(l);
    l.Claim();
    l.Advance(2.5);
    const int coins = l.Pref("TotalCoins");
    const int next = l.Pref("NextDailyRewardToShowIndex");
    l.Click("DailyRewardButton");
    l.Advance(0.5);
    std::vector<int> marks;
    for (int d = 1; d <= 7; ++d) marks.push_back(l.Active(Launch::Cell(d) + "/Claimed"));
    const auto a = l.Run(dir);
    EXPECT_EQ(a[today]["text"].String(), "Today");
    EXPECT_TRUE(Shown(a[sixth]));
    ExpectWholeWeekOnScreen(a, cells);
    // No other day was claimed in this folder, so 5000 is day 7's reward alone; the index then
    // goes from 6 back to 0.
    EXPECT_EQ(a[coins]["value"].Int(), 5000);
    EXPECT_EQ(a[next]["value"].Int(), 0);
    for (int m : marks) EXPECT_FALSE(Shown(a[m])) << "a new cycle shows no day claimed";
}

// Gameplay settings whose reward interval cannot be used: the rewards wait
// the usual day, and the rest of the file (daily rewards on) still holds.
class DailyRewardsIntervalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DailyRewardsIntervalTest, AnUnusableIntervalWaitsADayAndKeepsTheSettings) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(FreshDataDir(std::string("daily-interval-content-") + GetParam()));
    fs::remove_all(content);
    fs::copy(ContentFolder::Path(), content, fs::copy_options::recursive);
    // The parameter is pasted in without quotes, so it must read as a JSON number. The file stays
    // well formed, and the interval is the one value in it that cannot be used.
    std::ofstream(content / "settings" / "GameplaySettings.json", std::ios::trunc)
        << R"({"TotalLevels": 12, "DailyRewards": true, "HoursToCheckBeforeNextReward": )" << GetParam() << "}";

    Launch l;
    l.extraArgs = {"--content-dir", content.string()};
    l.ToMenu();
    const int claim = l.Active(kDialogue + "/Claim");
    l.Claim();
    l.Advance(2.5);
    l.Click("DailyRewardButton");
    l.Advance(0.5);
    const int countdown = l.Text(kDialogue + "/NoClaim/TimeDisplay");
    const int refused = l.Log("Gameplay settings");
    const int warned = l.Log("waiting 24 hours");
    const auto a = l.Run(WithNoticesSeen(FreshDataDir(std::string("daily-interval-") + GetParam())));
    EXPECT_TRUE(Shown(a[claim])) << "daily rewards stay on";
    EXPECT_NEAR(SecondsShown(a[countdown]["text"].String()), kDay, 30) << a[countdown]["text"].String();
    EXPECT_EQ(a[refused]["count"].Int(), 0) << "the file is kept";
    EXPECT_GE(a[warned]["count"].Int(), 1);
    fs::remove_all(content);
}

// "-5" cannot be part of a test name, hence the words. A third interval would be called Negative
// as well and clash with this one.
INSTANTIATE_TEST_SUITE_P(Intervals, DailyRewardsIntervalTest, ::testing::Values("0", "-5"),
                         [](const auto& testCase) { return std::string(testCase.param) == "0" ? "Zero" : "Negative"; });

// Stored values the game did not write, or a player edited.
struct BadStore {
    const char* name;
    int nextIndex;
    const char* lastSaved;  // null: day 1 was claimed a moment before
    int paid;  // coins after claiming
    int nextAfter;
    const char* logged;
};

class DailyRewardsBadStoreTest : public ::testing::TestWithParam<BadStore> {};

TEST_P(DailyRewardsBadStoreTest, IsReadSafelyAndPaysOneDay) {
    const BadStore& c = GetParam();
    const std::string dir = WithNoticesSeen(FreshDataDir(std::string("daily-bad-") + c.name));
    Launch setUp;
    // With no time given, the game itself stamps a claim made just now. Otherwise the text is
    // stored as it stands and nothing is claimed, so the coins start at 0.
    if (c.lastSaved) {
        setUp.Advance(0.1);
        setUp.SetString("LastSavedTime", c.lastSaved);
    } else {
        setUp.ToMenu();
        setUp.Claim();
    }
    // Written after the claim, which stores an index of its own (1 after day 1) and would
    // overwrite this one.
    setUp.SetInt("NextDailyRewardToShowIndex", c.nextIndex);
    setUp.Advance(0.1);
    setUp.Run(dir);

    Launch l;
    l.ToMenu();
    const int claim = l.Active(kDialogue + "/Claim");
    l.Claim();
    l.Advance(0.1);
    const int coins = l.Pref("TotalCoins");
    const int next = l.Pref("NextDailyRewardToShowIndex");
    const int logged = l.Log(c.logged);
    const auto a = l.Run(dir);
    EXPECT_TRUE(Shown(a[claim]));
    // Coins from the setup launch count as well: after a claimed day 1 and an index outside the
    // week, day 1 is paid again, so 500 + 500 = 1000 and the next index is 1.
    EXPECT_EQ(a[coins]["value"].Int(), c.paid);
    EXPECT_EQ(a[next]["value"].Int(), c.nextAfter);
    EXPECT_GE(a[logged]["count"].Int(), 1) << c.logged;
}

// An index outside 0 to 6 falls back to day 1. The unreadable time and the older local form leave
// the index in force, so index 1 pays 1000 and index 3 pays 2000.
INSTANTIATE_TEST_SUITE_P(
    Stores, DailyRewardsBadStoreTest,
    ::testing::Values(BadStore{"unreadable-time", 1, "not a date", 1000, 2, "could not be read"},
                      BadStore{"index-past-cycle", 99, "2020-01-01T00:00:00Z", 500, 1, "outside the 7 days"},
                      BadStore{"negative-index", -4, "2020-01-01T00:00:00Z", 500, 1, "outside the 7 days"},
                      BadStore{"no-day", -1, "2020-01-01T00:00:00Z", 500, 1, "outside the 7 days"},
                      // A day outside the week is due at once, however recent the last claim.
                      BadStore{"no-day-after-a-claim", -1, nullptr, 1000, 1, "outside the 7 days"},
                      BadStore{"index-past-cycle-after-a-claim", 7, nullptr, 1000, 1, "outside the 7 days"},
                      BadStore{"older-local-form", 3, "1/2/2020 3:04:05 PM", 2000, 4, "Show DailyReward Dialogue 3"}),
    [](const auto& testCase) {
        // Hyphens are not allowed in test names, so "no-day" becomes "no_day".
        std::string n = testCase.param.name;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

}  // namespace
}  // namespace bc::e2e
