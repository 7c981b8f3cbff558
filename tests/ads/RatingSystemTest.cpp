// The rating request's rules over several launches: each launch is a fresh
// engine on one preference store, with the date the game reads moved
// between them, and the real rating dialogue copied in when one is due.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/RatingDialogueHandler.h"
#include "ads/RatingEvents.h"
#include "ads/RatingSystem.h"
#include "platform/adsdk/LinkOpener.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/FrameworkDialogues.h"
#include "support/EngineTest.h"

namespace bc::test {
namespace {

constexpr double kHour = 3600;

// The store outlives every engine, so the preferences carry from one launch to the next while the
// scene's objects start afresh. Tests move the clock with WallClock::Advance, call Launch and read
// either the dialogue on screen or the stored counters.
class RatingSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineStatics();
        PlayerPrefs::Bind(store_.get());
        WallClock::SetOffset(0);
        LinkOpener::SetRecordOnly(true);
        LinkOpener::ClearOpened();
    }
    void TearDown() override {
        // The engine goes first, while the store is still bound, so anything that runs as its
        // scene is destroyed still finds preferences.
        engine_.reset();
        WallClock::SetOffset(0);
        PlayerPrefs::Bind(nullptr);
        LinkOpener::ClearOpened();
        ResetEngineStatics();
    }

    // One start of the game: a new process (engine) whose scene carries a
    // rating system; returns the dialogue's type, None when none showed.
    RatingDialogueType Launch(ConditionType combine = ConditionType::OR) {
        // The old engine must be gone before the new one is built; assigning from make_unique
        // alone would construct the second while the first still lives.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        RatingSystem& rating = engine_->activeScene().CreateObject("RatingSystem").AddComponent<RatingSystem>();
        rating.LaunchConditionType = combine;
        rating.RatingEvents = {{"GameComplete", 3}, {"GameFail", 2}};
        rating.RatingDialogueTemplate = scenes::RatingDialogue();
        engine_->Frame(1.0f / 60);
        return Shown();
    }
    RatingDialogueHandler* Dialogue() const {
        return engine_ ? engine_->activeScene().FindObjectOfType<RatingDialogueHandler>() : nullptr;
    }
    RatingDialogueType Shown() const {
        const RatingDialogueHandler* d = Dialogue();
        return d ? d->Type : RatingDialogueType::None;
    }
    // Presses a button of the dialogue on screen and lets it close.
    void Press(void (RatingDialogueHandler::*button)()) {
        RatingDialogueHandler* d = Dialogue();
        ASSERT_NE(d, nullptr);
        (d->*button)();
        engine_->Frame(1.0f / 60);
        ASSERT_EQ(Dialogue(), nullptr);
    }
    static int Int(const char* key) { return PlayerPrefs::GetInt(key); }
    // Whether the time stored under `key` is now, give or take the seconds a test takes.
    static bool StoredNow(const char* key) {
        const auto stored = WallClock::Parse(PlayerPrefs::GetString(key));
        return stored && std::llabs(WallClock::Now() - *stored) <= 2;
    }

    std::unique_ptr<PreferenceStore> store_ = PreferenceStore::InMemory();
    std::unique_ptr<Engine> engine_;
};

TEST_F(RatingSystemTest, TheSixthLaunchAsksThenAfterRemindLaterTwelveMoreAreNeeded) {
    // Five launches five minutes apart take 25 minutes, short of the two hours that are still too
    // soon for the time rule in the next test, so only the launch count can ask.
    for (int launch = 1; launch <= 5; ++launch) {
        EXPECT_EQ(Launch(), RatingDialogueType::None) << "launch " << launch;
        WallClock::Advance(300);
    }
    EXPECT_EQ(Launch(), RatingDialogueType::LaunchCountBased);
    EXPECT_EQ(Int("LaunchedCount"), 0);
    EXPECT_EQ(Log::CountContaining("Launch Conditions passed"), 1u);
    Press(&RatingDialogueHandler::RemindMeLatterButtonPressed);
    EXPECT_EQ(Int("LaunchCountRemindMeLatterStarted"), 1);
    EXPECT_EQ(Int("DayBasedRatingRemindMeLatterStarted"), 0) << "only the rule that asked is reminded";
    // The counter goes from 1 to 11 without asking and the launch after the loop makes it 12. The
    // whole test spans 85 minutes, so the time rule stays out here too.
    for (int launch = 1; launch <= 11; ++launch) {
        WallClock::Advance(300);
        EXPECT_EQ(Launch(), RatingDialogueType::None) << "launch " << launch << " after the reminder";
    }
    WallClock::Advance(300);
    EXPECT_EQ(Launch(), RatingDialogueType::LaunchCountBased);
    Press(&RatingDialogueHandler::NotNowButtonPressed);
    EXPECT_EQ(Int("LaunchCountRemindMeLatterStarted"), 0) << "not now goes back to the first limit";
}

