#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// A snapshot of the level that the target strategies judge.
struct LevelProgressInfo {
    std::int32_t CurrentScore = 0;
    std::int32_t ClosedCells = 0;
    std::int32_t ActiveCellsRemaining = 0;
    std::int32_t MatchesDone = 0;
    std::int32_t AddsRemaining = 0;
    std::int32_t AddsUsed = 0;
    float AverageSecondsOnMatch = 0;

    LevelProgressInfo() = default;
    // Note the argument order, which differs from the fields'.
    LevelProgressInfo(std::int32_t currentScore, std::int32_t activeCellsRemaining, std::int32_t closedCells,
                      std::int32_t matchesDone, std::int32_t addsRemaining, std::int32_t addsUsed,
                      float averageSecondsOnMatch)
        : CurrentScore(currentScore), ClosedCells(closedCells), ActiveCellsRemaining(activeCellsRemaining),
          MatchesDone(matchesDone), AddsRemaining(addsRemaining), AddsUsed(addsUsed),
          AverageSecondsOnMatch(averageSecondsOnMatch) {}

    friend bool operator==(const LevelProgressInfo&, const LevelProgressInfo&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
