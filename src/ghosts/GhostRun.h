#pragma once
// One recorded run of a course: where the vehicle's chassis and each of its
// wheels were at a steady rate of the run's clock, the time at each
// checkpoint and at the finish, and the stars it scored. A ghost replays it.
#include <cstddef>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace bc {

struct GhostPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

struct GhostRun {
    static constexpr float kSampleInterval = 0.05f;  // seconds of the run's clock between samples
    static constexpr std::size_t kMostWheels = 8;
    static constexpr std::size_t kMostCheckpoints = 64;
    static constexpr float kLongestRun = 30 * 60;  // seconds; a course is far shorter
    // A sample every interval for the longest run, and one at the finish.
    static constexpr std::size_t kMostSamples = static_cast<std::size_t>(kLongestRun / kSampleInterval) + 2;

    int level = 0;
    int vehicle = 0;
    int stars = 0;  // 1 to 3
    float time = 0;  // the run's clock at the finish, seconds
    std::size_t wheelCount = 0;
    std::vector<float> checkpointTimes;  // in the order passed
    std::vector<float> sampleTimes;  // non-decreasing
    std::vector<GhostPose> chassis;  // world pose, one per sample
    std::vector<GhostPose> wheels;  // pose in the chassis's frame, wheelCount per sample

    std::size_t sampleCount() const { return sampleTimes.size(); }

    // The course's own scoring: more stars, then less time.
    bool IsBetterThan(const GhostRun& other) const {
        return stars != other.stars ? stars > other.stars : time < other.time;
    }

    void Clear() {
        stars = 0;
        time = 0;
        checkpointTimes.clear();
        sampleTimes.clear();
        chassis.clear();
        wheels.clear();
    }
};

}  // namespace bc
