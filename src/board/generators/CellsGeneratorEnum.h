#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// How an add step deals the new cells. Any other value behaves as Classic.
enum class CellsGeneratorEnum : std::int32_t {
    // A plain copy of the open digits, nothing re-dealt.
    Classic = 0,
    // Append, then re-deal every new digit from the digits on the board.
    Random = 1,
    // Append, then pair new cells with old neighbours and give the others
    // digits that make no new match.
    SavePairs = 2,
};

} // namespace Corvane::Tallyrun::Gameplay
