#pragma once

#include "core/runtime/DateTime.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Events {

// A trophy the player won.
struct AchievementInfo {
    Core::DateTime ClaimedDate;
    TrophyType Medal = TrophyType::None;
    LeaderboardType Type = LeaderboardType::None;
    std::uint32_t AwardResourceId = 0;
    std::string Id;
    // The server's claim time, which ClaimedDate shows locally.
    std::int64_t ClaimedAtUnixSeconds = 0;

    // Unknown medal or board words give None.
    static AchievementInfo Create(const TournamentsResponseTournamentAchievementData& achievement);
};

// A trophy on offer. MaxPlace counts the first place as 1.
struct TrophyInfo {
    Tournaments::TrophyType TrophyType = Tournaments::TrophyType::None;
    std::int32_t MaxPlace = 0;
    std::uint32_t AwardResourceId = 0;

    static TrophyInfo Create(const TournamentsResponseTournamentTrophyData& trophy);
};

// An avatar a board offers.
struct TournamentsAvatarInfo {
    std::uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    // The number of prize places.
    std::int32_t MaxPlace = 0;
    std::int32_t MinScore = 0;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;

    static TournamentsAvatarInfo Create(const TournamentsResponseAvatarData& avatar);
    // Places count from 0: a prize place below MaxPlace, a first place at 0;
    // no other kind marks a place.
    bool IsAvailableFor(std::int32_t place) const;
};

// An avatar the player won.
struct TournamentsAchievementAvatarInfo {
    std::uint32_t Id = 0;
    LeaderboardType BoardType = LeaderboardType::None;
    Core::DateTime ClaimedDate;
    TournamentsAvatarGiveType GiveType = TournamentsAvatarGiveType::None;

    static TournamentsAchievementAvatarInfo Create(const TournamentsResponseAchievementAvatarData& avatar);
};

} // namespace Corvane::Tallyrun::Tournaments::Events
