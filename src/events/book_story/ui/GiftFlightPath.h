#pragma once

#include "engine/Vector3.h"

#include <array>
#include <vector>

// The path of a gift leaving the book card's bar: a curve through three
// points bowing to one side of the straight way, sampled as a Catmull-Rom
// spline and walked at an even speed. No engine object is touched.
namespace Corvane::Tallyrun::Events::BookStory::GiftFlightPath {

// The points the gift passes after `from`: a third and two thirds of the way
// to `to`, both pushed sideways (to the left of the way) by a third of its
// height, then `to`. A way shorter than 0.001 is not pushed.
std::array<Engine::Vector3, 3> Waypoints(Engine::Vector3 from, Engine::Vector3 to);

// A Catmull-Rom spline through `points` (at least one; the ends are
// mirrored for the missing neighbours), `stepsPerSegment` straight pieces a
// segment; the first and last points are kept exactly.
std::vector<Engine::Vector3> Sample(const std::vector<Engine::Vector3>& points, int stepsPerSegment);

// The point at `t` (0..1, clamped) of the way along `line`, measured by length.
Engine::Vector3 At(const std::vector<Engine::Vector3>& line, float t);

} // namespace Corvane::Tallyrun::Events::BookStory::GiftFlightPath