// There are five launches in the whole test, so the count never reaches the six that would ask,
// and each dialogue here comes from the time rule.
TEST_F(RatingSystemTest, FiveHoursAfterTheReferenceAsksByTimeAndMovesTheReferenceToNow) {
    Launch();  // the first launch sets the reference
    WallClock::Advance(2 * kHour);
    EXPECT_EQ(Launch(), RatingDialogueType::None);
    WallClock::Advance(3 * kHour);
    EXPECT_EQ(Launch(), RatingDialogueType::DayBased);
    EXPECT_EQ(Int("LaunchedCount"), 3) << "the launch counter is left alone";
    EXPECT_TRUE(StoredNow("DayBasedRatingTimeStart"));
    EXPECT_TRUE(StoredNow("LastLaunchTime"));
    Press(&RatingDialogueHandler::RemindMeLatterButtonPressed);
    EXPECT_EQ(Int("DayBasedRatingRemindMeLatterStarted"), 1);
    WallClock::Advance(5 * kHour);
    EXPECT_EQ(Launch(), RatingDialogueType::None) << "the reminder waits 6 hours";
    // The launch an hour earlier did not move the reference, so this one finds 5 + 1 = 6 hours
    // since the dialogue was shown.
    WallClock::Advance(1 * kHour);
    EXPECT_EQ(Launch(), RatingDialogueType::DayBased);
}

TEST_F(RatingSystemTest, WithAndTenLaunchesInTwoHoursShowNothingAndResetNothing) {
    const std::string start = WallClock::Format(WallClock::Now() - static_cast<std::int64_t>(2 * kHour));
    PlayerPrefs::SetString("LastLaunchTime", start);
    PlayerPrefs::SetString("DayBasedRatingTimeStart", start);
    // This launch makes 10, past the six needed, so with AND only the time rule holds the dialogue
    // back.
    PlayerPrefs::SetInt("LaunchedCount", 9);
    EXPECT_EQ(Launch(ConditionType::AND), RatingDialogueType::None);
    EXPECT_EQ(Int("LaunchedCount"), 10);
    // A launch that shows nothing must leave the reference as it was, or the time rule would start
    // over at every start of the game.
    EXPECT_EQ(PlayerPrefs::GetString("DayBasedRatingTimeStart"), start);
    WallClock::Advance(2 * kHour);
    EXPECT_EQ(Launch(ConditionType::AND), RatingDialogueType::LaunchCountBased) << "both hold: the launch rule wins";
    EXPECT_EQ(Int("LaunchedCount"), 0);
    EXPECT_TRUE(StoredNow("DayBasedRatingTimeStart")) << "and the time rule is reset too";
}

// A stored reference the game cannot use counts as long ago.
TEST_F(RatingSystemTest, AnEmptyOrUnreadableReferenceCountsAsTheEarliestDate) {
    for (const char* stored : {"", "yesterday", "2026-13-45T99:00:00Z"}) {
        PlayerPrefs::SetString("LastLaunchTime", WallClock::Format(WallClock::Now()));
        PlayerPrefs::SetString("DayBasedRatingTimeStart", stored);
        // With a fresh last launch and a counter that only reaches 1, the bad reference is the one
        // thing left that can make the system ask.
        PlayerPrefs::SetInt("LaunchedCount", 0);
        EXPECT_EQ(Launch(), RatingDialogueType::DayBased) << '"' << stored << '"';
        // A million hours is about 114 years, so falling back to 1970, roughly half a million
        // hours ago, would not pass.
        EXPECT_GT(RatingSystem::Instance->HoursSinceDayBasedRatingStarted, 1e6f) << '"' << stored << '"';
        EXPECT_TRUE(StoredNow("DayBasedRatingTimeStart"));
    }
}

