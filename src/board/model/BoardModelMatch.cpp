// The match rule: the path test, the rows a match removes and applying it.
#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "board/model/Utils.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// An absent list counts as holding no rows.
bool Contains(const std::optional<std::vector<int>>& rows, int row) {
    return rows && std::find(rows->begin(), rows->end(), row) != rows->end();
}

void Append(BoardActionEvents& events, BoardActionEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// Looks only at the cells strictly between the two indices, so `from` should be the lower one and
// `step` positive. With width 9, going from 2 to 20 by 9 tests index 11 alone and sets `passed` to
// 1. The count is meaningful only when the result is true.
bool BoardModel::IsCrossable(int from, int to, int step, int& passed) const {
    passed = 0;
    const auto& cells = Cells();
    if (Rules().empty() && _data->IsInStep()) {
        // Without rules exactly the closed cells may be crossed.
        const auto& open = _data->OpenFlags();
        for (int i = from + step; i < to; i += step) {
            if (open[static_cast<std::size_t>(i)] != 0) {
                return false;
            }
            ++passed;
        }
        return true;
    }
    for (int i = from + step; i < to; i += step) {
        if (!IsMatchableOver(*cells[static_cast<std::size_t>(i)])) {
            return false;
        }
        ++passed;
    }
    return true;
}

// The excepted cells are compared as objects, not by digit or id, and null excepts none. Passing
// the two cells of a match asks whether the row would be closed once they are, without changing
// the board.
bool BoardModel::IsRowClosedExcept(int row, const BoardCellData* a, const BoardCellData* b) const {
    if (row < 0) {
        return true;
    }
    const auto& cells = Cells();
    const auto start = static_cast<std::size_t>(row) * static_cast<std::size_t>(Width());
    // Cuts a partial last row to the cells it has: with 20 cells and width 9, row 2 covers indices
    // 18 and 19. For a row past the end the range is empty and the row counts as closed.
    const auto end = std::min(cells.size(), start + static_cast<std::size_t>(Width()));
    if (_data->IsInStep()) {
        const auto& open = _data->OpenFlags();
        for (auto i = start; i < end; ++i) {
            if (open[i] != 0 && cells[i].get() != a && cells[i].get() != b) {
                return false;
            }
        }
        return true;
    }
    for (auto i = start; i < end; ++i) {
        const BoardCellData* cell = cells[i].get();
        if (!cell->IsClosed() && cell != a && cell != b) {
            return false;
        }
    }
    return true;
}

// Asks the rules about the board as it stands, whereas RulesWillKeepLine also tells them the
// pending match and the rows listed so far. One rule that objects is enough to keep the line.
bool BoardModel::RulesKeepLine(int row) const {
    return std::any_of(Rules().begin(), Rules().end(),
                       [&](const auto& rule) { return rule->IsLineOccupied(*this, row); });
}

bool BoardModel::RulesWillKeepLine(int row, const BoardCellPtr& a, const BoardCellPtr& b,
                                   const std::optional<std::vector<int>>& rows) const {
    // Rules receive a plain pointer, null while no row has been listed.
    const std::vector<int>* listed = rows ? &*rows : nullptr;
    return std::any_of(Rules().begin(), Rules().end(),
                       [&](const auto& rule) { return rule->WillLineBeOccupied(*this, row, a, b, listed); });
}

MatchInfo BoardModel::GetMatchInfo(CellPos a, CellPos b) const {
    return GetMatchInfo(FindCell(a), FindCell(b));
}

MatchInfo BoardModel::GetMatchInfo(CellId a, CellId b) const {
    return GetMatchInfo(FindCell(a), FindCell(b));
}

MatchInfo BoardModel::GetMatchInfo(const BoardCellPtr& a, const BoardCellPtr& b) const {
    if (!a) {
        throw Base::ArgumentNullException("a");
    }
    if (!b) {
        throw Base::ArgumentNullException("b");
    }
    if (a->IsClosed() || b->IsClosed()) {
        return MatchInfo::None();
    }
    const MatchKind kind = Utils::NumbersMatchType(a->Number(), b->Number());
    if (kind == MatchKind::None) {
        return MatchInfo::None();
    }
    // The earlier cell by id first, as Utils::Sort orders them, without
    // copying the cells' shared pointers.
    const bool aFirst = a->Id() < b->Id();
    // IsCrossable walks upward through the list, so the cell with the lower index has to come
    // first; ids stand in for that order because appends hand them out rising.
    const BoardCellPtr& first = aFirst ? a : b;
    const BoardCellPtr& second = aFirst ? b : a;
    const CellPos posFirst = FindPos(first);
    const CellPos posSecond = FindPos(second);
    const int width = Width();
    const int firstIdx = Utils::GetIdx(posFirst, width);
    const int secondIdx = Utils::GetIdx(posSecond, width);

    MatchType type = MatchType::None;
    int distance = 0;
    int passed = 0;
    bool rowToRow = false;
    int rowToRowDistance = 0;
    // Step 1 follows reading order across row ends. When both arguments are the same cell there is
    // nothing to cross, so the result is a Horizontal match of distance 0.
    if (IsCrossable(firstIdx, secondIdx, 1, passed)) {
        if (Utils::IsInTheSameRow(posFirst, posSecond)) {
            type = MatchType::Horizontal;
            distance = passed;
        } else {
            // Only remembered for now, because a column or diagonal path takes precedence. With
            // width 9, cells 4 and 13 and closed cells between them, this path passes 8 cells, yet
            // the match is reported as Vertical with distance 0.
            rowToRow = true;
            rowToRowDistance = passed;
        }
    }
    if (type == MatchType::None && Utils::IsInTheSameColumn(posFirst, posSecond) &&
        IsCrossable(firstIdx, secondIdx, width, passed)) {
        type = MatchType::Vertical;
        distance = passed;
    }
    if (type == MatchType::None && Utils::IsOnDiagonal(posFirst, posSecond)) {
        // One row down and one column right is width + 1, one column left is width - 1: with width
        // 9, index 4 leads to 14 or to 12. A step of 0, as width 1 would give, must not reach
        // IsCrossable, whose loop would not advance.
        const int step = posFirst.Col < posSecond.Col ? width + 1 : width - 1;
        if (step > 0 && IsCrossable(firstIdx, secondIdx, step, passed)) {
            type = MatchType::Diagonal;
            distance = passed;
        }
    }
    if (type == MatchType::None && rowToRow) {
        type = MatchType::RowToRow;
        distance = rowToRowDistance;
    }
    if (type == MatchType::None) {
        return MatchInfo::None();
    }

    // Stays absent until a row is added, so a match that removes nothing carries no list at all.
    std::optional<std::vector<int>> rows;
    const auto add = [&rows](int row) {
        if (!rows) {
            rows.emplace();
        }
        rows->push_back(row);
    };
    // The match's own rows are judged first, as though its two cells were already closed, so that
    // they are in the list when the rules are asked about the other rows.
    if (IsRowClosedExcept(posFirst.Row, first.get(), second.get()) && !RulesKeepLine(posFirst.Row)) {
        add(posFirst.Row);
    }
    // The first test keeps a match within one row from listing that row twice.
    if (posSecond.Row != posFirst.Row && IsRowClosedExcept(posSecond.Row, first.get(), second.get()) &&
        !RulesKeepLine(posSecond.Row)) {
        add(posSecond.Row);
    }
    const int height = Height();
    if (Rules().empty() && _data->IsInStep()) {
        // As below; a row other than the match's own two holds neither of
        // its cells, so it is closed when the next open cell lies past it.
        for (int row = 0; row < height; ++row) {
            const int next = _data->NextOpen(row * width);
            // For example, with width 9 and the next open cell at index 20, rows 0 and 1 are
            // handled by the inner loop and the outer increment steps over row 2, so the search
            // resumes at 27. A negative result means no open cell is left, and the remaining rows
            // are all closed.
            const int openRow = next < 0 ? height : next / width;
            for (; row < openRow; ++row) {
                if (row != posFirst.Row && row != posSecond.Row) {
                    add(row);
                }
            }
        }
    } else if (Rules().empty()) {
        // No rule keeps a line, and the rows listed so far are the match's
        // own two or rows passed already, so only those two need skipping.
        for (int row = 0; row < height; ++row) {
            if (row != posFirst.Row && row != posSecond.Row &&
                IsRowClosedExcept(row, first.get(), second.get())) {
                add(row);
            }
        }
    } else {
        for (int row = 0; row < height; ++row) {
            // The list grows during this loop, so a rule asked about a later row sees the earlier
            // ones already in it. An own row that RulesKeepLine held back is asked about again
            // here, this time with the pending match known.
            if (!Contains(rows, row) && IsRowClosedExcept(row, first.get(), second.get()) &&
                !RulesWillKeepLine(row, first, second, rows)) {
                add(row);
            }
        }
    }
    // No row is listed twice, so a list as long as the board is high covers every row.
    const bool fieldCleared = rows && static_cast<int>(rows->size()) == height;
    // Undoes the swap by id, so the positions match the order in which the caller gave the cells.
    const CellPos posA = first == a ? posFirst : posSecond;
    const CellPos posB = second == b ? posSecond : posFirst;
    MatchInfo result(a, b, posA, posB, type, kind, distance, std::move(rows), fieldCleared);
    // The rules judge the finished result, rows included, and a single refusal turns the whole
    // match into None.
    for (const auto& rule : Rules()) {
        if (!rule->IsMatchAllowed(*this, result)) {
            return MatchInfo::None();
        }
    }
    return result;
}

bool BoardModel::IsMatchable(const BoardCellPtr& a, const BoardCellPtr& b) const {
    if (!a) {
        throw Base::ArgumentNullException("a");
    }
    if (!b) {
        throw Base::ArgumentNullException("b");
    }
    // A lighter test than GetMatchInfo: a true result does not mean that the cells can be matched
    // where they lie.
    return !a->IsClosed() && !b->IsClosed() && Utils::NumbersMatch(a->Number(), b->Number());
}

bool BoardModel::IsMatchable(CellId a, CellId b) const {
    return IsMatchable(FindCell(a), FindCell(b));
}

bool BoardModel::IsMatchable(CellPos a, CellPos b) const {
    return IsMatchable(FindCell(a), FindCell(b));
}

BoardActionEvents BoardModel::PerformMatch(const MatchInfo& matchInfo) {
    const auto& lines = matchInfo.LinesRemoved();
    const bool removesRows = lines && !lines->empty();
    if (matchInfo.GetMatchType() == MatchType::None && !removesRows) {
        return {};
    }
    BoardActionEvents events;
    for (const auto& rule : Rules()) {
        // Runs while the cells are still open and the rows in place, so the positions in
        // `matchInfo` still fit the board.
        Append(events, rule->OnBeforeMatch(*this, matchInfo));
    }
    // A result from GetLineMatchInfo has null cells and goes straight on to the rows.
    if (matchInfo.CellA() && matchInfo.CellB()) {
        matchInfo.CellA()->Close();
        if (matchInfo.CellB() != matchInfo.CellA()) {
            matchInfo.CellB()->Close();
        }
    }
    if (removesRows) {
        // Highest first, so the rows still to go keep their indices.
        std::vector<int> rows = *lines;
        // The list can arrive out of order, as GetMatchInfo puts the match's own rows before the
        // others. For rows 2 and 5, removing 2 first would turn 5 into 4.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (const int row : rows) {
            RemoveLine(row);
        }
    }
    for (const auto& rule : Rules()) {
        // By now the rows are gone, so positions in `matchInfo` describe the board before the
        // removal.
        Append(events, rule->OnAfterMatch(*this, matchInfo));
    }
    return events;
}

