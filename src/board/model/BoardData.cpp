/*
 * Keeps a list of cells and, beside it, their digits, open flags and open bits, which must
 * describe the same cells slot by slot. Adopt enters a cell in the arrays and makes this data its
 * owner; the cell's later changes then arrive in OnCellChanged, which rewrites its slot or clears
 * _inStep when the cell can't be placed. Removal goes through Drop, which cuts the owner link and
 * saves unshared objects for NewCell. Reset and AssignClone refill the same object from that
 * store, while Clone builds a separate one.
 */
#include "board/model/BoardData.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <bit>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// Runs in the constructors' initialiser lists, so a bad width throws before any cell has been
// adopted and could be left pointing at an unfinished owner.
int CheckedWidth(int width) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "Width must be at least 1");
    }
    return width;
}

std::optional<BitArray> NonEmpty(std::optional<BitArray> pattern) {
    if (pattern && pattern->empty()) {
        return std::nullopt;
    }
    return pattern;
}

// The pattern position that follows `count` cells: 20 cells on a pattern of 6 give 2.
std::uint8_t CountModLength(std::size_t count, const std::optional<BitArray>& pattern) {
    return pattern ? static_cast<std::uint8_t>(count % pattern->size()) : 0;
}

} // namespace

BoardData::BoardData(int width, int capacity, BoardRules rules)
    : _rules(std::move(rules)), _width(CheckedWidth(width)), _nextCellId(0), _nextPatternIdx(0),
      _cellGeneration(0), _matchSettings(MatchSettings::Everything) {
    ReserveCells(static_cast<std::size_t>(capacity > 0 ? capacity : 0));
}

BoardData::BoardData(int width, CellList cells, BoardRules rules, std::optional<CellId> nextCellId,
                     std::optional<BitArray> pattern, std::optional<std::uint8_t> nextPatternIdx,
                     std::uint8_t cellGeneration, MatchSettings matchSettings)
    : _cells(std::move(cells)), _rules(std::move(rules)), _width(CheckedWidth(width)),
      _pattern(NonEmpty(std::move(pattern))), _cellGeneration(cellGeneration), _matchSettings(matchSettings) {
    _digits.reserve(_cells.size());
    _open.reserve(_cells.size());
    for (const auto& cell : _cells) {
        Adopt(cell);
    }
    // Adopt fills only the digit and open arrays, so the bits are built here in one pass before
    // anything can search them.
    RebuildOpenBits(0);
    if (nextPatternIdx) {
        _nextPatternIdx = *nextPatternIdx;
    } else {
        _nextPatternIdx = CountModLength(_cells.size(), _pattern);
    }
    if (nextCellId) {
        _nextCellId = *nextCellId;
    } else {
        _nextCellId = _cells.empty() ? CellId(0) : CellId(_cells.back()->Id() + 1);
    }
}

// Cells are shared and may outlive the data; clearing their owner keeps a later change from
// calling into a destroyed object.
BoardData::~BoardData() {
    for (const auto& cell : _cells) {
        Release(cell);
    }
}

void BoardData::Adopt(const BoardCellPtr& cell) {
    // Taken from _digits, not _cells: the constructor has the whole cell list in place before
    // adopting, while AppendCell adds the cell afterwards. In both cases _digits.size() is the
    // slot being filled.
    const std::size_t idx = _digits.size();
    if (!cell || (idx > 0 && (!_cells[idx - 1] || _cells[idx - 1]->Id() >= cell->Id()))) {
        _idsAscending = false;
    }
    if (!cell) {
        _inStep = false;
        _digits.push_back(0);
        _open.push_back(0);
        return;
    }
    if (cell->_owner == this) {
        // The same cell twice on the list: a change would reach one slot.
        _inStep = false;
    } else if (cell->_owner != nullptr) {
        // The other list's arrays no longer hear of this cell's changes.
        cell->_owner->_inStep = false;
    }
    cell->_owner = this;
    cell->_index = idx;
    _digits.push_back(cell->Number());
    _open.push_back(cell->IsClosed() ? 0 : 1);
}

// A cell that another data has since adopted keeps its new owner; clearing it would cut off the
// reports to that list.
void BoardData::Release(const BoardCellPtr& cell) {
    if (cell && cell->_owner == this) {
        cell->_owner = nullptr;
    }
}

void BoardData::OnCellChanged(const BoardCellData& cell, bool idMayChange) {
    if (idMayChange) {
        // Makes IndexOfCell search by id instead of trusting the place hint. The flag stays false
        // until ClearCells.
        _idsAscending = false;
    }
    const int idx = IndexOfCell(cell);
    // The search by id may find nothing, or another object with the same id. Writing that slot
    // would record the wrong cell's state, so the arrays are given up instead.
    if (idx < 0 || _cells[static_cast<std::size_t>(idx)].get() != &cell) {
        _inStep = false;
        return;
    }
    const auto i = static_cast<std::size_t>(idx);
    _digits[i] = cell.Number();
    SetOpen(i, !cell.IsClosed());
}

