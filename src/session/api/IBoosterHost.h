#pragma once

#include "board/model/BoardModel.h"
#include "board/model/CellId.h"
#include "session/api/IBoardAllowance.h"
#include "session/api/UnselectReason.h"

#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Gameplay {

// What the boosters may ask of and do to the running game. The game
// controller hands its host to the boosters once its selection exists and
// takes it back before the selection goes; in between, the host's answers
// are the running game's. Main thread only.
class IBoosterHost {
public:
    virtual ~IBoosterHost() = default;

    // The board being played; null before its first field is built.
    virtual const BoardModel* Board() const = 0;
    // Board input is locked (an animation, a popup): the buttons are too.
    virtual bool IsUiBlocked() const = 0;
    // The game over is scheduled or the game has finished; a booster click
    // then does nothing.
    virtual bool IsGameEnding() const = 0;

    // The game's input rules; see IBoardAllowance.
    virtual bool IsAllowed(const IBoardInputCommand& command) const = 0;
    virtual void AddRule(BoardAllowanceRulePtr rule) = 0;
    virtual void RemoveRule(const BoardAllowanceRulePtr& rule) = 0;

    // The hint: highlights a pair and returns it at once (the highlight comes
    // when scrolling stops); without a pair it points at the add button after
    // `delayOnAdd`, the first time since the last unselect, and returns none.
    virtual std::optional<std::pair<CellId, CellId>> HighlightHintPair(float delayOnAdd) = 0;
    virtual void UnselectCells(UnselectReason reason) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
