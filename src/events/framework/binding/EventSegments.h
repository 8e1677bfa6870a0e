#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Events::Binding::EventSegments {

// The snakes-and-ladders and water-sort segment of a player who played
// `gamesPerDay` games a day over the last whole days: 1 below 3, 2 up to
// 13, 3 up to 27, 4 up to 45, 5 up to 74, 6 from 75.
inline std::int32_t ByGamesPerDay(std::int32_t gamesPerDay) {
    if (gamesPerDay < 3) {
        return 1;
    }
    if (gamesPerDay <= 13) {
        return 2;
    }
    if (gamesPerDay <= 27) {
        return 3;
    }
    if (gamesPerDay <= 45) {
        return 4;
    }
    return gamesPerDay <= 74 ? 5 : 6;
}

} // namespace Corvane::Tallyrun::Events::Binding::EventSegments
