#pragma once
// Whether a paced window draws this frame or leaves the last one on screen:
// every frame while the player is about (and for a while after), then every
// `interval`-th frame of a screen that asks for it (IdleFrameInterval). Pure
// bookkeeping on game time, so it is testable without a window.
namespace bc {

class IdleRedraw {
public:
    // Game seconds without input before frames are skipped: the menus'
    // slide-ins and a tap's response play at the full rate.
    static constexpr float kIdleAfterSeconds = 2;

    // The player did something, or the window needs a fresh picture
    // (uncovered, resized): draw from the next frame on, every frame.
    void Wake();
    // One frame of `gameSeconds` on a screen that asks for `interval`;
    // true when it is to be drawn.
    bool Draw(float gameSeconds, int interval);
    // Whether the last frame passed to Draw was on a resting screen, drawn
    // or not.
    bool resting() const { return resting_; }

private:
    float quietSeconds_ = 0;
    int sinceDrawn_ = 0;
    int interval_ = 1;
    bool resting_ = false;
};

}  // namespace bc
