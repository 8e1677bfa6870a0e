/*
 * Chooses one move per call by trying the options in a fixed order: stop on a completed board,
 * match a random pair, spend an add, give up. The choice depends on the board and the adds left,
 * since the player keeps nothing between calls.
 */
#include "tools/playtest/BotPlayer.h"

#include "base/Exceptions.h"
#include "board/model/BoardMatches.h"
#include "board/model/CellsCounter.h"
#include "tools/playtest/BoardPlayerInterface.h"

namespace Corvane::Tallyrun::Tools::PlayTest {

MoveResult BotPlayer::TryMakeMove(BoardPlayerInterface& playerInterface) const {
    Gameplay::IBoardInfo& board = playerInterface.Board();
    // Checked first, because a completed board with adds left would otherwise reach the add step.
    if (board.IsCompleted()) {
        return {};
    }
    if (const auto pair = board.Matches().TryFindRandomPairNonUniformly(board.Random())) {
        auto [matchInfo, events] = playerInterface.PerformMatch(pair->CellA, pair->CellB);
        if (matchInfo.GetMatchType() == Gameplay::MatchType::None) {
            throw Base::InvalidOperationException("The pair search gave a pair that does not match: " +
                                                  pair->PosA.ToString() + " " + pair->PosB.ToString());
        }
        return {true, std::move(matchInfo), std::move(events), std::nullopt};
    }
    if (playerInterface.AddsCount() >= 1) {
        // Read before the add, which puts new cells on the board.
        const int openCells = board.GetCellsCounter().OpenCellsCount();
        playerInterface.DuplicateNonClosedCells();
        return {true, std::nullopt, std::nullopt, openCells};
    }
    // A default result has Moved false, which ends the game.
    return {};
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
