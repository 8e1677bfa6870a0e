#pragma once

#include "board/model/IBoardActionEvent.h"
#include "board/model/MatchInfo.h"

#include <optional>

namespace Corvane::Tallyrun::Tools::PlayTest {

class BoardPlayerInterface;

// What one move of a player did: a match (with the board's events of it),
// an add step (with the open cells counted before it), or nothing.
struct MoveResult {
    bool Moved = false;
    std::optional<Gameplay::MatchInfo> Match;
    std::optional<Gameplay::BoardActionEvents> Events;
    std::optional<int> OpenCellsBeforeAdd;
};

// A player of the play-test runner. One player serves every try of a run,
// on several threads at once in parallel mode, so implementations keep no
// state of their own.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    // Not moved ends the game.
    virtual MoveResult TryMakeMove(BoardPlayerInterface& playerInterface) const = 0;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
