#pragma once

#include "session/api/BoardAllowanceRules.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

using BoardAllowanceRulePtr = std::shared_ptr<const BoardAllowanceRuleBase>;

// The input rules of one game: a board command goes ahead only when every
// rule allows it. Rules are compared by identity; one rule may be added more
// than once. Main thread only.
class IBoardAllowance {
public:
    virtual ~IBoardAllowance() = default;

    // A null rule throws ArgumentNullException("rule").
    virtual void AddRule(BoardAllowanceRulePtr rule) = 0;
    // Removes the first occurrence; a rule not in the list throws
    // ArgumentException "Trying to remove rule that's not added - {rule}"
    // and changes nothing.
    virtual void RemoveRule(const BoardAllowanceRulePtr& rule) = 0;
    // True when every rule allows the command (asked in order, stopping at
    // the first refusal); true for an empty list.
    virtual bool IsAllowed(const IBoardInputCommand* command) const = 0;
    bool IsAllowed(const IBoardInputCommand& command) const { return IsAllowed(&command); }
};

} // namespace Corvane::Tallyrun::Gameplay