void BoardModel::RemoveLine(int row) {
    const int height = Height();
    if (row < 0 || row >= height) {
        throw Base::ArgumentOutOfRangeException("row");
    }
    const int width = Width();
    const bool lastRow = row == height - 1;
    // The last row may be partial: 20 cells of width 9 leave 20 - 18 = 2 to remove.
    const int removed = lastRow ? static_cast<int>(Cells().size()) - row * width : width;
    _data->EraseCells(static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                      static_cast<std::size_t>(removed));
    if (lastRow && _data->Pattern()) {
        // A partial last row moves the index on to where the completed row
        // would have left it; a full one leaves it where it was.
        const int length = _data->PatternLength();
        // For example, with width 9, pattern length 9, index 2 and 2 cells removed, (9 + 2 - 2) %
        // 9 gives 0. As `removed` is at most the width, the sum does not go negative.
        _data->SetNextPatternIdx(
            static_cast<std::uint8_t>((width + _data->NextPatternIdx() - removed) % length));
    }
}

MatchInfo BoardModel::GetLineMatchInfo() const {
    // Created at once, so unlike in GetMatchInfo the list is present even when no row qualifies;
    // PerformMatch treats an empty list as nothing to do.
    std::optional<std::vector<int>> rows(std::in_place);
    const int height = Height();
    for (int row = 0; row < height; ++row) {
        if (IsRowClosedExcept(row, nullptr, nullptr) && !RulesKeepLine(row)) {
            rows->push_back(row);
        }
    }
    // The second pass gives rows held back by the first another chance, now that the rules can see
    // which rows are going. Rows found here are appended after the others, so the list may not be
    // sorted.
    for (int row = 0; row < height; ++row) {
        if (!Contains(rows, row) && IsRowClosedExcept(row, nullptr, nullptr) &&
            !RulesWillKeepLine(row, nullptr, nullptr, rows)) {
            rows->push_back(row);
        }
    }
    const bool fieldCleared = static_cast<int>(rows->size()) == height;
    return MatchInfo(nullptr, nullptr, CellPos::Invalid(), CellPos::Invalid(), MatchType::None,
                     MatchKind::None, 0, std::move(rows), fieldCleared);
}