TEST_F(RatingSystemTest, EventsCountToTheirLimitAndStopAskingOnceRatedWhileLaunchesStillAsk) {
    Launch();
    // Good until the next Launch, which destroys the engine this object lives in.
    RatingSystem& rating = *RatingSystem::Instance;
    rating.EventDidOccur("GameStart");  // not listed: not counted
    EXPECT_FALSE(PlayerPrefs::HasKey("GameStart"));
    rating.EventDidOccur("GameComplete");
    rating.EventDidOccur("GameComplete");
    EXPECT_EQ(Int("GameComplete"), 2);
    EXPECT_EQ(Dialogue(), nullptr);
    rating.EventDidOccur("GameComplete");
    EXPECT_EQ(Int("GameComplete"), 0);
    engine_->Frame(1.0f / 60);  // its turn comes at the end of the frame
    EXPECT_EQ(Shown(), RatingDialogueType::EventBaseds);
    EXPECT_FLOAT_EQ(Time::timeScale(), RatingDialogueHandler::kShownTimeScale);
    Press(&RatingDialogueHandler::RateButtonPressed);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Int("RatingSystemDisabled"), 1);
    ASSERT_EQ(LinkOpener::Opened().size(), 1u) << "rate opens the store page";

    // Three more calls fill the counter again. It restarts and the log line is written a second
    // time, hence the 2 below, but the disabled flag keeps the dialogue away.
    for (int i = 0; i < 3; ++i) rating.EventDidOccur("GameComplete");
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(Int("GameComplete"), 0) << "the counter restarts at its limit all the same";
    EXPECT_EQ(Dialogue(), nullptr) << "no event asks once the player has rated";
    EXPECT_EQ(Log::CountContaining("Showing Event Based Rating Dialogue"), 2u);

    // The launch adds one to make six; RatingSystemDisabled is still 1 in the store and does not
    // stop this rule.
    PlayerPrefs::SetInt("LaunchedCount", 5);
    EXPECT_EQ(Launch(), RatingDialogueType::LaunchCountBased) << "the launch rule still asks";
}

