#pragma once

#include "tournaments/core/TournamentsEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

struct TournamentsResponseTournamentData;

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

    // A reply's tournament as its event reads it. The boards its info names,
    // total score first, each ordered by score (higher first), then by the
    // score's time (earlier first) when equal and not 0, then in the
    // server's order; the player's row is the first marked one. Points are
    // the player's on the total-score board when there is one. Without an
    // info block it has no boards and is not silent; achievements are
    // ordered by board type, None first, each type in the reply's order.
    static TournamentStanding Of(const TournamentsResponseTournamentData& tournament);
};

} // namespace Corvane::Tallyrun::Tournaments
