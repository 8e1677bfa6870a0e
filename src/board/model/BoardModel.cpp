/*
 * Keeps one board's cells, rules, settings and random source together and answers questions about
 * them. Cells and rules live in a shared BoardData, and lookups turn an id or a position into an
 * index into its cell list. Construction, copying and both resets end by calling Init on each rule
 * with the model's current settings, so a new path that swaps rules or settings has to do the
 * same. Matchability combines a cell's closed flag with the answers of all the rules.
 */
#include "board/model/BoardModel.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/model/Utils.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {
namespace {

constexpr int DefaultCapacity = 54; // six rows of nine

// Called from the initialiser list, so a null pointer throws before the constructor body walks the
// rules.
std::shared_ptr<BoardData> CheckedData(std::shared_ptr<BoardData> data) {
    if (!data) {
        throw Base::ArgumentNullException("data");
    }
    return data;
}

std::shared_ptr<Base::Random> RandomOf(const BoardModelSettings& settings) {
    return settings.Random ? settings.Random : std::make_shared<Base::Random>();
}

} // namespace

BoardModel::BoardModel(int width, Settings settings, BoardRules rules)
    : BoardModel(std::make_shared<BoardData>(width, DefaultCapacity, std::move(rules)), std::move(settings)) {
}

// RandomOf reads the member _settings because the parameter has been moved from by then; this
// needs _settings to be declared before _random. The data is held, not cloned, so the caller's
// pointer still refers to this board.
BoardModel::BoardModel(std::shared_ptr<BoardData> data, Settings settings)
    : _data(CheckedData(std::move(data))), _settings(std::move(settings)), _random(RandomOf(_settings)) {
    for (const auto& rule : _data->Rules()) {
        rule->Init(_settings);
    }
}

// The cells are cloned but the random source is shared: a draw made through the copy also advances
// the original's sequence.
BoardModel::BoardModel(const BoardModel& other)
    : _data(other._data->Clone()), _settings(other._settings), _random(other._random),
      _runtimeData(other._runtimeData) {
    for (const auto& rule : _data->Rules()) {
        rule->Init(_settings);
    }
}

// Copies into a temporary first, so a throwing copy leaves this board unchanged. The inner
// assignment must resolve to move assignment; without one it would call this operator again
// without end.
BoardModel& BoardModel::operator=(const BoardModel& other) {
    if (this != &other) {
        *this = BoardModel(other);
    }
    return *this;
}

void BoardModel::Reset(Settings settings, BoardRules rules) {
    _data->Reset(std::move(rules));
    Restart(std::move(settings));
}

void BoardModel::Reset(const BoardData& data, Settings settings) {
    _data->AssignClone(data);
    Restart(std::move(settings));
}

// Runs after _data has its new rules, since Init reaches whatever rules are there at that moment.
// Settings without a Random get a fresh source, so the earlier sequence is not continued.
void BoardModel::Restart(Settings settings) {
    _settings = std::move(settings);
    _random = RandomOf(_settings);
    _runtimeData = {};
    for (const auto& rule : _data->Rules()) {
        rule->Init(_settings);
    }
}

int BoardModel::CalculateHeight(int count, int width) {
    return Utils::CalculateHeight(count, width);
}

int BoardModel::Height() const {
    return Utils::CalculateHeight(static_cast<int>(Cells().size()), Width());
}

int BoardModel::IndexOf(CellId id) const {
    return _data->IndexOf(id.Value);
}

BoardCellPtr BoardModel::FindCell(CellId id) const {
    const int idx = IndexOf(id);
    return idx < 0 ? nullptr : Cells()[static_cast<std::size_t>(idx)];
}

CellPos BoardModel::FindPos(const BoardCellPtr& cell) const {
    if (!cell) {
        throw Base::ArgumentNullException("data");
    }
    const int idx = _data->IndexOfCell(*cell);
    if (idx < 0) {
        throw Base::InvalidOperationException(Base::Format("Model {0} not found on board", cell->ToString()));
    }
    return FindPos(idx);
}

// Index 23 on a board nine wide gives row 2, column 5. The index is not checked against the cell
// count.
CellPos BoardModel::FindPos(int idx) const {
    return {idx / Width(), idx % Width()};
}

