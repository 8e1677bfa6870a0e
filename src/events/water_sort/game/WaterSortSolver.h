#pragma once

#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"

#include <cstddef>
#include <cstdint>

// Whether a level can be won by pours alone (no shuffle), by a breadth-first
// search over the pour rule. Flasks of one level are interchangeable, so
// positions that differ only in the order of their flasks count once.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortSolver {

enum class Verdict { Solvable, Unsolvable, Undecided };

struct Solution {
    Verdict Outcome = Verdict::Undecided;
    std::uint32_t Pours = 0;   // the fewest pours, when solvable
    std::size_t Positions = 0; // distinct positions seen
};

constexpr std::size_t DefaultPositionLimit = 100'000;

// Stops undecided once more than `positionLimit` positions were seen.
Solution Solve(const WaterSortEventLevelProgressDataModel& level,
               std::size_t positionLimit = DefaultPositionLimit);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortSolver
