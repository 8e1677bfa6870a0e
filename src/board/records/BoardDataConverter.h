#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/records/BoardCellDataBinary.h"
#include "board/records/BoardDataBinary.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay::Data {

// Turns the live board into the saved board record and back.
class BoardDataConverter {
public:
    BoardDataConverter() = delete;

    // Every cell in list order, the pattern as one bool per bit (none for no
    // pattern), the counters and the width as they are.
    static BoardDataBinary Convert(const BoardData& data);
    static BoardCellDataBinary Convert(const BoardCellData& cell);

    // The board of a record read from a save, with no rules; null cells are
    // skipped and an empty pattern is none. A record that breaks the board's
    // invariants (see BoardDataValidator: a width below 1, a digit above 9,
    // ids that do not ascend, a next id or pattern index out of place) gives
    // null, so that the loader falls back as for an unreadable record
    // instead of building a board that fails later.
    static std::shared_ptr<BoardData> Convert(const BoardDataBinary& record);
    static BoardCellPtr Convert(const BoardCellDataBinary& record);
};

} // namespace Corvane::Tallyrun::Gameplay::Data
