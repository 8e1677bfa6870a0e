#pragma once

#include "session/api/IBoosterHost.h"

namespace Corvane::Tallyrun::Gameplay {

// The boosters' host while no game runs: no board, no pair, input not
// locked, every click ignored (the game counts as ending) and the input
// rules left alone.
class NoBoosterHost final : public IBoosterHost {
public:
    const BoardModel* Board() const override { return nullptr; }
    bool IsUiBlocked() const override { return false; }
    bool IsGameEnding() const override { return true; }
    bool IsAllowed(const IBoardInputCommand&) const override { return false; }
    void AddRule(BoardAllowanceRulePtr) override {}
    void RemoveRule(const BoardAllowanceRulePtr&) override {}
    std::optional<std::pair<CellId, CellId>> HighlightHintPair(float) override { return std::nullopt; }
    void UnselectCells(UnselectReason) override {}
};

} // namespace Corvane::Tallyrun::Gameplay
