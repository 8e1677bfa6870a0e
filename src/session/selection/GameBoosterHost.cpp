/*
 * Forwards each booster request to the game's shared state or to its selection, keeping no state
 * of its own.
 */
#include "session/selection/GameBoosterHost.h"

#include "session/selection/GameSelectionController.h"
#include "session/state/RuntimeGameData.h"

namespace Corvane::Tallyrun::Gameplay {

// The raw pointer shares no ownership: it is null without a board and must not be kept beyond the
// board's life.
const BoardModel* GameBoosterHost::Board() const {
    return _data.GetBoardModel().get();
}

bool GameBoosterHost::IsUiBlocked() const {
    return _data.IsUiBlocked();
}

// A game over that is merely scheduled already counts as ending.
bool GameBoosterHost::IsGameEnding() const {
    return _data.IsGameOverScheduled() || _data.IsGameFinished();
}

bool GameBoosterHost::IsAllowed(const IBoardInputCommand& command) const {
    return _data.GetBoardAllowance()->IsAllowed(command);
}

void GameBoosterHost::AddRule(BoardAllowanceRulePtr rule) {
    _data.GetBoardAllowance()->AddRule(std::move(rule));
}

void GameBoosterHost::RemoveRule(const BoardAllowanceRulePtr& rule) {
    _data.GetBoardAllowance()->RemoveRule(rule);
}

// No tryPair is passed, so the search starts at the board's first pair.
std::optional<std::pair<CellId, CellId>> GameBoosterHost::HighlightHintPair(float delayOnAdd) {
    return _selection.TryToHighlightPair(delayOnAdd, true);
}

void GameBoosterHost::UnselectCells(UnselectReason reason) {
    _selection.UnselectCells(reason);
}

} // namespace Corvane::Tallyrun::Gameplay
