#pragma once

#include "board/model/BitArray.h"
#include "board/model/BoardCellData.h"
#include "board/model/CellId.h"
#include "board/model/IBoardModelRule.h"
#include "board/model/MatchSettings.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The board's state, apart from the model so that it can be saved, copied
// and rebuilt. The cells lie in reading order with ascending ids.
//
// Beside the cells the data keeps flat arrays of their digits and open
// flags and a bit per open cell, in step with the cells: the list changes
// only through the data, and a cell on the list reports its own changes.
// A cell also held by another data's list leaves this one's arrays out of
// step for good; the searches then read the cells (see IsInStep). The
// data is not copyable: cells belong to one list, and Clone copies them.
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
    BoardData(const BoardData&) = delete;
    BoardData& operator=(const BoardData&) = delete;
    ~BoardData();

    const CellList& Cells() const { return _cells; }
    // A null cell throws ArgumentNullException("cell").
    void AppendCell(BoardCellPtr cell);
    // A new cell that is on no list yet. It may be an object this data
    // dropped earlier that nobody else held any more, so that a board which
    // keeps removing and adding cells stops allocating.
    BoardCellPtr NewCell(std::uint32_t id, std::uint8_t number, bool isClosed, std::uint8_t generation);
    // Room for `extra` more cells, growing at least geometrically so that
    // repeated small appends stay amortised.
    void ReserveCells(std::size_t extra);
    // Removes `count` cells from `first` on; the range must lie on the list.
    void EraseCells(std::size_t first, std::size_t count);
    void ClearCells();
    // Back to the state of BoardData(Width(), capacity, rules): no cells, no
    // pattern, ids and counters from 0. The storage and the dropped cells
    // are kept for the cells added next. Readers holding this data see it
    // emptied: it is the same object.
    void Reset(BoardRules rules);

    // The index of a cell by id, or -1.
    int IndexOf(std::uint32_t id) const;
    // IndexOf(cell.Id()), found without a search when the cell is on this
    // list and no id on it occurs twice.
    int IndexOfCell(const BoardCellData& cell) const {
        if (_idsAscending && cell._owner == this && cell._index < _cells.size() &&
            _cells[cell._index].get() == &cell) {
            return static_cast<int>(cell._index);
        }
        return IndexOf(cell.Id());
    }

    // Whether the flat arrays below hold the cells' state.
    bool IsInStep() const { return _inStep; }
    // Per cell, its digit and whether it is open (0 or 1).
    const std::vector<std::uint8_t>& Digits() const { return _digits; }
    const std::vector<std::uint8_t>& OpenFlags() const { return _open; }
    // The first open cell at `from` or after, or -1; `from` may be anywhere.
    // Inline: the pair searches call it for every cell they visit.
    int NextOpen(int from) const {
        const auto count = static_cast<int>(_cells.size());
        if (from >= count || count == 0) {
            return -1;
        }
        std::size_t word = from < 0 ? 0 : static_cast<std::size_t>(from) / 64;
        std::uint64_t bits = _openBits[word];
        if (from > 0) {
            bits &= ~std::uint64_t{0} << (static_cast<unsigned>(from) % 64);
        }
        while (bits == 0) {
            if (++word == _openBits.size()) {
                return -1;
            }
            bits = _openBits[word];
        }
        return static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    // The last open cell at `from` or before, or -1.
    int PreviousOpen(int from) const;
    bool HasOpenCell() const { return NextOpen(0) >= 0; }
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
    // Makes this data what other.Clone() returns, in place: the storage and
    // the dropped cells serve for the copies. Readers holding this data see
    // it change (see Reset). Copying a data onto itself leaves it as it is.
    void AssignClone(const BoardData& other);

private:
    friend class BoardCellData;
    void OnCellChanged(const BoardCellData& cell, bool idMayChange);
    // Takes the cell as the list's next entry (the entry at Digits().size()).
    void Adopt(const BoardCellPtr& cell);
    void Release(const BoardCellPtr& cell);
    void SetOpen(std::size_t idx, bool open);
    // Rebuilds the open bits from cell `first` on.
    void RebuildOpenBits(std::size_t first);
    // Releases the cell and keeps its object for NewCell when the list held
    // the last reference to it.
    void Drop(BoardCellPtr& cell);

    CellList _cells;
    // Objects of dropped cells that nobody else holds, for NewCell.
    CellList _spare;
    std::vector<std::uint8_t> _digits;
    std::vector<std::uint8_t> _open;
    std::vector<std::uint64_t> _openBits;
    bool _inStep = true;
    // Whether the ids on the list have ascended strictly since it was last
    // empty, so that an id names one entry: then a cell's place hint, once
    // checked, is the index a search by its id finds.
    bool _idsAscending = true;
    BoardRules _rules;
    int _width;
    std::optional<BitArray> _pattern;
    CellId _nextCellId;
    std::uint8_t _nextPatternIdx;
    std::uint8_t _cellGeneration;
    MatchSettings _matchSettings;
};

} // namespace Corvane::Tallyrun::Gameplay
