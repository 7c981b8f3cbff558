#include "platform/render/ResolutionScaler.h"

#include <algorithm>
#include <cmath>

namespace bc {
namespace {

// The band the typical frame may sit in without a change: under the lower
// edge there is room to draw larger, over the upper one frames are missed.
constexpr double kRoomBelow = 0.72, kLateAbove = 0.92;
// Looks in a row that must all find room before the scale climbs: one
// quiet stretch on a busy machine is not room.
constexpr int kRoomLooks = 2;
// Aim a little under the target, so the ordinary spread of frame times does
// not spill over it.
constexpr double kAim = 0.81;
// Largest steps: down fast (a late frame is what the player sees), up
// gently (a step too far is dropped again at once).
constexpr float kMostDown = 0.80f, kMostUp = 1.06f;
// Changes smaller than this are not worth the blur of a new size.
constexpr float kLeast = 0.01f;
// A step down must win back at least this share of what it would win if the
// whole frame were pixels; else it is taken back, and no step down is tried
// for this many looks (some seconds), twice as many after each further
// step in a row that did not pay, up to eight times: where scaling up the
// smaller image costs more than its pixels save (a software renderer at a
// large window), each try is a stretch of slower frames the player sees.
constexpr double kMustGain = 0.25;
constexpr int kNoDropLooks = 30;
constexpr int kMostFailedDropsCounted = 3;

}  // namespace

void ResolutionScaler::Reset(float scale) {
    scale_ = scale;
    count_ = 0;
    hold_ = 0;
    roomLooks_ = 0;
    beforeDrop_ = 0;
    noDropLooks_ = 0;
    failedDrops_ = 0;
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
    const double typical = frames_[kWindow / 2];
    if (beforeDrop_ > 0) {
        const float was = beforeDrop_;
        beforeDrop_ = 0;
        const double pixels = 1.0 - double(scale_ / was) * double(scale_ / was);
        if (typical > typicalBeforeDrop_ * (1.0 - kMustGain * pixels)) {
            scale_ = was;
            hold_ = kHoldFrames;
            roomLooks_ = 0;
            noDropLooks_ = kNoDropLooks << failedDrops_;
            failedDrops_ = std::min(failedDrops_ + 1, kMostFailedDropsCounted);
            return scale_;
        }
        failedDrops_ = 0;
    }
    if (noDropLooks_ > 0) --noDropLooks_;
    const bool room = typical<targetMs * kRoomBelow, late = typical> targetMs * kLateAbove;
    roomLooks_ = room ? roomLooks_ + 1 : 0;
    if (!room && !late) return scale_;
    if (room && (scale_ >= ceiling || roomLooks_ < kRoomLooks)) return scale_;
    if (late && (scale_ <= floor || noDropLooks_ > 0)) return scale_;
    // Pixels go with the square of the scale; the rest of the frame does not
    // shrink with it, so this undershoots and the next decisions close in.
    const float wanted = scale_ * float(std::sqrt(targetMs * kAim / std::max(typical, 0.01)));
    const float next = std::clamp(std::clamp(wanted, scale_ * kMostDown, scale_ * kMostUp), floor, ceiling);
    if (std::fabs(next - scale_) < kLeast && next != floor && next != ceiling) return scale_;
    if (next < scale_) {
        beforeDrop_ = scale_;
        typicalBeforeDrop_ = typical;
    }
    scale_ = next;
    hold_ = kHoldFrames;
    return scale_;
}

}  // namespace bc
