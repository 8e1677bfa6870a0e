#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// Flags: what the game window does with the score.
enum class ScoreMode : std::int32_t {
    Disabled = 0,
    // The game window animates score effects.
    ShowMatchAnimation = 1,
    // A won game's score goes to tournaments.
    SendToTournaments = 2,
    // The score header, and outside the default game the target score.
    ShowScoreHeader = 4,
    Default = 7,
};

constexpr bool HasFlag(ScoreMode mode, ScoreMode flag) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

} // namespace Corvane::Tallyrun::Gameplay