std::optional<std::vector<CellAndPos>>
BoardModel::GetDisplacedCellsBeforeMatch(const std::optional<std::vector<int>>& rows) const {
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    std::vector<CellAndPos> moved;
    const int height = Height();
    // Rows are walked from the top, so each moves up by the number of removed rows above it.
    // Removing rows 1 and 3 moves row 2 to 1 and row 4 to 2, whatever order they are listed in.
    int removedAbove = 0;
    for (int row = 0; row < height; ++row) {
        if (Contains(rows, row)) {
            ++removedAbove;
            continue;
        }
        if (removedAbove == 0) {
            continue;
        }
        for (const auto& [cell, pos] : EnumerateCellsRow(row)) {
            // Pattern cells are left out, so the result can hold fewer cells than the rows that
            // move.
            if (!cell->IsPattern()) {
                moved.push_back({cell, {row - removedAbove, pos.Col}});
            }
        }
    }
    return moved;
}

bool BoardModel::IsLineEmpty(int row) const {
    return IsRowClosedExcept(row, nullptr, nullptr) && !RulesKeepLine(row);
}

// Closes the cell alone: no row is removed and no rule is called, even if this was the last open
// cell of its row.
void BoardModel::CloseCell(CellPos pos) {
    FindCell(pos)->Close();
}

