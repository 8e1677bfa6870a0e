#pragma once

#include "session/input/BoardInputCommands.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// One input rule. Commands may be null.
class BoardAllowanceRuleBase {
public:
    virtual ~BoardAllowanceRuleBase() = default;

    virtual bool IsAllowed(const IBoardInputCommand* command) const = 0;
    // The rule's full class name.
    virtual std::string ToString() const;
};

class BoardAllowanceRuleNothingIsAllowed final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand*) const override { return false; }
};

// Refuses only unselecting.
class BoardAllowanceRuleDisableUnselecting final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override;
};

class BoardAllowanceRuleHintUse final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override;
};

class BoardAllowanceRuleHammerModeSwitch final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override;
};

// Blocks every board command; the add button stays usable.
class BoardAllowanceRuleOnlyAddPoints final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override;
};

// Installed while the game window has lost focus; as OnlyAddPoints.
class BoardAllowanceRuleGameWindowFocusLost final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override;
};

// Restricts the player to one pair: selecting or hammering one of its cells,
// matching exactly the pair (either order), unselecting and failed pairs.
// With both cells equal it admits that one cell.
class BoardAllowanceRuleSpecificMatch final : public BoardAllowanceRuleBase {
public:
    BoardAllowanceRuleSpecificMatch(CellId cell1, CellId cell2) : Cell1(cell1), Cell2(cell2) {}
    bool IsAllowed(const IBoardInputCommand* command) const override;

    const CellId Cell1;
    const CellId Cell2;
};

// Allows what any of its rules allows; c and d may be null.
class BoardAllowanceRuleOr : public BoardAllowanceRuleBase {
public:
    // A null a or b throws ArgumentNullException naming it.
    BoardAllowanceRuleOr(std::shared_ptr<const BoardAllowanceRuleBase> a,
                         std::shared_ptr<const BoardAllowanceRuleBase> b,
                         std::shared_ptr<const BoardAllowanceRuleBase> c = nullptr,
                         std::shared_ptr<const BoardAllowanceRuleBase> d = nullptr);
    bool IsAllowed(const IBoardInputCommand* command) const override;

private:
    std::shared_ptr<const BoardAllowanceRuleBase> _a, _b, _c, _d;
};

} // namespace Corvane::Tallyrun::Gameplay
