#pragma once

// The racers' colours, the same on the board's pieces and the race strip's
// icons: the user's, and the opponents' by id in turn.

#include "engine/Color.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRacerColors {

inline constexpr Engine::Color User = Engine::Color::FromBytes(0x2E, 0x86, 0xED);
inline constexpr std::array<Engine::Color, 4> Enemies{
    Engine::Color::FromBytes(0xE0, 0x4F, 0x5F), Engine::Color::FromBytes(0xF2, 0xA1, 0x2E),
    Engine::Color::FromBytes(0x8E, 0x5C, 0xD9), Engine::Color::FromBytes(0x2F, 0xB5, 0x8A)};

// Opponent `id` (1 and up) takes the colours in turn.
constexpr Engine::Color Enemy(std::uint32_t id) {
    return Enemies[(id + Enemies.size() - 1) % Enemies.size()];
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRacerColors
