#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

// What the menus read of the current tournament.
struct TournamentEvent {
    std::string Id;
    std::int64_t StartDate = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