struct ReminderCase {
    RatingDialogueType type;
    int launchReminder;
    int dayReminder;
};
class RatingReminderTest : public RatingSystemTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(RatingReminderTest, RemindLaterStartsTheReminderOfTheRuleThatAsked) {
    Launch();
    // A count of 4 tells the two outcomes apart: starting the launch reminder clears it, and
    // otherwise it stays 4.
    PlayerPrefs::SetInt("LaunchedCount", 4);
    RatingSystem::Instance->ShowRatingUnconditionaly();
    // The type is overwritten on the dialogue already up, so each rule's reminder is reached
    // without meeting that rule's conditions. No frame is needed first, unlike for an event.
    Dialogue()->Type = GetParam().type;
    Press(&RatingDialogueHandler::RemindMeLatterButtonPressed);
    EXPECT_EQ(Int("LaunchCountRemindMeLatterStarted"), GetParam().launchReminder);
    EXPECT_EQ(Int("DayBasedRatingRemindMeLatterStarted"), GetParam().dayReminder);
    EXPECT_EQ(Int("LaunchedCount"), GetParam().launchReminder == 1 ? 0 : 4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// An event has no reminder of its own and starts both.
INSTANTIATE_TEST_SUITE_P(Types, RatingReminderTest,
                         ::testing::Values(ReminderCase{RatingDialogueType::LaunchCountBased, 1, 0},
                                           ReminderCase{RatingDialogueType::DayBased, 0, 1},
                                           ReminderCase{RatingDialogueType::EventBaseds, 1, 1}));

TEST_F(RatingSystemTest, OnlyTheFirstRatingSystemLivesOnAndCountsItsLaunch) {
    SceneRegistry::Add("RatingAgain", [](Scene& s) { s.CreateObject("RatingSystem").AddComponent<RatingSystem>(); });
    // Launch is not used because the rating system has to start as a child here; the lambda builds
    // the engine and hands back the parent in one step.
    GameObject& holder = [&]() -> GameObject& {
        engine_ = std::make_unique<Engine>();
        return engine_->activeScene().CreateObject("Holder");
    }();
    RatingSystem& first = holder.CreateChild("RatingSystem").AddComponent<RatingSystem>();
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(RatingSystem::Instance.get(), &first);
    EXPECT_EQ(first.transform().parent(), nullptr) << "taken off its parent to outlive the scene";
    engine_->LoadScene("RatingAgain");
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(RatingSystem::Instance.get(), &first);
    EXPECT_EQ(Log::CountContaining("DestroyingRatingSystem"), 1u);
    // The survivor no longer belongs to the active scene, so this search finds neither it nor the
    // copy.
    EXPECT_EQ(engine_->activeScene().FindObjectOfType<RatingSystem>(), nullptr);
    EXPECT_EQ(Int("LaunchedCount"), 1) << "a later copy counts no launch";
}

TEST_F(RatingSystemTest, ADialogueRemovedWithItsSceneSetsTheGameBackToFullSpeed) {
    SceneRegistry::Add("AfterRating", [](Scene& s) { s.CreateObject("Somewhere"); });
    PlayerPrefs::SetInt("LaunchedCount", 5);
    ASSERT_EQ(Launch(), RatingDialogueType::LaunchCountBased);
    EXPECT_FLOAT_EQ(Time::timeScale(), RatingDialogueHandler::kShownTimeScale);
    // No button is pressed, so the time scale can only be restored by the dialogue's own removal.
    engine_->LoadScene("AfterRating");
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Log::CountContaining("Script was destroyed"), 1u);
    EXPECT_NE(RatingSystem::Instance.get(), nullptr) << "the rating system itself stays";
}

// A table file in a temporary folder.
class RatingEventsFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false), Log::Clear(); }
    void TearDown() override { Log::SetEcho(true); }
    std::vector<RateEvent> ReadText(const std::string& text) {
        const auto path = std::filesystem::temp_directory_path() / "bc-rating-events.json";
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Read opens the file.
        std::ofstream(path) << text;
        auto out = RatingEvents::Read(path.string());
        std::filesystem::remove(path);
        return out;
    }
};

TEST_F(RatingEventsFileTest, KeepsTheMomentsWithWholeLimitsInRangeAndSkipsTheRestWithALine) {
    // Two rows stay and six go: a name in the wrong case, the limits 0, 2.5 and 1001, a limit
    // given as a string, and one left out. 1000 is kept, so the top of the range is included.
    const auto events = ReadText(R"({"events":[
        {"RateEventName":"GameComplete","RateEventLimit":3},
        {"RateEventName":"gamecomplete","RateEventLimit":3},
        {"RateEventName":"GameFail","RateEventLimit":0},
        {"RateEventName":"GameFail","RateEventLimit":2.5},
        {"RateEventName":"GameFail","RateEventLimit":1001},
        {"RateEventName":"GameFail","RateEventLimit":"4"},
        {"RateEventName":"MainMenuExit"},
        {"RateEventName":"StartButtonPress","RateEventLimit":1000}]})");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].RateEventName, "GameComplete");
    EXPECT_EQ(events[0].RateEventLimit, 3);
    EXPECT_EQ(events[1].RateEventName, "StartButtonPress");
    EXPECT_EQ(events[1].RateEventLimit, 1000);
    EXPECT_EQ(Log::CountContaining("skipped"), 6u);
}

TEST_F(RatingEventsFileTest, AnUnreadableFileCountsNoEventAndSaysSo) {
    // One text is JSON broken off in the middle, the other is valid JSON with an array where an
    // object is expected; both give an empty list and one log line each.
    EXPECT_TRUE(ReadText("{\"events\": [").empty());
    EXPECT_TRUE(ReadText("[]").empty());
    EXPECT_EQ(Log::CountContaining("no event asks for a rating"), 2u);
    EXPECT_FALSE(RatingEvents::Read(RatingEvents::Path()).empty()) << "the game's own file reads";
}

}  // namespace
}  // namespace bc::test
