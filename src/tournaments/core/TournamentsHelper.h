#pragma once

#include "core/runtime/DateTime.h"
#include "tournaments/core/TournamentsEnums.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Awards {
class ClaimAwardModel;
}
namespace Corvane::Awards::DataModels {
struct AwardEvent;
}
namespace Corvane::Tallyrun::Tournaments {
struct TournamentsResponseTournamentAchievementData;
}

// Parsers of the wire's board, medal and avatar give-type values (every
// match is exact and case-sensitive: "Gold" is no medal), and the awards
// manager's records of a won trophy.
namespace Corvane::Tallyrun::Tournaments::TournamentsHelper {

TrophyType ParseTrophyType(std::string_view text);
bool IsTrophyTypeValid(std::string_view text);
LeaderboardType ParseLeaderboardType(std::string_view text);
bool IsLeaderboardTypeValid(std::string_view text);
// 1 to 3; None (0) is no give type.
bool IsAvatarGiveTypeValid(std::int32_t value);
TournamentsAvatarGiveType ParseAvatarGiveType(std::int32_t value);

// Server seconds since 1970 as the device's local time at that instant (the
// offset of that day, not today's).
Core::DateTime LocalDateOfUnixSeconds(std::int64_t seconds);

// A claim of award `resourceId`: an event award, synced, received now,
// without parameters. The achievement, when given, is not read.
Awards::ClaimAwardModel GetClaimAwardModel(std::uint32_t resourceId);
Awards::ClaimAwardModel GetClaimAwardModel(const TournamentsResponseTournamentAchievementData& achievement,
                                           std::uint32_t resourceId);
// The legacy record of a collected tournament trophy: the achievement's
// trophy id, its claim time in the device's local time as the decimal
// digits yyyyMMddHHmmss, award `resourceId`.
Awards::DataModels::AwardEvent CreateAward(const TournamentsResponseTournamentAchievementData& achievement,
                                           std::uint32_t resourceId);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsHelper
