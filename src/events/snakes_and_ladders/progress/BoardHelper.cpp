/*
 * Works out where a move ends and whether a list of dice finishes a board, without changing the
 * board.
 */
#include "events/snakes_and_ladders/progress/BoardHelper.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::BoardHelper {

std::uint32_t GetMoverFinalPosition(std::uint32_t position,
                                    std::span<const SnakesAndLaddersEventBoardMover> movers) {
    const auto mover = std::ranges::find_if(movers, [position](const auto& m) { return m.From == position; });
    // The mover's end isn't looked up again: with 4 to 14 and 14 to 7, cell 4 gives 14.
    return mover == movers.end() ? position : mover->To;
}

bool ValidateRollsPattern(std::span<const std::uint8_t> dices, const SnakesAndLaddersEventBoardData& board) {
    std::uint32_t position = 1;
    for (const std::uint8_t dice : dices) {
        position += dice;
        // Tested before the movers, so passing the end counts: on 10 cells, 8 + 5 finishes.
        if (position >= board.BoardSize) {
            return true;
        }
        position = GetMoverFinalPosition(position, board.Movers);
    }
    return false;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::BoardHelper
