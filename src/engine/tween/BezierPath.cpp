/*
 * Maps a share of a path's length to a point on a chain of cubic Bézier curves, so that equal
 * steps of share cover roughly equal distances. The constructor cuts each curve into `resolution`
 * chords and records the running length at each chord's end in one table for the whole path.
 * PointAt searches that table and turns the chord's index back into a curve and its parameter.
 */
#include "engine/tween/BezierPath.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Engine {

BezierPath::BezierPath(Vector3 start, const std::vector<Vector3>& points, int resolution)
    : _resolution(resolution) {
    // Rejecting an empty list guarantees at least one segment, which PointAt's back() and size() -
    // 1 rely on.
    if (points.empty() || points.size() % 3 != 0) {
        throw Base::ArgumentException("A Bézier path needs each waypoint followed by its two handles.",
                                      "points");
    }
    if (resolution < 1) {
        throw Base::ArgumentOutOfRangeException("resolution", "A path resolution is at least 1.");
    }
    Vector3 from = start;
    for (std::size_t i = 0; i < points.size(); i += 3) {
        // The input gives the waypoint before its handles, but it is stored last, as the curve's
        // end p3.
        _segments.push_back({from, points[i + 1], points[i + 2], points[i]});
        from = points[i];
    }
    _lengths.reserve(_segments.size() * static_cast<std::size_t>(resolution));
    for (const Segment& s : _segments) {
        Vector3 previous = s.p0;
        for (int k = 1; k <= resolution; ++k) {
            const Vector3 p = Point(s, static_cast<float>(k) / static_cast<float>(resolution));
            _length += Vector3::Distance(previous, p);
            _lengths.push_back(_length);
            previous = p;
        }
    }
}

Vector3 BezierPath::Point(const Segment& s, float t) {
    const float r = 1 - t;
    return s.p0 * (r * r * r) + s.p1 * (3 * r * r * t) + s.p2 * (3 * r * t * t) + s.p3 * (t * t * t);
}

Vector3 BezierPath::PointAt(float share) const {
    share = std::clamp(share, 0.0f, 1.0f);
    if (share >= 1) {
        return _segments.back().p3;
    }
    if (_length <= 0) {
        // Every point in one place, or a path of zero length: move by parameter.
        const float scaled = share * static_cast<float>(_segments.size());
        // Just below 1, the product can round up to the segment count, so the index is capped.
        const auto index = std::min(static_cast<std::size_t>(scaled), _segments.size() - 1);
        return Point(_segments[index], scaled - static_cast<float>(index));
    }
    const float distance = share * _length;
    const auto it = std::lower_bound(_lengths.begin(), _lengths.end(), distance);
    const auto piece = static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(it - _lengths.begin(), static_cast<std::ptrdiff_t>(_lengths.size()) - 1));
    const float pieceEnd = _lengths[piece];
    const float pieceStart = piece == 0 ? 0 : _lengths[piece - 1];
    // A chord of zero length would divide by zero, so its start is used.
    const float within = pieceEnd > pieceStart ? (distance - pieceStart) / (pieceEnd - pieceStart) : 0;
    const auto res = static_cast<std::size_t>(_resolution);
    const std::size_t segment = piece / res;
    // With resolution 10, piece 23 and within 0.5 give segment 2 and t = (3 + 0.5) / 10 = 0.35.
    const float t = (static_cast<float>(piece % res) + within) / static_cast<float>(_resolution);
    return Point(_segments[segment], t);
}

} // namespace Corvane::Engine
