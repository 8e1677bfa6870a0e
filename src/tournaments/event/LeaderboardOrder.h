#pragma once

#include "storage/serialization/Array.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <cstddef>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::LeaderboardOrder {

using Row = TournamentsResponseTournamentLeaderboardData;

// A row's score and score time on a board: the best-score fields on a
// best-score board, the total-score fields on any other.
std::int32_t ScoreOf(const Row& row, LeaderboardType type);
std::int64_t TimeOf(const Row& row, LeaderboardType type);

// The rows' indexes in board order: score, higher first; equal non-zero
// scores by time, earlier first; the rest in the server's order.
std::vector<std::size_t> Sorted(const Serialization::Array<Row>& rows, LeaderboardType type);

} // namespace Corvane::Tallyrun::Tournaments::LeaderboardOrder
