#pragma once
// What the advertising networks put on the screen, and their heartbeat.
// One per run, in the persistent scene: each frame it moves the downloads
// and the networks on (real time: a network's clock does not slow with the
// game), appends the frame's analytics at the end of the frame, and shows
// the full-screen ad on show and the banner strip at the top.
//
// The full-screen ad is the object "AdOverlay": a canvas above every other
// one whose panel takes every tap, with the network's name, a countdown
// and, once the network allows it, "CloseButton". While it is up the game
// beneath reads no input (Input::blocked).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class GameObject;
class Text;

class AdScreen : public Component {
public:
    // Above every canvas of the game's scenes and dialogues.
    static constexpr int kOverlayOrder = 1000;

    // Makes the one AdScreen of the running engine if there is none.
    static void EnsureExists();
    // Closes the full-screen ad on show, as its close button does; false
    // when none is shown or it cannot be closed yet.
    static bool CloseShownAd();

    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    void BuildOverlay();
    // Shows, fills or hides the overlay for the ad on show now.
    void ShowOverlay();

    Ref<GameObject> overlay_;
    Ref<GameObject> closeButton_;
    Text* title_ = nullptr;
    Text* countdown_ = nullptr;
    int shownSeconds_ = -1;
    std::array<char, 64> line_{};
};

}  // namespace bc
