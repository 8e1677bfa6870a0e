#pragma once

#include "session/api/IBoardAllowance.h"
#include "session/api/IBoardTouchTargets.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The input rules of one game (see IBoardAllowance).
class BoardAllowance : public IBoardAllowance {
public:
    void AddRule(BoardAllowanceRulePtr rule) override;
    void RemoveRule(const BoardAllowanceRulePtr& rule) override;
    bool IsAllowed(const IBoardInputCommand* command) const final;
    using IBoardAllowance::IsAllowed;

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
