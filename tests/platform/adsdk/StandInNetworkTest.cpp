// A network's named placement (the rewarded video) beside its default unit:
// loaded on its own, shown with a callback that hears how the show ended,
// kept loaded as a video SDK keeps it, and the game's input held off while
// it is on screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/adsdk/StandInNetwork.h"
#include "platform/input/Input.h"

namespace bc {
namespace {

constexpr const char* kRewarded = "rewardedVideo";

// Returned by value after Initialize, so a test starts with a network that is ready to be asked
// but has loaded nothing yet.
StandInNetwork Video(NetworkBehaviour b) {
    StandInNetwork n("VideoNetwork");
    n.Configure(b, 11);
    n.Initialize("GAME-ID");
    return n;
}

// Time moves only through Tick, so the timings can be followed by hand: the load needs 1 s,
// closing is refused 0.5 s into the show and accepted at 1.5 s, and a show left alone for its 5 s
// ends as Finished.
TEST(StandInNetworkTest, ARewardedPlacementShowsApartFromTheDefaultUnitAndReportsHowItEnded) {
    StandInNetwork n = Video({.fillRate = 1, .loadSeconds = 1, .showSeconds = 5, .closableAfter = 1});
    std::vector<ShowResult> results;
    auto done = [&results](ShowResult r) { results.push_back(r); };
    n.Load(kRewarded);
    EXPECT_FALSE(n.IsLoaded(kRewarded));
    n.Tick(1.0f);
    ASSERT_TRUE(n.IsLoaded(kRewarded));
    EXPECT_FALSE(n.IsLoaded()) << "the default unit was never asked";
    // A refused Show must not keep or call the callback: the list compared further down holds a
    // single Skipped, from the real show.
    EXPECT_FALSE(n.Show("otherPlacement", done));

    ASSERT_TRUE(n.Show(kRewarded, done));
    EXPECT_TRUE(n.isShowing());
    EXPECT_TRUE(Input::blocked()) << "the video has the screen";
    n.Tick(0.5f);
    EXPECT_FALSE(n.Close()) << "no close button yet";
    n.Tick(1.0f);
    ASSERT_TRUE(n.Close());
    EXPECT_FALSE(Input::blocked());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped}) << "left early";

    // Showing uses the loaded video up. No second Load is called here, so the later true answer
    // can only come from the placement loading again by itself.
    EXPECT_FALSE(n.IsLoaded(kRewarded));
    n.Tick(1.0f);
    ASSERT_TRUE(n.IsLoaded(kRewarded)) << "the placement asked for the next video by itself";
    ASSERT_TRUE(n.Show(kRewarded, done));
    n.Tick(5.0f);
    EXPECT_FALSE(n.isShowing());
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
    EXPECT_FALSE(Input::blocked());
}

TEST(StandInNetworkTest, APlacementAsksAgainAfterAFailedAnswerTheDefaultUnitDoesNot) {
    int failures = 0;
    StandInNetwork spotty = Video({.fillRate = 0.3f, .loadSeconds = 1});
    spotty.failedToLoad.AddListener([&failures] { ++failures; });
    spotty.Load(kRewarded);
    spotty.Load();
    // The cap keeps the test from hanging if no answer ever fills; the check after the loop then
    // fails instead.
    int ticks = 0;
    while (!spotty.IsLoaded(kRewarded) && ticks < 60) {
        spotty.Tick(1.0f);
        ++ticks;
    }
    EXPECT_TRUE(spotty.IsLoaded(kRewarded)) << "some answer filled";
    EXPECT_FALSE(spotty.isLoading()) << "the default unit answered once and waits to be asked";
    // With a single answer the default unit can add one failure at most. If the placement's own
    // failed answers raised this event too, its retries could push the count higher.
    EXPECT_LE(failures, 1);

    StandInNetwork failing = Video({.loadSeconds = 1, .failing = true});
    failing.Load(kRewarded);
    for (int i = 0; i < 10; ++i) failing.Tick(1.0f);
    EXPECT_FALSE(failing.IsLoaded(kRewarded));
    // The callback fails the test if it runs at all, so a refused Show has to report through its
    // return value alone.
    EXPECT_FALSE(failing.Show(kRewarded, [](ShowResult) { ADD_FAILURE() << "nothing to show"; }));
    EXPECT_FALSE(Input::blocked());
}

}  // namespace
}  // namespace bc