void BoardData::SetOpen(std::size_t idx, bool open) {
    _open[idx] = open ? 1 : 0;
    // Cell 70 is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (idx % 64);
    if (open) {
        _openBits[idx / 64] |= bit;
    } else {
        _openBits[idx / 64] &= ~bit;
    }
}

void BoardData::RebuildOpenBits(std::size_t first) {
    const std::size_t count = _cells.size();
    _openBits.resize((count + 63) / 64);
    // Starts at the word that holds `first` and rebuilds it whole: for first = 70 that is word 1,
    // from cell 64 on. Earlier words cover only cells before `first` and stay valid.
    for (std::size_t word = first / 64; word < _openBits.size(); ++word) {
        std::uint64_t bits = 0;
        const std::size_t end = std::min(count, (word + 1) * 64);
        for (std::size_t i = word * 64; i < end; ++i) {
            bits |= std::uint64_t{_open[i]} << (i % 64);
        }
        _openBits[word] = bits;
    }
}

void BoardData::Drop(BoardCellPtr& cell) {
    Release(cell);
    // Only the list holds it, so no one can see the object change when it
    // comes back as a new cell.
    if (cell && cell.use_count() == 1) {
        // The move leaves a null entry on the list, so callers must remove the slot afterwards.
        _spare.push_back(std::move(cell));
    }
}

BoardCellPtr BoardData::NewCell(std::uint32_t id, std::uint8_t number, bool isClosed,
                                std::uint8_t generation) {
    if (_spare.empty()) {
        return std::make_shared<BoardCellData>(id, number, isClosed, generation);
    }
    BoardCellPtr cell = std::move(_spare.back());
    _spare.pop_back();
    // A spare cell has no owner, so the fields are written directly with nothing to report. Its
    // old _index is harmless, as Adopt overwrites it.
    cell->_id = id;
    cell->_number = number;
    cell->_isClosed = isClosed;
    cell->_generation = generation;
    return cell;
}

void BoardData::AppendCell(BoardCellPtr cell) {
    if (!cell) {
        throw Base::ArgumentNullException("cell");
    }
    // Must come before the push: Adopt compares the id with the last entry on the list, and the
    // pointer is moved away on the next line.
    Adopt(cell);
    _cells.push_back(std::move(cell));
    const std::size_t idx = _cells.size() - 1;
    // Cell 64 is the first of word 1, which has to exist before SetOpen writes to it.
    if (idx % 64 == 0) {
        _openBits.push_back(0);
    }
    SetOpen(idx, _open[idx] != 0);
}

void BoardData::ReserveCells(std::size_t extra) {
    const std::size_t needed = _cells.size() + extra;
    if (needed > _cells.capacity()) {
        // With 100 cells filling a capacity of 100, asking for 4 more reserves 200, not 104.
        const std::size_t room = std::max(needed, _cells.capacity() * 2);
        _cells.reserve(room);
        _digits.reserve(room);
        _open.reserve(room);
        _openBits.reserve((room + 63) / 64);
    }
}

void BoardData::EraseCells(std::size_t first, std::size_t count) {
    const auto begin = static_cast<std::ptrdiff_t>(first);
    const auto end = static_cast<std::ptrdiff_t>(first + count);
    for (auto it = _cells.begin() + begin; it != _cells.begin() + end; ++it) {
        Drop(*it);
    }
    _cells.erase(_cells.begin() + begin, _cells.begin() + end);
    _digits.erase(_digits.begin() + begin, _digits.begin() + end);
    _open.erase(_open.begin() + begin, _open.begin() + end);
    // Later cells moved down, so their hints follow: after erasing 3 cells from 10 on, the former
    // cell 13 gets index 10. A stale hint would fail its check and cost a search.
    for (std::size_t i = first; i < _cells.size(); ++i) {
        if (_cells[i]) {
            _cells[i]->_index = i;
        }
    }
    RebuildOpenBits(first);
}

void BoardData::ClearCells() {
    for (auto& cell : _cells) {
        Drop(cell);
    }
    _cells.clear();
    _digits.clear();
    _open.clear();
    _openBits.clear();
    _idsAscending = true;
}

void BoardData::Reset(BoardRules rules) {
    ClearCells();
    // A cell another list shared may have left the arrays out of step;
    // with no cells they are in step again.
    _inStep = true;
    _rules = std::move(rules);
    _pattern.reset();
    _nextCellId = CellId(0);
    _nextPatternIdx = 0;
    _cellGeneration = 0;
    _matchSettings = MatchSettings::Everything;
}

