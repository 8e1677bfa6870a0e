/*
 * Copies a live board into its saved record and rebuilds a board from one. Each direction converts
 * the cells through its own single-cell overload and carries the pattern and counters beside them.
 * Loading gathers cells and pattern into locals first, lets the validator judge them, and builds
 * the board only when no fault is found.
 */
#include "board/records/BoardDataConverter.h"

#include "board/format/BoardDataValidator.h"

namespace Corvane::Tallyrun::Gameplay::Data {

BoardDataBinary BoardDataConverter::Convert(const BoardData& data) {
    BoardDataBinary record;
    record.Cells.reserve(data.Cells().size());
    for (const auto& cell : data.Cells()) {
        // The live list must hold no null cell, as each one is dereferenced here.
        record.Cells.push_back(std::make_shared<BoardCellDataBinary>(Convert(*cell)));
    }
    record.Width = data.Width();
    if (const auto& pattern = data.Pattern()) {
        // Without a pattern the array stays empty, which the loading side reads as none.
        record.Pattern.assign(pattern->begin(), pattern->end());
    }
    record.NextCellId = data.NextCellId().Value;
    record.NextPatternIdx = data.NextPatternIdx();
    record.CellGeneration = data.CellGeneration();
    return record;
}

BoardCellDataBinary BoardDataConverter::Convert(const BoardCellData& cell) {
    return {cell.Id(), cell.Number(), cell.IsClosed(), cell.Generation()};
}

std::shared_ptr<BoardData> BoardDataConverter::Convert(const BoardDataBinary& record) {
    BoardData::CellList cells;
    cells.reserve(record.Cells.size());
    for (const auto& cell : record.Cells) {
        // Nulls are dropped before validation, so the checks run on the list the board will really
        // get.
        if (cell) {
            cells.push_back(Convert(*cell));
        }
    }
    std::optional<BitArray> pattern;
    if (!record.Pattern.empty()) {
        pattern.emplace(record.Pattern.begin(), record.Pattern.end());
    }
    // Must come before the construction below, which moves the cells and the pattern out of these
    // locals.
    if (BoardDataValidator::FindFault(record.Width, cells, CellId(record.NextCellId), pattern,
                                      record.NextPatternIdx)) {
        return nullptr;
    }
    // Rules and match settings are not in the record, so a loaded board gets empty rules and
    // Everything.
    return std::make_shared<BoardData>(record.Width, std::move(cells), BoardRules{},
                                       CellId(record.NextCellId), std::move(pattern), record.NextPatternIdx,
                                       record.CellGeneration, MatchSettings::Everything);
}

BoardCellPtr BoardDataConverter::Convert(const BoardCellDataBinary& record) {
    return std::make_shared<BoardCellData>(record.Id, record.Number, record.IsClosed, record.Generation);
}

} // namespace Corvane::Tallyrun::Gameplay::Data
