#pragma once

#include "board/model/BitArray.h"
#include "board/model/BoardCellData.h"
#include "board/model/CellId.h"
#include "board/model/IBoardModelRule.h"
#include "board/model/MatchSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The board's state, apart from the model so that it can be saved, copied
// and rebuilt. The cells lie in reading order with ascending ids.
class BoardData {
public:
    using CellList = std::vector<BoardCellPtr>;

    // An empty board with room for `capacity` cells. A width below 1 throws
    // ArgumentOutOfRangeException("width"): positions divide by it.
    BoardData(int width, int capacity, BoardRules rules);
    // Keeps the given list itself. A missing nextCellId becomes the last id
    // + 1 (0 when empty); a missing nextPatternIdx becomes count mod the
    // pattern's length (0 without a pattern). An empty pattern is no pattern.
    BoardData(int width, CellList cells, BoardRules rules, std::optional<CellId> nextCellId,
              std::optional<BitArray> pattern, std::optional<std::uint8_t> nextPatternIdx,
              std::uint8_t cellGeneration, MatchSettings matchSettings);

    CellList& Cells() { return _cells; }
    const CellList& Cells() const { return _cells; }
    const BoardRules& Rules() const { return _rules; }
    int Width() const { return _width; }

    const std::optional<BitArray>& Pattern() const { return _pattern; }
    // Sets the pattern only; an empty one becomes none. Counters stay.
    void SetPattern(std::optional<BitArray> pattern);
    // The pattern's length, 0 without a pattern.
    int PatternLength() const { return _pattern ? static_cast<int>(_pattern->size()) : 0; }
    // Whether the pattern lets the next appended cell take a digit. The index
    // is read modulo the length, so a stored index past a shorter pattern
    // never reads out of range.
    bool IsNextPositionPlayable() const;

    CellId NextCellId() const { return _nextCellId; }
    std::uint8_t NextPatternIdx() const { return _nextPatternIdx; }
    void SetNextPatternIdx(std::uint8_t index) { _nextPatternIdx = index; }
    // Add steps made in the current stage.
    std::uint8_t CellGeneration() const { return _cellGeneration; }
    void SetCellGeneration(std::uint8_t generation) { _cellGeneration = generation; }
    MatchSettings GetMatchSettings() const { return _matchSettings; }

    // Moves the pattern index on by one and hands out the next id.
    CellId GetNextCellId();

    // Clones of every cell and rule, a copy of the pattern, the same next id;
    // the pattern index is re-derived from the count and the generation
    // restarts at 0. A rule whose clone is null throws InvalidCastException.
    std::shared_ptr<BoardData> Clone() const;

private:
    CellList _cells;
    BoardRules _rules;
    int _width;
    std::optional<BitArray> _pattern;
    CellId _nextCellId;
    std::uint8_t _nextPatternIdx;
    std::uint8_t _cellGeneration;
    MatchSettings _matchSettings;
};

} // namespace Corvane::Tallyrun::Gameplay
