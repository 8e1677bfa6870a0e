#pragma once

#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Events {

// One row of one board. Both boards of a reply share its rows; `rows` keeps
// them alive while a board holds the row.
class LeaderboardUserData {
public:
    using Rows = std::vector<TournamentsResponseTournamentLeaderboardData>;

    LeaderboardUserData(std::shared_ptr<const Rows> rows, std::size_t index, LeaderboardType type,
                        std::int32_t pos)
        : _rows(std::move(rows)), _index(index), _leaderboardType(type), Pos(pos) {}

    const std::string& Name() const { return Row().U; }
    bool IsPlayer() const { return Row().P; }
    std::int32_t Score() const;
    std::int64_t Time() const;
    std::uint32_t AvatarId() const { return Row().AvatarId; }
    bool IsMaxLeaderboard() const { return _leaderboardType == LeaderboardType::max_score; }
    LeaderboardType Type() const { return _leaderboardType; }

private:
    const TournamentsResponseTournamentLeaderboardData& Row() const { return (*_rows)[_index]; }

    std::shared_ptr<const Rows> _rows;
    std::size_t _index;
    LeaderboardType _leaderboardType;

public:
    // The row's place: its index in the sorted board.
    std::int32_t Pos;
};

struct LeaderboardData {
    LeaderboardType type = LeaderboardType::None;
    std::vector<LeaderboardUserData> data;
};

// The player's row on each board, by board index. Every getter answers -1
// for an index outside the boards; a board without a marked row (only from
// migrated data) has rank and score -1.
class PlayerEntryData {
public:
    // Deltas against `previous` when it has at least as many boards.
    PlayerEntryData(const std::vector<LeaderboardData>& boards, const PlayerEntryData* previous);

    std::size_t Count() const { return _playerRanks.size(); }
    std::int32_t GetPlayerRank(std::int32_t index) const { return At(_playerRanks, index); }
    std::int32_t GetPlayerScore(std::int32_t index) const { return At(_playerScores, index); }
    // Old rank minus new rank: positive when the player moved up.
    std::int32_t GetRankDelta(std::int32_t index) const { return At(_playerRanksDelta, index); }

private:
    static std::int32_t At(const std::vector<std::int32_t>& values, std::int32_t index);

    std::vector<std::int32_t> _playerRanks;
    std::vector<std::int32_t> _playerScores;
    std::vector<std::int32_t> _playerRanksDelta;
};

} // namespace Corvane::Tallyrun::Tournaments::Events
