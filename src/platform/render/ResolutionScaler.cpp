#include "platform/render/ResolutionScaler.h"

#include <algorithm>
#include <cmath>

namespace bc {
namespace {

// Frames fit when the typical one takes at most this share of the target; a
// size is chosen for frames of `kAim`, a little under, so the ordinary
// spread of frame times does not spill over it.
constexpr double kLateAbove = 0.92, kAim = 0.81;
// Frames under this share of the target have clear room.
constexpr double kRoomBelow = 0.72;
// A smaller world must buy at least this share of the target in frame time,
// or it is not worth its blur: where no size fits, the largest size within
// this of the quickest one is kept.
constexpr double kWorth = 0.1;
// The sizes the scale rests on: one run and the next settle on the same
// step, and the world's image does not change size for a noise's sake.
constexpr float kStep = 0.05f;
// Largest moves in one decision: down fast (a late frame is what the player
// sees), up by a quarter (a step too far is taken back at once).
constexpr float kMostDown = 0.8f, kMostUp = 1.25f;
// Looks in a row that must all find room before the scale climbs: one
// quiet stretch on a busy machine is not room.
constexpr int kClimbLooks = 3;
// Each new step counts fully, the ones before it less and less: the cost of
// pixels changes along a course.
constexpr double kForget = 0.6;
// The pixels' line is trusted once the steps under full size add up to a
// tenth of the window's pixels.
constexpr double kKnownSquares = 0.01;
// Looks that make up the frame time at a scale: the mean of them all up to
// this many, then the latest counting most.
constexpr int kHereLooks = 8;
// Looks at a scale before anything is decided there: one look on a busy
// machine can be off by a tenth.
constexpr int kLooksToJudge = 2;
// Looks spent at full size with frames late before a step down is tried
// again to see whether pixels now pay; twice as many after each try in a
// row that found no gain, up to sixteen times: each try is a stretch of
// slower frames the player sees.
constexpr int kNoTryLooks = 30;
constexpr int kMostFailedTriesCounted = 5;

float Square(float s) { return s * s; }

}  // namespace

double ResolutionScaler::Model::Predict(double typical, float from, float to) const {
    return typical + pixelsMs * double(Square(to) - Square(from)) +
        copyMs * (double(to < 1.0f) - double(from < 1.0f));
}

void ResolutionScaler::Reset(float scale) {
    const float floor = floor_, ceiling = ceiling_;
    *this = ResolutionScaler{};
    floor_ = floor;
    ceiling_ = ceiling;
    scale_ = scale;
}

void ResolutionScaler::Learn(double typical) {
    ++hereLooks_;
    hereMs_ += (typical - hereMs_) / double(std::min(hereLooks_, kHereLooks));
}

ResolutionScaler::Model ResolutionScaler::ModelAt(double typical) const {
    Model m;
    Evidence& e = m.evidence;
    e = evidence_;
    if (stepFrom_ > 0) {
        const double pixels = double(Square(stepFrom_) - Square(scale_));  // share given up
        const double gainMs = stepFromMs_ - hereMs_;  // frame time it bought
        if (stepFrom_ < 1.0f && scale_ < 1.0f) {
            e.squares = kForget * e.squares + pixels * pixels;
            e.timesMs = kForget * e.timesMs + pixels * gainMs;
        } else {
            e.crossed = true;
            e.crossPixels = std::fabs(pixels);
            e.crossGainMs = stepFrom_ >= 1.0f ? gainMs : -gainMs;
        }
    }
    // Pixels cannot cost more than the whole frame; before any step under
    // full size has been measured, that is what they are taken to cost, so
    // a late frame tries a smaller world.
    const double most = typical / std::max(double(Square(scale_)), 1e-4);
    m.known = e.squares >= kKnownSquares;
    m.pixelsMs = m.known ? std::clamp(e.timesMs / e.squares, 0.0, most) : most;
    m.copyMs = e.crossed ? std::max(0.0, m.pixelsMs * e.crossPixels - e.crossGainMs) : 0.0;
    return m;
}

float ResolutionScaler::Choose(const Model& m, double typical, double targetMs) const {
    const double quickest = std::min(m.Predict(typical, scale_, floor_), m.Predict(typical, scale_, ceiling_));
    const double good = std::max(targetMs * kAim, quickest + targetMs * kWorth);
    if (m.Predict(typical, scale_, ceiling_) <= good) return ceiling_;
    // Under full size the frame grows with the square of the scale.
    const float top = ceiling_ < 1.0f ? ceiling_ : std::max(floor_, 1.0f - kStep);
    const double atZero = m.Predict(typical, scale_, 0);
    const double squared = m.pixelsMs > 1e-9 ? (good - atZero) / m.pixelsMs : 1.0;
    const float s = std::clamp(float(std::sqrt(std::max(squared, 0.0))), floor_, top);
    return std::max(floor_, std::floor(s / kStep + 1e-3f) * kStep);
}

float ResolutionScaler::Step(float to, const Model& m) {
    to = std::clamp(to, floor_, ceiling_);
    if (to != floor_ && to != ceiling_) to = std::max(floor_, std::floor(to / kStep + 1e-3f) * kStep);
    climbLooks_ = 0;
    if (to == scale_) return scale_;
    evidence_ = m.evidence;
    stepFrom_ = scale_;
    stepFromMs_ = hereMs_;
    hereMs_ = 0;
    hereLooks_ = 0;
    scale_ = to;
    hold_ = kHoldFrames;
    return scale_;
}

float ResolutionScaler::Update(double frameMs, double targetMs, float floor, float ceiling) {
    ceiling = std::max(ceiling, floor);
    if (floor != floor_ || ceiling != ceiling_) {
        floor_ = floor;
        ceiling_ = ceiling;
        Reset(ceiling);
    }
    if (targetMs <= 0 || !(frameMs >= 0)) return scale_;
    if (hold_ > 0) {
        --hold_;
        return scale_;
    }
    frames_[std::size_t(count_)] = frameMs;
    if (++count_ < kWindow) return scale_;
    count_ = 0;
    std::nth_element(frames_.begin(), frames_.begin() + kWindow / 2, frames_.end());
    Learn(frames_[kWindow / 2]);
    if (hereLooks_ < kLooksToJudge) return scale_;
    const double typical = hereMs_;
    if (noTryLooks_ > 0) --noTryLooks_;
    const bool late = typical > targetMs * kLateAbove;
    if (!late) failedTries_ = 0;
    // Frames clearly quicker than when the scale came down from a late size:
    // the scene got cheaper, and that size may fit now.
    // So does a step down from it that bought next to nothing: frames here
    // are as late.
    if (lateAt_ <= 1.0f) {
        if (lateSettledMs_ <= 0) lateSettledMs_ = typical;
        else if (typical < lateSettledMs_ - targetMs * kWorth) lateAt_ = 2;
        if (stepFrom_ == lateAt_ && stepFromMs_ - typical < targetMs * kWorth / 2) lateAt_ = 2;
    }
    const Model m = ModelAt(typical);
    const bool known = m.known;
    // And so do frames with clear room where the model says that size
    // would fit now (it was late in a slower stretch, a level starting).
    const bool room = !late && typical < targetMs * kRoomBelow;
    if (room && m.Predict(typical, scale_, lateAt_) <= targetMs * kLateAbove) lateAt_ = 2;
    float wanted = Choose(m, typical, targetMs);

    if (late && wanted < scale_) {
        if (!known && noTryLooks_ > 0) return scale_;
        if (!known) trying_ = true;
        else if (trying_) trying_ = false, failedTries_ = 0;  // the try found pixels that pay
        lateAt_ = scale_;
        lateSettledMs_ = 0;
        return Step(std::max(wanted, scale_ * kMostDown), m);
    }
    // Clear room, and the model not asking for more: its line may date
    // from a slower stretch (a level starting). A step up tells.
    if (room && wanted <= scale_) wanted = std::min(ceiling_, scale_ * kMostUp);
    if (wanted > scale_) {
        // Late, and a larger world is wanted all the same: the model says the
        // smaller one does not buy its worth. Back up at once.
        if (late) {
            if (trying_) {
                trying_ = false;
                failedTries_ = std::min(failedTries_ + 1, kMostFailedTriesCounted);
            }
            noTryLooks_ = kNoTryLooks << std::max(failedTries_ - 1, 0);
            lateAt_ = 2;
            return Step(wanted, m);
        }
        if (wanted >= lateAt_) wanted = lateAt_ - kStep;
        if (wanted <= scale_ || ++climbLooks_ < kClimbLooks) return scale_;
        return Step(std::min(wanted, scale_ * kMostUp), m);
    }
    climbLooks_ = 0;
    if (trying_ && known) trying_ = false, failedTries_ = 0;  // the smaller world is kept
    // Late at full size with the model saying pixels do not pay: now and
    // then a step down sees whether they do now.
    if (late && known && scale_ == ceiling_ && scale_ > floor_ && noTryLooks_ == 0) {
        trying_ = true;
        noTryLooks_ = kNoTryLooks << failedTries_;
        return Step(scale_ * kMostDown, m);
    }
    return scale_;
}

}  // namespace bc
