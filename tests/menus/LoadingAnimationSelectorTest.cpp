/*
 * Checks that one tagged child at a time is visible, and that finalizing deletes the rest and
 * stops the per-frame error. The fixture builds three tagged icons and an untagged caption under
 * the selector's object. No frame runs during set-up, so each test chooses its index first and
 * then steps the engine.
 */
#include <gtest/gtest.h>

#include "menus/LoadingAnimationSelector.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

constexpr const char* kUnfinished = "Havent Finalized Loading Screen Animation Yet !!";

class LoadingAnimationSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        GameObject& holder = engine.activeScene().CreateObject("Animations");
        // Creation order is the index order: index 1 means Truck.
        for (const char* name : {"Spinner", "Truck", "Wheel"}) {
            GameObject& o = holder.CreateChild(name);
            o.SetTag("AnimatedIcon");
            icons.push_back(&o);
        }
        holder.CreateChild("Caption");  // not a candidate: untagged
        selector = &holder.AddComponent<LoadingAnimationSelector>();
    }
    // A destroyed icon reads as false, just like a hidden one, so the finalize test also checks
    // the references themselves.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const Ref<GameObject>& o : icons) out.push_back(o && o->activeSelf());
        return out;
    }

    Engine engine;
    std::vector<Ref<GameObject>> icons;
    LoadingAnimationSelector* selector = nullptr;
};

TEST_F(LoadingAnimationSelectorTest, ShowsOnlyTheChosenAnimationAndNagsUntilFinalized) {
    selector->LoadedAnimationIndex = 1;
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selector->GetLength(), 3);
    EXPECT_EQ(selector->names, (std::vector<std::string>{"Spinner", "Truck", "Wheel"}));
    EXPECT_EQ(Log::CountContaining(kUnfinished), 2u) << "once a frame";

    selector->Finalize();
    engine.Frame(1.0f / 60);  // the others go at the end of this frame
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(icons[0]);
    EXPECT_FALSE(icons[2]);
    ASSERT_TRUE(icons[1]);
    EXPECT_TRUE(icons[1]->activeSelf()) << "the one left keeps showing: the screen does not go blank";
    EXPECT_EQ(selector->GetLength(), 1);
    // The chosen icon was index 1 of three. With the others gone it is the only entry, so the
    // index has to move to 0.
    EXPECT_EQ(selector->LoadedAnimationIndex, 0);
    const std::size_t nags = Log::CountContaining(kUnfinished);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Log::CountContaining(kUnfinished), nags) << "finished: no more errors";
}

TEST_F(LoadingAnimationSelectorTest, AnIndexPastTheAnimationsShowsTheLastOneWithOneWarning) {
    selector->LoadedAnimationIndex = 7;
    // Index 7 falls back to the last icon, index 2. Three frames with one warning show that it is
    // not repeated each frame.
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Log::CountContaining("Loading animation 7 does not exist"), 1u);
}

}  // namespace
}  // namespace bc
