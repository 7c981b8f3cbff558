// The dialogue queue on its own: turns in the fixed order, one at a time,
// requests whose asker went, holds, the ads' turn and the rating requests
// around a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/DialogueQueue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

// Empty because a hold only needs some component to belong to: whether it counts depends on the
// object that carries it being active.
struct Holder : Component {};

// Requests are only noted when made and come up on a later frame, so the tests ask, run a frame
// and then look at the names recorded in shown.
class DialogueQueueTest : public test::EngineTest {
protected:
    // Asks for a dialogue of `kind` named `name`, asked by `owner`.
    void Ask(DialogueKind kind, const std::string& name, GameObject& owner) {
        // The first callback builds the dialogue when its turn comes and records its name, the
        // second takes it down. The name is captured by copy because the callback runs after Ask
        // has returned.
        DialogueQueue::Request(
            kind, owner,
            [this, name]() -> GameObject* {
                shown.push_back(name);
                return &engine.activeScene().CreateObject(name);
            },
            [](GameObject& d) { GameObject::Destroy(d); });
    }
    void Frame() { engine.Frame(1.0f / 60); }
    // Closes what is on screen and lets the next come up.
    void CloseShown() {
        // Closing only frees the screen. The next dialogue comes up during the frame that follows.
        ASSERT_TRUE(DialogueQueue::CloseShown());
        Frame();
    }
    GameObject& Owner(const char* name = "Owner") { return engine.activeScene().CreateObject(name); }

    std::vector<std::string> shown;
};

TEST_F(DialogueQueueTest, WaitingDialoguesComeUpOneAtATimeInTheFixedOrder) {
    GameObject& owner = Owner();
    Ask(DialogueKind::Rating, "rating", owner);
    Ask(DialogueKind::DailyReward, "daily", owner);
    Ask(DialogueKind::Privacy, "privacy", owner);
    Ask(DialogueKind::Information, "information", owner);
    // Dropped because an Information request is already waiting; the full list checked at the end
    // has no trace of it.
    Ask(DialogueKind::Information, "information again", owner);  // one of a kind at a time
    Frame();
    for (const char* next : {"information", "privacy", "daily", "rating"}) {
        // The guard on the size keeps back() from being called on an empty vector when nothing
        // came up.
        ASSERT_EQ(shown.size() ? shown.back() : "", next);
        EXPECT_NE(DialogueQueue::Shown(), nullptr);
        CloseShown();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"information", "privacy", "daily", "rating"}));
    EXPECT_EQ(DialogueQueue::Shown(), nullptr);
    EXPECT_FALSE(DialogueQueue::CloseShown()) << "nothing on screen";
}

TEST_F(DialogueQueueTest, ARequestWhoseAskerWentIsDroppedAndAHoldKeepsEverythingBack) {
    GameObject& gone = Owner("Gone");
    GameObject& stays = Owner("Stays");
    GameObject& holder = Owner("Holder");
    DialogueQueue::Hold(holder.AddComponent<Holder>());
    Ask(DialogueKind::Information, "from gone", gone);
    Ask(DialogueKind::Exit, "exit", stays);
    // The asker goes while its request is still held back, so the request must be gone by the time
    // the hold ends.
    GameObject::Destroy(gone);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(shown.empty()) << "held";
    EXPECT_FALSE(DialogueQueue::AdMayShow([] {})) << "an ad waits too";
    // With the hold lifted, one frame is enough for "exit" to come up. "from gone" would have come
    // first had it survived, since Information leads the order.
    holder.SetActive(false);  // a hidden holder holds nothing
    Frame();
    EXPECT_EQ(shown, std::vector<std::string>{"exit"});
}

TEST_F(DialogueQueueTest, AnAdWaitsForTheDialogueOnScreenThenComesFirst) {
    GameObject& owner = Owner();
    EXPECT_TRUE(DialogueQueue::AdMayShow([] {})) << "a free screen takes it at once";
    Ask(DialogueKind::DailyReward, "daily", owner);
    Frame();
    int ads = 0;
    // The amounts 1 and 10 tell the outcomes apart: 1 would mean the first callback was kept, 11
    // both, and 10 only the latest.
    EXPECT_FALSE(DialogueQueue::AdMayShow([&ads] { ads += 1; }));
    EXPECT_FALSE(DialogueQueue::AdMayShow([&ads] { ads += 10; })) << "the latest moment replaces the first";
    Ask(DialogueKind::Rating, "rating", owner);
    Frame();
    EXPECT_EQ(ads, 0);
    CloseShown();
    // The waiting callback runs once the daily dialogue is closed. It puts nothing on screen, so
    // the rating can follow within the same frame.
    EXPECT_EQ(ads, 10) << "the ad's turn comes before the rating's";
    EXPECT_EQ(shown, (std::vector<std::string>{"daily", "rating"})) << "no ad came up: the rating follows at once";
}

TEST_F(DialogueQueueTest, ARatingRequestWaitsForTheLevelAndGoesWhenItIsNotFinished) {
    struct Case {
        LevelState end;
        bool shows;
    };
    // The rounds share one queue, so each starts by reporting Playing, which replaces the end
    // state left by the round before.
    for (const Case c : {Case{LevelState::Completed, true}, Case{LevelState::Failed, false},
                         Case{LevelState::Abandoned, false}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        shown.clear();
        GameObject& owner = Owner();
        DialogueQueue::ReportLevel(LevelState::Playing);
        Ask(DialogueKind::Rating, "rating", owner);
        Frame();
        EXPECT_TRUE(shown.empty()) << "not while the level is played";
        DialogueQueue::ReportLevel(c.end);
        Frame();
        EXPECT_EQ(!shown.empty(), c.shows);
        // After a completed level this waits behind the rating still on screen, so the count stays
        // at 1 until that closes. After a failed or abandoned one it is not shown at all.
        Ask(DialogueKind::RateUs, "rate us", owner);  // the menu after the level
        Frame();
        EXPECT_EQ(shown.size(), c.shows ? 1u : 0u);
        if (c.shows) {
            CloseShown();
            EXPECT_EQ(shown.size(), 2u);
            CloseShown();
        }
        // Completed outlasts this report, so a further rating still shows as the third dialogue.
        // In the other rounds the count stays at 0.
        DialogueQueue::ReportLevel(LevelState::Abandoned);  // leaving a finished level changes nothing
        Ask(DialogueKind::Rating, "rating", owner);
        Frame();
        EXPECT_EQ(shown.size(), c.shows ? 3u : 0u);
        // Leaves the screen free, or the next round's rating would have to wait behind this one.
        if (c.shows) CloseShown();
    }
}

}  // namespace
}  // namespace bc
