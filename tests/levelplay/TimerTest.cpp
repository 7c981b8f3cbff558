/*
 * Checks a countdown that holds its time in ticks, sixty to the second, and lowers it seven at a
 * time. The format table needs just a bare Timer, while the other tests run the whole level scene,
 * where the controller starts the countdown. A step and the text on screen are separate: the step
 * changes CurrentTime and a later frame formats it, so several tests run one more frame before
 * they read the text or the warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

namespace bc::testing_levelplay {
namespace {

struct FormatCase {
    const char* name;
    float ticks;
    bool checkpointFormat;
    const char* text;
};

class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    Engine engine;
};

// 3725 ticks are 62 seconds and 5 sixtieths, so the checkpoint format reads 01:02:05 and the
// countdown format drops the last part.
TEST_P(TimerFormatTest, ReadsTicksAsMinutesSecondsAndSixtieths) {
    Log::SetEcho(false);
    Timer& t = engine.activeScene().CreateObject("Countdown").AddComponent<Timer>();
    t.isCheckPointFormat = GetParam().checkpointFormat;
    t.CurrentTime = GetParam().ticks;
    EXPECT_EQ(t.GetTImeValueFormated(), GetParam().text);
}

// Parts of a second are cut off and not rounded: 10744 ticks are just over 179 seconds and read
// 02:59. In the last case 90125 ticks are 25 minutes and 2 seconds, and 25 wraps to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerFormatTest,
    ::testing::Values(FormatCase{"ThreeMinutes", 10800, false, "03:00"},
                      FormatCase{"JustUnderThreeMinutes", 10744, false, "02:59"},
                      FormatCase{"CheckpointShowsSixtieths", 3725, true, "01:02:05"},
                      FormatCase{"CountdownHidesSixtieths", 3725, false, "01:02"},
                      FormatCase{"JustUnderASecond", 59, false, "00:00"}, FormatCase{"OneSecond", 60, false, "00:01"},
                      FormatCase{"Zero", 0, false, "00:00"}, FormatCase{"NegativeReadsZero", -1, false, "00:00"},
                      FormatCase{"NegativeCheckpointReadsZero", -6, true, "00:00:00"},
                      // The minutes wrap at 24, as the hours of a day would.
                      FormatCase{"MinutesWrapAt24", 86400, false, "00:00"},
                      FormatCase{"PastTheWrap", 90000 + 125, false, "01:02"}),
    [](const ::testing::TestParamInfo<FormatCase>& shown) { return std::string(shown.param.name); });

class TimerTest : public LevelFixture {
protected:
    int warningShows = 0;
    // Runs frames until `done`, counting how often the warning switched on.
    template <class F>
    int RunUntil(F done, int limit = 20000) {
        // Taken from the present state, so a warning that is already up when the run begins is not
        // counted as a new one.
        bool wasShown = hurry->activeSelf();
        for (int i = 0; i < limit; ++i) {
            // Tested before the frame, so the result is the number of frames actually run, and
            // zero if the condition already holds. Reaching the limit records a failure but lets
            // the test go on.
            if (done()) return i;
            engine.Frame(kFrame);
            if (hurry->activeSelf() && !wasShown) ++warningShows;
            wasShown = hurry->activeSelf();
        }
        ADD_FAILURE() << "condition not reached";
        return limit;
    }
};

TEST_F(TimerTest, StepsSixtyTicksASecondAndShowsTheTimeLeft) {
    Build(10800);
    Run(1);
    EXPECT_EQ(timerText->text, "03:00");
    Run(59);  // one second of game time since the start: 8 steps of 7 ticks
    // 8 * 7 = 56 ticks are gone and not 60, because the ninth step is not due until 63 ticks have
    // passed.
    EXPECT_FLOAT_EQ(timer->CurrentTime, 10744.0f);
    Run(1);
    EXPECT_EQ(timerText->text, "02:59");
    EXPECT_EQ(timer->formatedTime, "02:59");
    EXPECT_FLOAT_EQ(timer->CurrentTimeSeconds, 10744.0f / 60.0f);
    EXPECT_FLOAT_EQ(gp->TimeSlider->value, 10744.0f);
}

TEST_F(TimerTest, ShortLevelNeverShowsTheWarning) {
    // From 700 the first step leads to 693, so this countdown skips 699, the value at which the
    // long level shows its warning.
    Build(700);
    RunUntil([&] { return Log::CountContaining("Time's Up") > 0; });
    EXPECT_EQ(warningShows, 0);
}

TEST_F(TimerTest, WarningShowsAtSixNinetyNineAndHidesFiveSecondsLater) {
    Build(10800);
    Run(1);
    RunUntil([&] { return timer->CurrentTime <= 700; });
    EXPECT_FLOAT_EQ(timer->CurrentTime, 699.0f);  // the step from 706
    EXPECT_FALSE(hurry->activeSelf());  // not yet formatted
    Run(1);
    EXPECT_TRUE(hurry->activeSelf());
    // Five seconds at 60 frames each are 300; the margin of two covers where in a frame the show
    // and the hide fall.
    const int shownFor = RunUntil([&] { return !hurry->activeSelf(); });
    EXPECT_NEAR(shownFor, 300, 2);
    // Zero because the warning came on in the single frame above, outside RunUntil. A count here
    // would mean that it went off and on again.
    EXPECT_EQ(warningShows, 0);  // it did not come back
}

TEST_F(TimerTest, TimeRunsOutOnceAtOrJustBelowZero) {
    Build(10800);
    Run(1);
    RunUntil([&] { return Log::CountContaining("Time's Up . . . . .. . . . .  .") > 0; });
    EXPECT_EQ(warningShows, 1);
    // 10800 is 1542 steps of 7 and 6 over, so the count goes from 6 to -1 and does not land on
    // zero.
    EXPECT_FLOAT_EQ(timer->CurrentTime, -1.0f);
    // Running out cancels the repeated step but leaves this flag set; only the cancelled call
    // shows that the countdown is at rest.
    EXPECT_TRUE(timer->isRunning);
    EXPECT_FALSE(timer->IsInvoking("TimerTickMS"));
    Run(1);
    EXPECT_EQ(timerText->text, "00:00");
    EXPECT_TRUE(screen("GameFailScreen")->activeSelf());
    RunGameSeconds(2);
    EXPECT_EQ(Log::CountContaining("Time's Up"), 1u);
    EXPECT_FLOAT_EQ(timer->CurrentTime, -1.0f);
}

TEST_F(TimerTest, StopOnIdleDoesNothingAndStartOnRunningRestarts) {
    Build(10800);
    Run(1);
    timer->StopTimer();
    EXPECT_FALSE(timer->isRunning);
    timer->StopTimer();
    EXPECT_FALSE(timer->isRunning);
    const float stoppedAt = timer->CurrentTime;
    Run(60);
    // A second would have cost 56 ticks if a step were still scheduled.
    EXPECT_FLOAT_EQ(timer->CurrentTime, stoppedAt);

    timer->StartTimer(600);
    Run(30);
    timer->StartTimer(1200);  // restarts: one step sequence, from the new time
    // The new time is on screen as soon as StartTimer returns, with no frame in between: 1200 / 60
    // = 20 seconds.
    EXPECT_EQ(timerText->text, "00:20");
    Run(60);
    // If the first sequence were still running beside the second, more than 56 ticks would be
    // missing.
    EXPECT_FLOAT_EQ(timer->CurrentTime, 1200.0f - 8 * 7.0f);
}

}  // namespace
}  // namespace bc::testing_levelplay
