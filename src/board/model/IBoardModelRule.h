#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/BoardModelSettings.h"
#include "board/model/CellId.h"
#include "board/model/IBoardActionEvent.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

class BoardModel;
class IBoardInfo;
class MatchInfo;

// A hook into the board model's rule. Every default below is the behaviour
// of a board without rules, so a rule overrides only what it changes.
class IBoardModelRule {
public:
    virtual ~IBoardModelRule() = default;

    // Must return a rule; a null clone makes the board copy fail.
    virtual std::shared_ptr<IBoardModelRule> Clone() const = 0;
    virtual bool Equals(const IBoardModelRule& other) const = 0;

    virtual void Init(const BoardModelSettings& /*settings*/) {}
    // An open cell is matchable (highlightable) only if every rule allows it.
    virtual bool IsCellMatchable(CellId /*id*/) const { return true; }
    virtual bool IsCellHighlightable(CellId /*id*/) const { return true; }
    // A match path may cross an open cell only if some rule allows it.
    virtual bool IsMatchAllowedOverActiveCell(CellId /*id*/) const { return false; }
    // Any rule may forbid crossing a closed cell.
    virtual bool IsMatchProhibitedOverClosedCell(CellId /*id*/) const { return false; }
    // True keeps a closed row on the board.
    virtual bool IsLineOccupied(const IBoardInfo& /*board*/, int /*row*/) const { return false; }
    // rowsToRemove is null while no row has been listed yet.
    virtual bool WillLineBeOccupied(const IBoardInfo& /*board*/, int /*row*/,
                                    const BoardCellPtr& /*withoutCellA*/,
                                    const BoardCellPtr& /*withoutCellB*/,
                                    const std::vector<int>* /*rowsToRemove*/) const {
        return false;
    }
    // Every rule must allow a match that the path test found.
    virtual bool IsMatchAllowed(const IBoardInfo& /*board*/, const MatchInfo& /*matchInfo*/) const {
        return true;
    }
    virtual void OnNewStage(BoardModel& /*board*/) {}
    virtual BoardActionEvents OnCellsDuplicated(BoardModel& /*board*/, int /*count*/) { return {}; }
    virtual BoardActionEvents OnBeforeMatch(BoardModel& /*board*/, const MatchInfo& /*matchInfo*/) {
        return {};
    }
    virtual BoardActionEvents OnAfterMatch(BoardModel& /*board*/, const MatchInfo& /*matchInfo*/) {
        return {};
    }
};

using BoardRules = std::vector<std::shared_ptr<IBoardModelRule>>;

} // namespace Corvane::Tallyrun::Gameplay
