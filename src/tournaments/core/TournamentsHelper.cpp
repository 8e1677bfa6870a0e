#include "tournaments/core/TournamentsHelper.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsHelper {

TrophyType ParseTrophyType(std::string_view text) {
    for (const auto& entry : TrophyWireNames) {
        if (entry.Name == text) {
            return entry.Value;
        }
    }
    return TrophyType::None;
}

bool IsTrophyTypeValid(std::string_view text) { return ParseTrophyType(text) != TrophyType::None; }

LeaderboardType ParseLeaderboardType(std::string_view text) {
    const auto parsed = Base::ParseEnum<LeaderboardType>(text);
    return parsed.value_or(LeaderboardType::None);
}

bool IsLeaderboardTypeValid(std::string_view text) { return ParseLeaderboardType(text) != LeaderboardType::None; }

bool IsAvatarGiveTypeValid(std::int32_t value) {
    return value >= static_cast<std::int32_t>(TournamentsAvatarGiveType::FirstPlace) &&
           value <= static_cast<std::int32_t>(TournamentsAvatarGiveType::MinScore);
}

TournamentsAvatarGiveType ParseAvatarGiveType(std::int32_t value) {
    return IsAvatarGiveTypeValid(value) ? static_cast<TournamentsAvatarGiveType>(value)
                                        : TournamentsAvatarGiveType::None;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsHelper
