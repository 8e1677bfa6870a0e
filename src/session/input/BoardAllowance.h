#pragma once

#include "game_ui/board/api/IBoardTouchTargets.h"
#include "session/input/BoardAllowanceRules.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

using BoardAllowanceRulePtr = std::shared_ptr<const BoardAllowanceRuleBase>;

// The input rules of one game: a board command goes ahead only when every
// rule allows it. Rules are compared by identity; one rule may be added more
// than once. Main thread only.
class BoardAllowance {
public:
    virtual ~BoardAllowance() = default;

    virtual void AddRule(BoardAllowanceRulePtr rule);
    // Removes the first occurrence; a rule not in the list throws
    // ArgumentException "Trying to remove rule that's not added - {rule}"
    // and changes nothing.
    virtual void RemoveRule(const BoardAllowanceRulePtr& rule);
    // True when every rule allows the command (asked in order, stopping at
    // the first refusal); true for an empty list.
    bool IsAllowed(const IBoardInputCommand* command) const;
    bool IsAllowed(const IBoardInputCommand& command) const { return IsAllowed(&command); }

private:
    std::vector<BoardAllowanceRulePtr> _rules;
};

// The tutorial's variant: while a specific-match rule is installed, only its
// two cells receive touches.
class BoardAllowanceDisablingRaycasts final : public BoardAllowance {
public:
    // A null board view throws ArgumentNullException("boardView").
    explicit BoardAllowanceDisablingRaycasts(std::shared_ptr<GameUi::IBoardTouchTargets> boardView);

    // A rule that is exactly a specific-match rule becomes the one whose
    // cells are touchable; a rule wrapping one (an or-rule) does not.
    void AddRule(BoardAllowanceRulePtr rule) override;
    void RemoveRule(const BoardAllowanceRulePtr& rule) override;

private:
    void UpdateTouchTargets();

    std::shared_ptr<GameUi::IBoardTouchTargets> _boardView;
    std::shared_ptr<const BoardAllowanceRuleSpecificMatch> _specificMatchRule;
};

} // namespace Corvane::Tallyrun::Gameplay
