#pragma once

#include <cstdint>
#include <string_view>

#include "tournaments/core/TournamentsEnums.h"

// Parsers of the wire's board, medal and avatar give-type values. Every match
// is exact and case-sensitive: "Gold" is no medal.
namespace Corvane::Tallyrun::Tournaments::TournamentsHelper {

TrophyType ParseTrophyType(std::string_view text);
bool IsTrophyTypeValid(std::string_view text);
LeaderboardType ParseLeaderboardType(std::string_view text);
bool IsLeaderboardTypeValid(std::string_view text);
// 1 to 3; None (0) is no give type.
bool IsAvatarGiveTypeValid(std::int32_t value);
TournamentsAvatarGiveType ParseAvatarGiveType(std::int32_t value);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsHelper
