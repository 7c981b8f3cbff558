/*
 * Turns course points into a rounded ground-plane polyline with the running distance stored at
 * each point. The constructor drops repeated points, adds the run-outs, rounds the corners and
 * only then measures, so distances refer to the rounded line. PointAt goes from a distance to a
 * position and NearestTo goes back; both scan the segments in order.
 */
#include "scenes/dressing/RouteLine.h"

#include <algorithm>
#include <cmath>

namespace bc::scenes {
namespace {

Vector2 Flat(Vector3 p) { return {p.x, p.z}; }

// A vector too short to have a direction counts as pointing along +z, which avoids dividing by
// zero.
Vector2 DirectionOf(Vector2 v) {
    const float m = v.Magnitude();
    return m > 1e-4f ? v / m : Vector2{0, 1};
}

// Replaces each corner by a short quadratic curve, so the heading turns in
// small steps and no crease shows in the ground at the inside of a bend.
std::vector<Vector2> RoundCorners(const std::vector<Vector2>& in) {
    if (in.size() < 3) return in;
    constexpr int kSteps = 8;
    std::vector<Vector2> out{in.front()};
    for (std::size_t i = 1; i + 1 < in.size(); ++i) {
        const Vector2 p = in[i];
        const Vector2 a = in[i - 1] - p, b = in[i + 1] - p;
        // A third of the shorter neighbour at most, so curves at both ends of a segment cannot
        // meet: a 12 m segment keeps at least 4 m straight.
        const float reach = std::min({10.0f, a.Magnitude() / 3, b.Magnitude() / 3});
        const Vector2 from = p + DirectionOf(a) * reach, to = p + DirectionOf(b) * reach;
        for (int k = 0; k <= kSteps; ++k) {
            const float t = float(k) / kSteps;
            out.push_back(from * ((1 - t) * (1 - t)) + p * (2 * t * (1 - t)) + to * (t * t));
        }
    }
    out.push_back(in.back());
    return out;
}

}  // namespace

RouteLine::RouteLine(const std::vector<Vector3>& points, float runOutMetres) {
    std::vector<Vector2> raw;
    for (const Vector3& p : points)
        if (raw.empty() || Vector2::Distance(raw.back(), Flat(p)) > 0.01f) raw.push_back(Flat(p));
    if (raw.empty()) raw.push_back({0, 0});
    // With no points at all and the default run-out, the line goes from z = -30 to z = 40, with
    // startAlong at 30.
    if (raw.size() < 2) raw.push_back(raw.front() + Vector2{0, 10});

    const Vector2 head = DirectionOf(raw[0] - raw[1]), tail = DirectionOf(raw.back() - raw[raw.size() - 2]);
    raw.insert(raw.begin(), raw.front() + head * runOutMetres);
    raw.push_back(raw.back() + tail * runOutMetres);
    // The run-out continues the first segment straight, so rounding at the first point does not
    // shorten it and this distance holds.
    startAlong_ = runOutMetres;

    points_ = RoundCorners(raw);
    cumulative_.assign(points_.size(), 0);
    min_ = max_ = points_.front();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) cumulative_[i] = cumulative_[i - 1] + Vector2::Distance(points_[i - 1], points_[i]);
        min_ = {std::min(min_.x, points_[i].x), std::min(min_.y, points_[i].y)};
        max_ = {std::max(max_.x, points_[i].x), std::max(max_.y, points_[i].y)};
    }
}

Vector2 RouteLine::PointAt(float along) const {
    if (along <= 0) return points_.front();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (along > cumulative_[i + 1]) continue;
        const float span = cumulative_[i + 1] - cumulative_[i];
        const float t = span > 0 ? (along - cumulative_[i]) / span : 0;
        return points_[i] + (points_[i + 1] - points_[i]) * t;
    }
    return points_.back();
}

RouteLine::Nearest RouteLine::NearestTo(Vector2 q) const {
    Nearest best{1e30f, 0};
    float bestSqr = 1e30f;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector2 a = points_[i], ab = points_[i + 1] - a;
        const float len2 = Vector2::Dot(ab, ab);
        // Clamping keeps the nearest point on the segment. From (0, 0) to (0, 10), the query (3,
        // 4) gives t = 0.4, so 3 m away and 4 m along.
        const float t = len2 > 0 ? std::clamp(Vector2::Dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector2 d = q - (a + ab * t);
        const float sqr = Vector2::Dot(d, d);
        // Squares are compared so that only one distance root is needed at the end; on a tie the
        // earlier segment stays.
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best.along = cumulative_[i] + t * std::sqrt(len2);
        }
    }
    best.distance = std::sqrt(bestSqr);
    return best;
}

}  // namespace bc::scenes
