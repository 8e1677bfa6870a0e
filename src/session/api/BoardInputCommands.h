#pragma once

#include "board/model/CellId.h"
#include "board/model/MatchInfo.h"

namespace Corvane::Tallyrun::Gameplay {

// A board action described before it is done, for the input rules to judge.
class IBoardInputCommand {
public:
    virtual ~IBoardInputCommand() = default;
};

// Select a cell: a click, a drag start, a drag over a cell. The one command
// class that may be derived from.
class BoardInputCommandSelect : public IBoardInputCommand {
public:
    explicit BoardInputCommandSelect(CellId cell) : Cell(cell) {}
    const CellId Cell;
};

// A click on the cell that is already selected.
class BoardInputCommandUnselect final : public IBoardInputCommand {};

// The match step, before it performs the match.
class BoardInputCommandMatch final : public IBoardInputCommand {
public:
    explicit BoardInputCommandMatch(MatchInfo info) : Info(std::move(info)) {}
    const MatchInfo Info;
};

// Two selected cells that do not match.
class BoardInputCommandCannotMatch final : public IBoardInputCommand {
public:
    BoardInputCommandCannotMatch(CellId cellA, CellId cellB, bool isMatchFound)
        : CellA(cellA), CellB(cellB), IsMatchFound(isMatchFound) {}
    const CellId CellA;
    const CellId CellB;
    const bool IsMatchFound;
};

// A click on a cell in hammer mode.
class BoardInputCommandHammerUse final : public IBoardInputCommand {
public:
    explicit BoardInputCommandHammerUse(CellId cell) : Cell(cell) {}
    const CellId Cell;
};

class BoardInputCommandHammerModeSwitch final : public IBoardInputCommand {
public:
    explicit BoardInputCommandHammerModeSwitch(bool isOnboarding) : IsOnboarding(isOnboarding) {}
    const bool IsOnboarding;
};

class BoardInputCommandHint final : public IBoardInputCommand {
public:
    explicit BoardInputCommandHint(bool isOnboarding) : IsOnboarding(isOnboarding) {}
    const bool IsOnboarding;
};

// Only the tutorial's add step asks for it; every other add is gated by the
// UI lock only, so a rule that allows only this command blocks the board and
// leaves the add button usable.
class BoardInputCommandAddPoints final : public IBoardInputCommand {};

} // namespace Corvane::Tallyrun::Gameplay
