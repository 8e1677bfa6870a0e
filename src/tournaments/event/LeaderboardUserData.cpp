/*
 * Reads a board row's score and time by the board's type, and condenses a set of boards into the
 * player's rank, score and rank change on each.
 */
#include "tournaments/event/LeaderboardUserData.h"

#include "tournaments/event/LeaderboardOrder.h"

namespace Corvane::Tallyrun::Tournaments::Events {

std::int32_t LeaderboardUserData::Score() const {
    return LeaderboardOrder::ScoreOf(Row(), _leaderboardType);
}

std::int64_t LeaderboardUserData::Time() const {
    return LeaderboardOrder::TimeOf(Row(), _leaderboardType);
}

PlayerEntryData::PlayerEntryData(const std::vector<LeaderboardData>& boards,
                                 const PlayerEntryData* previous) {
    for (const LeaderboardData& board : boards) {
        std::int32_t rank = -1;
        std::int32_t score = -1;
        for (std::size_t i = 0; i < board.data.size(); ++i) {
            if (board.data[i].IsPlayer()) {
                rank = static_cast<std::int32_t>(i);
                score = board.data[i].Score();
                // The first marked row decides.
                break;
            }
        }
        // Pushed for every board, even without a player row, so that the three lists keep the
        // boards' indexes.
        _playerRanks.push_back(rank);
        _playerScores.push_back(score);
        _playerRanksDelta.push_back(0);
    }
    // Boards are compared by index. Without usable earlier data the deltas stay 0; moving from
    // rank 4 to rank 1 gives 3.
    if (previous && previous->Count() >= Count() && Count() > 0) {
        for (std::size_t i = 0; i < Count(); ++i) {
            _playerRanksDelta[i] = previous->_playerRanks[i] - _playerRanks[i];
        }
    }
}

std::int32_t PlayerEntryData::At(const std::vector<std::int32_t>& values, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
        return -1;
    }
    return values[static_cast<std::size_t>(index)];
}

} // namespace Corvane::Tallyrun::Tournaments::Events
