/*
 * Checks that a sound controller creates one audio source for each clip it was given, stopped and
 * not looping, and leaves the other source references empty. The clips have to be set before the
 * first frame, in which the sources are made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progress/SoundController.h"

namespace bc {
namespace {

TEST(SoundControllerTest, MakesAStoppedSourceForEachClipThatIsSet) {
    Log::SetEcho(false);
    Engine engine;
    GameObject& o = engine.activeScene().CreateObject("Sounds");
    auto& sound = o.AddComponent<SoundController>();
    sound.ButtonAudioClip = AudioClips::ButtonClick();
    sound.GameWinAudioClip = AudioClips::Win();
    engine.Frame(1.0f / 60.0f);

    ASSERT_TRUE(sound.ButtonAudioSource);
    ASSERT_TRUE(sound.GameWin);
    EXPECT_EQ(sound.ButtonAudioSource->clip, sound.ButtonAudioClip);
    EXPECT_FALSE(sound.ButtonAudioSource->loop);
    EXPECT_FALSE(sound.ButtonAudioSource->isPlaying());
    EXPECT_FALSE(sound.PlayAudioSource);
    EXPECT_FALSE(sound.GameLose);
    EXPECT_FALSE(sound.Reset);
    std::vector<AudioSource*> sources;
    o.GetComponents(sources);
    // Counting the components on the object shows that no spare source was made for a clip that is
    // not set.
    EXPECT_EQ(sources.size(), 2u);

    // Playing starts on request; the source was silent until this call.
    sound.ButtonSound();
    EXPECT_TRUE(sound.ButtonAudioSource->isPlaying());
    sound.PlayButtonSound();  // no clip, no source: nothing to play
}

}  // namespace
}  // namespace bc
