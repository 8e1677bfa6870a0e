#pragma once

#include "engine/Vector3.h"

#include <vector>

namespace Corvane::Engine {

// A path of cubic Bézier segments, walked at an even speed. The points come
// in threes: a waypoint, then the handle near the point before it, then the
// handle near the waypoint itself. The first segment runs from `start` to
// the first waypoint. `resolution` is the number of straight pieces per
// segment by which its length is measured (at least 1), so a low resolution
// makes the speed less even but never moves the path off its curve.
class BezierPath {
public:
    // Throws ArgumentException when the points are not whole threes, and
    // ArgumentOutOfRangeException for a resolution below 1.
    BezierPath(Vector3 start, const std::vector<Vector3>& points, int resolution);

    // The point at `share` of the path's length (held to [0, 1]).
    Vector3 PointAt(float share) const;
    float Length() const { return _length; }
    int SegmentCount() const { return static_cast<int>(_segments.size()); }

private:
    struct Segment {
        Vector3 p0, p1, p2, p3;
    };
    static Vector3 Point(const Segment& s, float t);

    std::vector<Segment> _segments;
    int _resolution;
    // Cumulative length at the end of each measured piece, over all segments.
    std::vector<float> _lengths;
    float _length = 0;
};

} // namespace Corvane::Engine
