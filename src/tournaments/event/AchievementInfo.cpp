#include "tournaments/event/AchievementInfo.h"

#include "base/EnumNames.h"
#include "core/runtime/TimeSpan.h"

namespace Corvane::Tallyrun::Tournaments::Events {

namespace {
LeaderboardType BoardOf(const std::string& text) {
    return Base::ParseEnum<LeaderboardType>(text).value_or(LeaderboardType::None);
}

TrophyType MedalOf(const std::string& text) {
    return Base::ParseEnumIgnoreCase<TrophyType>(text).value_or(TrophyType::None);
}

TournamentsAvatarGiveType GiveTypeOf(std::int32_t value) {
    switch (value) {
    case static_cast<std::int32_t>(TournamentsAvatarGiveType::FirstPlace):
    case static_cast<std::int32_t>(TournamentsAvatarGiveType::PrizePlace):
    case static_cast<std::int32_t>(TournamentsAvatarGiveType::MinScore):
        return static_cast<TournamentsAvatarGiveType>(value);
    default:
        return TournamentsAvatarGiveType::None;
    }
}
} // namespace

Core::DateTime LocalDateOfUnixSeconds(std::int64_t seconds) {
    return Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks + seconds * Core::TimeSpan::TicksPerSecond,
                                     Core::DateTimeKind::Utc)
        .ToLocalTime();
}

AchievementInfo AchievementInfo::Create(const TournamentsResponseTournamentAchievementData& achievement) {
    return {LocalDateOfUnixSeconds(achievement.ClaimedAt), MedalOf(achievement.Medal), BoardOf(achievement.Type),
            achievement.Award, achievement.Trophy};
}

TrophyInfo TrophyInfo::Create(const TournamentsResponseTournamentTrophyData& trophy) {
    return {MedalOf(trophy.Medal), trophy.MaxPlace, trophy.AwardResourceId};
}

TournamentsAvatarInfo TournamentsAvatarInfo::Create(const TournamentsResponseAvatarData& avatar) {
    return {avatar.Id, BoardOf(avatar.BoardType), avatar.MaxPlace, avatar.MinScore, GiveTypeOf(avatar.GiveType)};
}

bool TournamentsAvatarInfo::IsAvailableFor(std::int32_t place) const {
    switch (GiveType) {
    case TournamentsAvatarGiveType::PrizePlace:
        return place >= 0 && place < MaxPlace;
    case TournamentsAvatarGiveType::FirstPlace:
        return place == 0;
    default:
        return false;
    }
}

TournamentsAchievementAvatarInfo
TournamentsAchievementAvatarInfo::Create(const TournamentsResponseAchievementAvatarData& avatar) {
    return {avatar.Id, BoardOf(avatar.BoardType), LocalDateOfUnixSeconds(avatar.ClaimedAt),
            GiveTypeOf(avatar.GiveType)};
}

} // namespace Corvane::Tallyrun::Tournaments::Events