int BoardData::IndexOf(std::uint32_t id) const {
    // Ids ascend strictly, so where none were removed below it a cell's
    // index is its distance from the first id; else the search finds it.
    if (!_cells.empty() && _cells.front() && id >= _cells.front()->Id()) {
        // With ids 5, 6, 8, id 6 is guessed at index 1 and found there. Id 8 is guessed at 3, past
        // the end, and the search below finds it at 2.
        const std::uint64_t guess = std::uint64_t{id} - _cells.front()->Id();
        if (guess < _cells.size()) {
            const auto& cell = _cells[static_cast<std::size_t>(guess)];
            if (cell && cell->Id() == id) {
                return static_cast<int>(guess);
            }
        }
    }
    // The search below dereferences the entries it visits. Adopt clears _inStep for a null entry,
    // so this linear scan is needed only when the arrays are out of step.
    if (!_inStep && std::find(_cells.begin(), _cells.end(), nullptr) != _cells.end()) {
        return -1;
    }
    const auto it =
        std::lower_bound(_cells.begin(), _cells.end(), id,
                         [](const BoardCellPtr& cell, std::uint32_t value) { return cell->Id() < value; });
    if (it == _cells.end() || (*it)->Id() != id) {
        return -1;
    }
    return static_cast<int>(it - _cells.begin());
}

int BoardData::PreviousOpen(int from) const {
    if (from < 0 || _cells.empty()) {
        return -1;
    }
    const auto last = static_cast<std::size_t>(std::min(from, static_cast<int>(_cells.size()) - 1));
    std::size_t word = last / 64;
    const unsigned bit = static_cast<unsigned>(last % 64);
    std::uint64_t bits = _openBits[word];
    // Clears the bits above `from`: bit 5 keeps bits 0 to 5 with the mask 63. Bit 63 needs the
    // whole word, and its shift by 64 would be undefined.
    if (bit != 63) {
        bits &= (std::uint64_t{1} << (bit + 1)) - 1;
    }
    while (bits == 0) {
        if (word == 0) {
            return -1;
        }
        bits = _openBits[--word];
    }
    // The highest set bit is the nearest open cell: in word 1 with bit 3 highest there are 60
    // leading zeros, giving 64 + 63 - 60 = 67.
    return static_cast<int>(word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits)));
}

void BoardData::SetPattern(std::optional<BitArray> pattern) {
    _pattern = NonEmpty(std::move(pattern));
}

bool BoardData::IsNextPositionPlayable() const {
    if (!_pattern) {
        return true;
    }
    return (*_pattern)[_nextPatternIdx % _pattern->size()];
}

CellId BoardData::GetNextCellId() {
    // The index wraps at the pattern's end: after 5 in a pattern of 6 comes 0.
    _nextPatternIdx = _pattern ? static_cast<std::uint8_t>((_nextPatternIdx + 1u) % _pattern->size()) : 0;
    const CellId id = _nextCellId;
    _nextCellId = CellId(_nextCellId.Value + 1);
    return id;
}

void BoardData::AssignClone(const BoardData& other) {
    if (&other == this) {
        return;
    }
    _width = other._width;
    // The rules are cloned before Reset empties the list, so a failed clone throws while the cells
    // are still here.
    BoardRules rules;
    rules.reserve(other._rules.size());
    for (const auto& rule : other._rules) {
        auto copy = rule->Clone();
        if (!copy) {
            throw Base::InvalidCastException("A board rule's clone is not a board rule");
        }
        rules.push_back(std::move(copy));
    }
    Reset(std::move(rules));
    ReserveCells(other._cells.size());
    for (const auto& cell : other._cells) {
        // NewCell can reuse the objects Reset has just dropped; AppendCell then makes this data
        // their owner.
        AppendCell(NewCell(cell->Id(), cell->Number(), cell->IsClosed(), cell->Generation()));
    }
    _pattern = other._pattern;
    _nextCellId = other._nextCellId;
    // Comes after the cells and the pattern are copied, since it is derived from both.
    _nextPatternIdx = CountModLength(_cells.size(), _pattern);
}

std::shared_ptr<BoardData> BoardData::Clone() const {
    CellList cells;
    cells.reserve(_cells.size());
    for (const auto& cell : _cells) {
        cells.push_back(cell->Clone());
    }
    BoardRules rules;
    rules.reserve(_rules.size());
    for (const auto& rule : _rules) {
        auto copy = rule->Clone();
        if (!copy) {
            throw Base::InvalidCastException("A board rule's clone is not a board rule");
        }
        rules.push_back(std::move(copy));
    }
    // The 0 restarts only the data's own generation counter; each cloned cell keeps its
    // Generation.
    return std::make_shared<BoardData>(_width, std::move(cells), std::move(rules), _nextCellId, _pattern,
                                       std::nullopt, 0, MatchSettings::Everything);
}

} // namespace Corvane::Tallyrun::Gameplay
