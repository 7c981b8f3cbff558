#pragma once
// How large the 3D world is drawn, from the time frames take: on a software
// rasteriser the frame is mostly pixels, so drawing the world smaller (and
// scaling it up under a full-size HUD) is what buys back the display's rate.
// The scale falls quickly when frames run late and climbs slowly when they
// have room; it rests inside a band around the target, so it settles rather
// than hunting up and down. A step down that does not make frames quicker
// (the machine is busy elsewhere, or the game's own work is what is late) is
// taken back, and the scale is left alone for a while, longer each time
// such a step fails again.
#include <array>

namespace bc {

class ResolutionScaler {
public:
    // Frames looked at for each decision (their median: a hitch or two, such
    // as a level loading or a first shader compile, do not count), and
    // frames the scale then holds so the next look is at the new size.
    static constexpr int kWindow = 12;
    static constexpr int kHoldFrames = 8;

    // Back to `scale` with nothing measured (a new quality level, a new
    // window size).
    void Reset(float scale);
    // One frame's busy time (drawing and presenting, not pacing) against the
    // frame time to hold. Returns the scale for the next frame, within
    // [floor, ceiling].
    float Update(double frameMilliseconds, double targetMilliseconds, float floor, float ceiling);
    float scale() const { return scale_; }

private:
    float scale_ = 1;
    float floor_ = -1, ceiling_ = -1;  // the limits last seen: a change resets
    std::array<double, kWindow> frames_{};
    int count_ = 0;
    int hold_ = 0;
    int roomLooks_ = 0;  // decisions in a row that found room
    // The last step down, until the next look tells whether it paid: the
    // scale before it and the frame time then.
    float beforeDrop_ = 0;
    double typicalBeforeDrop_ = 0;
    int noDropLooks_ = 0;  // looks left before a step down is tried again
    int failedDrops_ = 0;  // steps down in a row that were taken back
};

}  // namespace bc
