#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// The colour of the game window's title, as the game's mode chooses it.
struct GameTitleColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    friend bool operator==(const GameTitleColor&, const GameTitleColor&) = default;
};

// The design's title colour of every game (the menus kit's
// DesignConstants::GameTitleDefault).
inline constexpr GameTitleColor GameTitleDefault{52, 72, 97, 255};

} // namespace Corvane::Tallyrun::Gameplay
