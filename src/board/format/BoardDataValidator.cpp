/*
 * Checks the parts of a board in a fixed order and stops at the first broken rule, so the text
 * names one fault even when several exist. The overload for a finished board hands its parts to
 * the other one, so both apply the same rules. Later checks lean on earlier ones: the id
 * comparisons dereference cells the loop has already found non-null.
 */
#include "board/format/BoardDataValidator.h"

#include "base/Format.h"

namespace Corvane::Tallyrun::Gameplay {

std::optional<std::string> BoardDataValidator::FindFault(int width, const BoardData::CellList& cells,
                                                         CellId nextCellId,
                                                         const std::optional<BitArray>& pattern,
                                                         std::uint8_t nextPatternIdx) {
    if (width < 1) {
        return Base::Format("Width {0} is below 1", width);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            return Base::Format("Cell {0} is missing", i);
        }
        const BoardCellData& cell = *cells[i];
        if (cell.Number() > 9) {
            return Base::Format("Cell {0} holds {1}, not a digit 0 to 9", i, cell.Number());
        }
        // Gaps are fine, repeats are not: ids 3, 7 pass, while 3, 3 and 5, 4 fail.
        if (i > 0 && cell.Id() <= cells[i - 1]->Id()) {
            return Base::Format("Cell ids are not strictly ascending: cell {0} has id {1} after id {2}", i,
                                cell.Id(), cells[i - 1]->Id());
        }
    }
    // Ids ascend by now, so the last is the highest and comparing it alone is enough. An empty
    // board accepts any next id.
    if (!cells.empty() && nextCellId.Value <= cells.back()->Id()) {
        return Base::Format("The next cell id {0} is not above the last cell id {1}", nextCellId.Value,
                            cells.back()->Id());
    }
    // Without a pattern the index is not checked at all; a pattern of length 4 allows 0 to 3.
    if (pattern && !pattern->empty() && nextPatternIdx >= pattern->size()) {
        return Base::Format("The next pattern index {0} is not below the pattern length {1}", nextPatternIdx,
                            pattern->size());
    }
    return std::nullopt;
}

std::optional<std::string> BoardDataValidator::FindFault(const BoardData& data) {
    return FindFault(data.Width(), data.Cells(), data.NextCellId(), data.Pattern(), data.NextPatternIdx());
}

} // namespace Corvane::Tallyrun::Gameplay