void BoardModel::Clear() {
    _data->ClearCells();
}

// Looks for an open cell directly below a closed one. Comparing neighbours is enough, because a
// column with an open cell anywhere below a closed one has such a pair. The scan starts at the
// second row, as the first has nothing above it.
bool BoardModel::CanCollapse() const {
    const auto& cells = Cells();
    const auto width = static_cast<std::size_t>(Width());
    for (std::size_t i = width; i < cells.size(); ++i) {
        if (!cells[i]->IsClosed() && cells[i - width]->IsClosed()) {
            return true;
        }
    }
    return false;
}

// In each column the open digits rise to the top and the closed ones sink, both keeping their
// order. The cell objects stay where they are in the list; only digits and closed flags are
// rewritten.
std::vector<CellAndPos> BoardModel::PerformCollapse() {
    std::vector<CellAndPos> moves;
    const auto& cells = Cells();
    const int width = Width();
    struct Face {
        std::uint8_t Number;
        bool Closed;
    };
    for (int col = 0; col < width; ++col) {
        std::vector<BoardCellPtr> column;
        for (auto i = static_cast<std::size_t>(col); i < cells.size(); i += static_cast<std::size_t>(width)) {
            column.push_back(cells[i]);
        }
        std::vector<BoardCellPtr> order;
        std::copy_if(column.begin(), column.end(), std::back_inserter(order),
                     [](const BoardCellPtr& cell) { return !cell->IsClosed(); });
        std::copy_if(column.begin(), column.end(), std::back_inserter(order),
                     [](const BoardCellPtr& cell) { return cell->IsClosed(); });
        if (order == column) {
            continue;
        }
        // The faces are copied before anything is written because `order` and `column` share the
        // same objects. For a closed 3 above an open 5, writing 5 to the top first would lose the
        // 3 that the bottom cell needs.
        std::vector<Face> faces;
        for (const auto& cell : order) {
            faces.push_back({cell->Number(), cell->IsClosed()});
        }
        for (std::size_t r = 0; r < column.size(); ++r) {
            if (column[r] == order[r]) {
                continue;
            }
            column[r]->SetNumber(faces[r].Number);
            column[r]->SetIsClosed(faces[r].Closed);
            // Each move pairs the cell a face came from with the place it went to, so the board's
            // object at that place is a different one.
            moves.push_back({order[r], {static_cast<int>(r), col}});
        }
    }
    return moves;
}

} // namespace Corvane::Tallyrun::Gameplay
