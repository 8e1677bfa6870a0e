#pragma once

#include "base/Exceptions.h"
#include "session/api/BoardInputCommands.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// One input rule. Commands may be null.
class BoardAllowanceRuleBase {
public:
    virtual ~BoardAllowanceRuleBase() = default;

    virtual bool IsAllowed(const IBoardInputCommand* command) const = 0;

protected:
    template <typename T> static bool Is(const IBoardInputCommand* command) {
        return dynamic_cast<const T*>(command) != nullptr;
    }
};

class BoardAllowanceRuleNothingIsAllowed final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand*) const override { return false; }
};

// Refuses only unselecting.
class BoardAllowanceRuleDisableUnselecting final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return !Is<BoardInputCommandUnselect>(command);
    }
};

class BoardAllowanceRuleHintUse final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return Is<BoardInputCommandHint>(command);
    }
};

class BoardAllowanceRuleHammerModeSwitch final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return Is<BoardInputCommandHammerModeSwitch>(command);
    }
};

// Blocks every board command; the add button stays usable.
class BoardAllowanceRuleOnlyAddPoints final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return Is<BoardInputCommandAddPoints>(command);
    }
};

// Installed while the game window has lost focus; as OnlyAddPoints.
class BoardAllowanceRuleGameWindowFocusLost final : public BoardAllowanceRuleBase {
public:
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return Is<BoardInputCommandAddPoints>(command);
    }
};

// Restricts the player to one pair: selecting or hammering one of its cells,
// matching exactly the pair (either order), unselecting and failed pairs.
// With both cells equal it admits that one cell.
class BoardAllowanceRuleSpecificMatch final : public BoardAllowanceRuleBase {
public:
    BoardAllowanceRuleSpecificMatch(CellId cell1, CellId cell2) : Cell1(cell1), Cell2(cell2) {}
    bool IsAllowed(const IBoardInputCommand* command) const override {
        if (!command) {
            return false;
        }
        const auto isPairCell = [this](CellId id) { return id == Cell1 || id == Cell2; };
        if (const auto* select = dynamic_cast<const BoardInputCommandSelect*>(command)) {
            return isPairCell(select->Cell);
        }
        if (Is<BoardInputCommandUnselect>(command) || Is<BoardInputCommandCannotMatch>(command)) {
            return true;
        }
        if (const auto* match = dynamic_cast<const BoardInputCommandMatch*>(command)) {
            const CellId a = IdOf(match->Info.CellA());
            const CellId b = IdOf(match->Info.CellB());
            return (a == Cell1 && b == Cell2) || (a == Cell2 && b == Cell1);
        }
        if (const auto* hammer = dynamic_cast<const BoardInputCommandHammerUse*>(command)) {
            return isPairCell(hammer->Cell);
        }
        return false;
    }

    const CellId Cell1;
    const CellId Cell2;

private:
    static CellId IdOf(const BoardCellPtr& cell) { return cell ? CellId(cell->Id()) : CellId::Invalid(); }
};

// Allows what any of its rules allows; c and d may be null.
class BoardAllowanceRuleOr : public BoardAllowanceRuleBase {
public:
    // A null a or b throws ArgumentNullException naming it.
    BoardAllowanceRuleOr(std::shared_ptr<const BoardAllowanceRuleBase> a,
                         std::shared_ptr<const BoardAllowanceRuleBase> b,
                         std::shared_ptr<const BoardAllowanceRuleBase> c = nullptr,
                         std::shared_ptr<const BoardAllowanceRuleBase> d = nullptr)
        : _a(std::move(a)), _b(std::move(b)), _c(std::move(c)), _d(std::move(d)) {
        if (!_a) {
            throw Base::ArgumentNullException("a");
        }
        if (!_b) {
            throw Base::ArgumentNullException("b");
        }
    }
    bool IsAllowed(const IBoardInputCommand* command) const override {
        return _a->IsAllowed(command) || _b->IsAllowed(command) || (_c && _c->IsAllowed(command)) ||
               (_d && _d->IsAllowed(command));
    }

private:
    std::shared_ptr<const BoardAllowanceRuleBase> _a, _b, _c, _d;
};

} // namespace Corvane::Tallyrun::Gameplay
