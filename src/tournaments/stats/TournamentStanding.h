#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tournaments/core/TournamentsEnums.h"

namespace Corvane::Tallyrun::Tournaments {

// What the statistics read of the current tournament: filled by whoever
// holds the tournament, once per update.
struct TournamentStanding {
    struct Board {
        LeaderboardType Type = LeaderboardType::None;
        // The player's 0-based row in the board; -1 without one.
        std::int32_t PlayerRank = -1;
    };
    struct Achievement {
        LeaderboardType Type = LeaderboardType::None;
        TrophyType Medal = TrophyType::None;
    };

    std::string Id;
    std::string Name;
    bool IsSilent = false;
    // No calibration games are left.
    bool IsCalibrated = false;
    bool HasPoints = false;
    // In the tournament's order; at most one of each type.
    std::vector<Board> Boards;
    std::vector<Achievement> Achievements;
};

} // namespace Corvane::Tallyrun::Tournaments
