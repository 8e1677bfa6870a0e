/*
 * Condenses one reply tournament into a standing that holds its own strings and lists, so it can
 * be read after the reply is gone. The info block decides which boards exist, and the tournament's
 * one list of score rows is then ranked anew for each of them. Achievements are translated and
 * ordered last, with or without an info block.
 */
#include "tournaments/stats/TournamentStanding.h"

#include "base/EnumNames.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"
#include "tournaments/event/LeaderboardOrder.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// The player's 0-based place on one board, or -1 without a marked row;
// `score` gets the player's score there.
std::int32_t PlayerPlace(const Serialization::Array<TournamentsResponseTournamentLeaderboardData>& rows,
                         LeaderboardType type, std::int32_t& score) {
    // The order holds indices into the rows, so the place is a position in it and not a row
    // number: with order {2, 0, 1} and row 0 marked, the place is 1.
    const auto order = LeaderboardOrder::Sorted(rows, type);
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (rows[order[place]].P) {
            score = LeaderboardOrder::ScoreOf(rows[order[place]], type);
            return static_cast<std::int32_t>(place);
        }
    }
    // The score is left untouched here, so the caller's starting 0 stands and gives no points.
    return -1;
}
} // namespace

TournamentStanding TournamentStanding::Of(const TournamentsResponseTournamentData& tournament) {
    TournamentStanding standing;
    standing.Id = tournament.Uuid;
    standing.IsCalibrated = tournament.GamesLeft == 0;
    const TournamentsResponseTournamentInfoData* info = tournament.Info();
    if (info) {
        standing.Name = info->Name;
        standing.IsSilent = info->IsSilent;
        std::vector<LeaderboardType> types;
        if (info->HasTotalScore) {
            types.push_back(LeaderboardType::total_score);
        }
        if (info->HasMaxScore) {
            types.push_back(LeaderboardType::max_score);
        }
        for (const LeaderboardType type : types) {
            std::int32_t score = 0;
            standing.Boards.push_back({type, PlayerPlace(tournament.Scores, type, score)});
            // The size is 1 only right after the first board is added, so a later max-score board
            // cannot change the points; when it is the sole board, it decides them.
            if (standing.Boards.size() == 1) {
                standing.HasPoints = score > 0;
            }
        }
    }
    for (const auto& achievement : tournament.Achievements) {
        // An unrecognised type or medal becomes None and the entry is kept, so the list is as long
        // as the reply's.
        standing.Achievements.push_back(
            {Base::ParseEnum<LeaderboardType>(achievement.Type).value_or(LeaderboardType::None),
             Base::ParseEnumIgnoreCase<TrophyType>(achievement.Medal).value_or(TrophyType::None)});
    }
    std::stable_sort(standing.Achievements.begin(), standing.Achievements.end(),
                     [](const Achievement& a, const Achievement& b) { return a.Type < b.Type; });
    return standing;
}

} // namespace Corvane::Tallyrun::Tournaments
