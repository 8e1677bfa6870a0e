#pragma once

#include "session/api/IBoosterHost.h"

namespace Corvane::Tallyrun::Gameplay {

class GameSelectionController;
class RuntimeGameData;

// The boosters' host over one running game: its state and its selection.
// Made by the game controller after its selection; both must outlive it.
class GameBoosterHost final : public IBoosterHost {
public:
    GameBoosterHost(RuntimeGameData& data, GameSelectionController& selection)
        : _data(data), _selection(selection) {}

    const BoardModel* Board() const override;
    bool IsUiBlocked() const override;
    bool IsGameEnding() const override;
    bool IsAllowed(const IBoardInputCommand& command) const override;
    void AddRule(BoardAllowanceRulePtr rule) override;
    void RemoveRule(const BoardAllowanceRulePtr& rule) override;
    std::optional<std::pair<CellId, CellId>> HighlightHintPair(float delayOnAdd) override;
    void UnselectCells(UnselectReason reason) override;

private:
    RuntimeGameData& _data;
    GameSelectionController& _selection;
};

} // namespace Corvane::Tallyrun::Gameplay
