/*
 * Implements two observers of play-test games: a shared instance of the null one, and one that
 * appends a pair of branching counts for each board it is shown.
 */
#include "board/model/BoardMatches.h"
#include "tools/playtest/PlayTestBranchingAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestNullAdditionalInfoStorage.h"

namespace Corvane::Tallyrun::Tools::PlayTest {

const std::shared_ptr<PlayTestNullAdditionalInfoStorage>& PlayTestNullAdditionalInfoStorage::Instance() {
    // Initialised once even when several threads ask at the same time, as C++ guarantees for local
    // statics.
    static const auto instance = std::make_shared<PlayTestNullAdditionalInfoStorage>();
    return instance;
}

void PlayTestBranchingAdditionalInfoStorage::Init(Gameplay::IBoardInfo& board) {
    // The start board has no match, so it is recorded like an add step.
    Store(std::nullopt, board);
}

void PlayTestBranchingAdditionalInfoStorage::Store(const std::optional<Gameplay::MatchInfo>& /*matchInfo*/,
                                                   Gameplay::IBoardInfo& board) {
    std::int32_t branchingCells = 0;
    std::int32_t partners = 0;
    for (const auto& cell : board.Cells()) {
        const auto count = static_cast<std::int32_t>(
            board.Matches().EnumeratePairsTo(cell, Gameplay::CellNeighboursSelectMode::All).size());
        // Cells with 1, 2 and 3 partners record the step (2, 5): the first has no choice and is
        // left out of both numbers.
        if (count > 1) {
            ++branchingCells;
            partners += count;
        }
    }
    _moves.emplace_back(branchingCells, partners);
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
