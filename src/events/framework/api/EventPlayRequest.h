#pragma once

#include "session/api/GameType.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events {

// A request to play one event level, as far as the game reads it.
struct EventPlayRequest {
    Gameplay::GameType EventType = Gameplay::GameType::Default;
    std::uint32_t EventId = 0;
    // The level's score target; 0 means none.
    std::int32_t Difficulty = 0;
};

} // namespace Corvane::Tallyrun::Events
