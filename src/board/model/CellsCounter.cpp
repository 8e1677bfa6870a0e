/*
 * Answers counting and listing questions from the model's flat cell list, with the board width
 * turning list indexes into rows and columns. Nothing is cached, so a call reads the board as it
 * stands then. The id and position forms of the in-between search look up both cells and hand over
 * to the pointer form, which does the walk.
 */
#include "board/model/CellsCounter.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "board/model/Utils.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay {

CellsCounter::CellsCounter(const BoardModel& model) : _model(&model), _data(&model.GetData()) {}

int CellsCounter::InteractiveCellsCount() const {
    const auto& cells = _data->Cells();
    if (!_data->Pattern()) {
        return static_cast<int>(cells.size());
    }
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [](const BoardCellPtr& cell) { return !cell->IsPattern(); }));
}

int CellsCounter::OpenCellsCount() const {
    const auto& cells = _data->Cells();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [](const BoardCellPtr& cell) { return !cell->IsClosed(); }));
}

std::vector<CellAndPos> CellsCounter::EnumerateCells() const {
    const auto& cells = _data->Cells();
    std::vector<CellAndPos> result;
    result.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        result.push_back({cells[i], _model->FindPos(static_cast<int>(i))});
    }
    return result;
}

std::vector<CellAndPos> CellsCounter::EnumerateCellsRow(int row) const {
    if (row < 0 || row >= _model->Height()) {
        throw Base::ArgumentOutOfRangeException("row");
    }
    const auto& cells = _data->Cells();
    const int width = _data->Width();
    // The last row may be partly filled: with width 9 and 20 cells, row 2 runs from index 18 to 20
    // exclusive, giving columns 0 and 1.
    const int end = std::min(static_cast<int>(cells.size()), (row + 1) * width);
    std::vector<CellAndPos> result;
    for (int i = row * width; i < end; ++i) {
        result.push_back({cells[static_cast<std::size_t>(i)], {row, i - row * width}});
    }
    return result;
}

std::vector<BoardCellPtr> CellsCounter::GetCellsInBetween(const BoardCellPtr& a,
                                                          const BoardCellPtr& b) const {
    if (!a) {
        throw Base::ArgumentNullException("a");
    }
    if (!b) {
        throw Base::ArgumentNullException("b");
    }
    const auto [first, second] = Utils::Sort(a, b);
    const CellPos posFirst = _model->FindPos(first);
    const CellPos posSecond = _model->FindPos(second);
    const int width = _data->Width();
    int step = 1;
    if (Utils::IsInTheSameColumn(posFirst, posSecond)) {
        step = width;
    } else if (Utils::IsOnDiagonal(posFirst, posSecond)) {
        // Down a diagonal the index grows by one row plus or minus one column. At width 9 the step
        // is 10 to the right and 8 to the left, so from (0, 4), index 4, to (2, 2), index 20, only
        // index 12 is listed.
        step = posFirst.Col < posSecond.Col ? width + 1 : width - 1;
    }
    std::vector<BoardCellPtr> result;
    const int end = Utils::GetIdx(posSecond, width);
    // A step of 0 would never reach the end, hence the test on step. Neighbouring cells give an
    // empty list.
    for (int i = Utils::GetIdx(posFirst, width) + step; step > 0 && i < end; i += step) {
        result.push_back(_data->Cells()[static_cast<std::size_t>(i)]);
    }
    return result;
}

std::vector<BoardCellPtr> CellsCounter::GetCellsInBetween(CellId a, CellId b) const {
    return GetCellsInBetween(_model->FindCell(a), _model->FindCell(b));
}

std::vector<BoardCellPtr> CellsCounter::GetCellsInBetween(CellPos a, CellPos b) const {
    return GetCellsInBetween(_model->FindCell(a), _model->FindCell(b));
}

} // namespace Corvane::Tallyrun::Gameplay