BoardCellPtr BoardModel::TryToFindCell(CellPos pos) const {
    if (pos.Row < 0 || pos.Row >= Height() || pos.Col < 0 || pos.Col >= Width()) {
        return nullptr;
    }
    // The row and column test is not enough when the last row is partly filled: 20 cells in nine
    // columns leave row 2 with columns 0 and 1 only.
    const auto idx = static_cast<std::size_t>(Utils::GetIdx(pos, Width()));
    return idx < Cells().size() ? Cells()[idx] : nullptr;
}

BoardCellPtr BoardModel::FindCell(CellPos pos) const {
    if (pos.Row < 0 || pos.Row >= Height() || pos.Col < 0 || pos.Col >= Width()) {
        throw Base::ArgumentOutOfRangeException(
            "cellPos",
            Base::Format("The cell {0} is not within the board ({1}, {2})", pos, Width(), Height()));
    }
    const auto idx = static_cast<std::size_t>(Utils::GetIdx(pos, Width()));
    if (idx >= Cells().size()) {
        throw Base::ArgumentOutOfRangeException(
            "cellPos",
            Base::Format("The cell {0} is not within the board cells count {1}", pos, Cells().size()));
    }
    return Cells()[idx];
}

namespace {

// The returned reference outlives the local pointer because the board still holds the cell; it
// must not be kept past a change to the cell list.
const BoardCellData& RequireCell(const BoardModel& model, CellId id) {
    const auto cell = model.FindCell(id);
    if (!cell) {
        throw Base::ArgumentException(Base::Format("The cell #{0} is not on the board", id.Value), "id");
    }
    return *cell;
}

// An open cell that every rule lets through the given test.
bool OpenAndAllowed(const BoardRules& rules, const BoardCellData& cell,
                    bool (IBoardModelRule::*test)(CellId) const) {
    // With no rules all_of is true, so being open is enough. A single refusing rule is enough to
    // fail the cell.
    return !cell.IsClosed() && std::all_of(rules.begin(), rules.end(),
                                           [&](const auto& rule) { return ((*rule).*test)(cell.Id()); });
}

} // namespace

bool BoardModel::IsCellMatchable(CellId id) const {
    return IsCellMatchable(RequireCell(*this, id));
}

bool BoardModel::IsCellMatchable(const BoardCellData& cell) const {
    return OpenAndAllowed(Rules(), cell, &IBoardModelRule::IsCellMatchable);
}

bool BoardModel::IsCellHighlightable(const BoardCellData& cell) const {
    return OpenAndAllowed(Rules(), cell, &IBoardModelRule::IsCellHighlightable);
}

bool BoardModel::IsMatchableOver(CellId id) const {
    return IsMatchableOver(RequireCell(*this, id));
}

// An open cell blocks unless at least one rule lets matches pass over it; a closed one lets them
// pass unless at least one rule forbids it. With no rules, open cells block and closed cells do
// not.
bool BoardModel::IsMatchableOver(const BoardCellData& cell) const {
    const auto& rules = Rules();
    if (!cell.IsClosed()) {
        return std::any_of(rules.begin(), rules.end(), [&cell](const auto& rule) {
            return rule->IsMatchAllowedOverActiveCell(cell.Id());
        });
    }
    return std::none_of(rules.begin(), rules.end(), [&cell](const auto& rule) {
        return rule->IsMatchProhibitedOverClosedCell(cell.Id());
    });
}

std::vector<BoardCellPtr> BoardModel::ActiveCells() const {
    std::vector<BoardCellPtr> active;
    for (const auto& cell : Cells()) {
        if (IsCellMatchable(*cell)) {
            active.push_back(cell);
        }
    }
    return active;
}

// Rules are not asked, so an open cell that a rule makes unmatchable still keeps the board
// incomplete. In the full scan an empty board counts as completed.
bool BoardModel::IsCompleted() const {
    if (_data->IsInStep()) {
        return !_data->HasOpenCell();
    }
    return std::all_of(Cells().begin(), Cells().end(),
                       [](const BoardCellPtr& cell) { return cell->IsClosed(); });
}

std::unique_ptr<BoardModel> BoardModel::Clone() const {
    return std::make_unique<BoardModel>(*this);
}

} // namespace Corvane::Tallyrun::Gameplay
