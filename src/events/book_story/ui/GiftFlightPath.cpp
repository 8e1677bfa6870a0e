/*
 * Builds the bowed route of a flying gift and finds the spot on it for a given share of the way.
 * Waypoints leaves `from` out of its result, so a curve that starts there needs it put in front
 * before Sample turns the points into short straight pieces. At then walks those pieces by length
 * and not by index, which keeps the speed even where points lie close together.
 */
#include "events/book_story/ui/GiftFlightPath.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::BookStory::GiftFlightPath {

namespace {

using Engine::Vector3;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

} // namespace

std::array<Vector3, 3> Waypoints(Vector3 from, Vector3 to) {
    const Vector3 way = to - from;
    const float length = std::hypot(way.x, way.y);
    const Vector3 side = length < 0.001f ? Vector3::zero() : Vector3{-way.y / length, way.x / length, 0};
    // The signed height makes a way up and a way down bow towards negative x alike, and a level
    // way stays straight. From (0, 0) to (0, 300) the push is (-100, 0), giving (-100, 100),
    // (-100, 200) and (0, 300).
    const Vector3 push = side * (way.y / 3);
    return {from + way / 3 + push, from + way * (2.0f / 3) + push, to};
}

std::vector<Vector3> Sample(const std::vector<Vector3>& points, int stepsPerSegment) {
    if (points.size() < 2) {
        return points;
    }
    const int steps = std::max(stepsPerSegment, 1);
    std::vector<Vector3> line{points.front()};
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 p1 = points[i], p2 = points[i + 1];
        // With p1 = 0 and p2 = 10 the mirrored neighbour is -10, so the curve leaves p1 heading
        // straight for p2.
        const Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2 - p2;
        const Vector3 p3 = i + 2 <= last ? points[i + 2] : p2 * 2 - p1;
        // Starts at 1 because p1 is already in the line, and stops short of p2, which is added as
        // it is to avoid rounding. Four points at 10 steps give 31 points.
        for (int s = 1; s < steps; ++s) {
            line.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps)));
        }
        line.push_back(p2);
    }
    return line;
}

Vector3 At(const std::vector<Vector3>& line, float t) {
    if (line.empty()) {
        return Vector3::zero();
    }
    if (t >= 1) {
        return line.back();
    }
    float total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        total += Vector3::Distance(line[i - 1], line[i]);
    }
    float left = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float piece = Vector3::Distance(line[i - 1], line[i]);
        // Repeated points make a piece of length 0, which must not be divided by. With pieces of
        // 10 and 30 and t = 0.5, 20 is left, then 10 after the first piece, so the result lies a
        // third along the second.
        if (left <= piece && piece > 0) {
            return Vector3::LerpUnclamped(line[i - 1], line[i], left / piece);
        }
        left -= piece;
    }
    // Reached when the line has one point or no length, or when rounding leaves a little over
    // after the last piece.
    return line.back();
}

} // namespace Corvane::Tallyrun::Events::BookStory::GiftFlightPath
