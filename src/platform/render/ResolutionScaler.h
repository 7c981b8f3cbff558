#pragma once
// How large the 3D world is drawn, from the time frames take. It keeps a
// small model of what the pixels cost: frame time against the share of the
// window's pixels drawn, fitted from how frames answered the scale's own
// past steps, plus what scaling a smaller image up into the window costs
// (paid at every size under full). From that it picks the largest size
// whose frames fit the display's rate; where no size fits, the largest
// that is not markedly slower than the smallest, so sharpness is given up
// only where it buys time. The scale drops as soon as frames are late and a
// smaller world would help; it climbs only after several looks agree, and
// sits on steps of a twentieth, so it settles rather than hunting. A step
// down that the model cannot yet judge is a try: where it finds no gain
// (the machine is busy elsewhere, the game's own work is what is late) the
// scale goes back, and the next try waits longer each time.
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
    // What the steps so far say. The pixels' cost: a least-squares line
    // through the origin of frame time gained against pixel share given up,
    // over the steps between sizes under full, older steps counting less.
    // The copy up: the last step across full size, as a step down (pixel
    // share and frame time it gained; the copy is the part of the gain that
    // is missing).
    struct Evidence {
        double squares = 0, timesMs = 0;
        bool crossed = false;
        double crossPixels = 0, crossGainMs = 0;
    };
    // What that makes of the cost of a frame at each scale.
    struct Model {
        Evidence evidence;  // with the last step in
        bool known;  // enough steps under full size to trust the line
        double pixelsMs;  // frame time a whole window of pixels adds
        double copyMs;  // frame time scaling up into the window adds
        double Predict(double typical, float from, float to) const;
    };
    // Folds this look into the frame time at the present scale.
    void Learn(double typical);
    Model ModelAt(double typical) const;
    // The largest scale on the steps whose frames the model says are good
    // enough.
    float Choose(const Model& m, double typical, double targetMs) const;
    // Moves to `to` (on the steps, within the limits), the last step taken
    // into the evidence for good.
    float Step(float to, const Model& m);

    float scale_ = 1;
    float floor_ = -1, ceiling_ = -1;  // the limits last seen: a change resets
    std::array<double, kWindow> frames_{};
    int count_ = 0;
    int hold_ = 0;
    // The frame time at the present scale: the mean of its looks so far,
    // the latest few counting most (the course changes under it).
    double hereMs_ = 0;
    int hereLooks_ = 0;
    // The last step: the scale it left and the frame time there. Its gain
    // is judged afresh at each look, as the frame time here firms up.
    float stepFrom_ = 0;
    double stepFromMs_ = 0;
    Evidence evidence_;  // the steps before it
    int climbLooks_ = 0;  // looks in a row that would climb
    // The scale last left because frames there were late: a climb stays
    // under it for a while.
    float lateAt_ = 2;
    double lateSettledMs_ = 0;  // the first look under it
    int noTryLooks_ = 0;  // looks left before a step down is tried again
    int failedTries_ = 0;  // tries in a row that found no gain
    bool trying_ = false;  // a try is under way
};

}  // namespace bc
