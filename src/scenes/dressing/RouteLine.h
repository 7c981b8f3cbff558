#pragma once
// The line a course is driven along, flattened onto the ground plane: start,
// the checkpoints in order, the finish. Corners are rounded so the ground
// built along it has no creases, and the ends run on a little so the track
// continues behind the start and past the finish.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace bc::scenes {

class RouteLine {
public:
    // `points` in world space (y ignored); fewer than two points make a
    // short stub forward from the first one (or from the origin).
    explicit RouteLine(const std::vector<Vector3>& points, float runOutMetres = 30);

    struct Nearest {
        float distance = 0;  // metres from the line, on the ground plane
        float along = 0;  // metres along the line from its (extended) start
    };
    Nearest NearestTo(Vector2 xz) const;
    float DistanceTo(Vector2 xz) const { return NearestTo(xz).distance; }
    // The point this many metres along the line (clamped to its ends).
    Vector2 PointAt(float along) const;
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    const std::vector<Vector2>& points() const { return points_; }
    // Where the original first point lies along the line.
    float startAlong() const { return startAlong_; }
    // Ground-plane bounds of the line.
    Vector2 min() const { return min_; }
    Vector2 max() const { return max_; }

private:
    std::vector<Vector2> points_;
    std::vector<float> cumulative_;  // metres along the line at each point
    float startAlong_ = 0;
    Vector2 min_, max_;
};

}  // namespace bc::scenes
