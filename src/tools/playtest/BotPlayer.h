#pragma once

#include "tools/playtest/IPlayer.h"

namespace Corvane::Tallyrun::Tools::PlayTest {

// Plays greedily at random: a random playable pair each move, an add step
// when no pair is left, and no move once the board is cleared or no add is
// left. Its draws come from the board's random source, so a seeded board
// replays the same game.
class BotPlayer final : public IPlayer {
public:
    // A pair that the match rule refuses (which the pair search never gives
    // on a board without rules) throws InvalidOperationException instead of
    // looping on it for ever.
    MoveResult TryMakeMove(BoardPlayerInterface& playerInterface) const override;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
