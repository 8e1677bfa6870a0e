/*
 * Converts the server's achievement, trophy and avatar rows into the module's own types: words and
 * numbers become enums, and Unix seconds become local dates. The Create methods only copy and
 * convert; IsAvailableFor is the one rule here.
 */
#include "tournaments/event/AchievementInfo.h"

#include "tournaments/core/TournamentsHelper.h"

namespace Corvane::Tallyrun::Tournaments::Events {

using TournamentsHelper::LocalDateOfUnixSeconds;

namespace {
LeaderboardType BoardOf(const std::string& text) {
    return TournamentsHelper::ParseLeaderboardType(text);
}
TrophyType MedalOf(const std::string& text) {
    return TournamentsHelper::ParseTrophyType(text);
}
TournamentsAvatarGiveType GiveTypeOf(std::int32_t value) {
    return TournamentsHelper::ParseAvatarGiveType(value);
}
} // namespace

AchievementInfo AchievementInfo::Create(const TournamentsResponseTournamentAchievementData& achievement) {
    // The values are matched to members by position, so their order must follow the struct's
    // declaration. Award lands in AwardResourceId and Trophy in Id.
    return {LocalDateOfUnixSeconds(achievement.ClaimedAt),
            MedalOf(achievement.Medal),
            BoardOf(achievement.Type),
            achievement.Award,
            achievement.Trophy,
            achievement.ClaimedAt};
}

TrophyInfo TrophyInfo::Create(const TournamentsResponseTournamentTrophyData& trophy) {
    return {MedalOf(trophy.Medal), trophy.MaxPlace, trophy.AwardResourceId};
}

TournamentsAvatarInfo TournamentsAvatarInfo::Create(const TournamentsResponseAvatarData& avatar) {
    return {avatar.Id, BoardOf(avatar.BoardType), avatar.MaxPlace, avatar.MinScore,
            GiveTypeOf(avatar.GiveType)};
}

// With MaxPlace 3 a PrizePlace avatar goes to places 0, 1 and 2. A place of -1, the rank of a
// player without a row, gets nothing from either kind.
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
    // The date is the third member here, ahead of the give type.
    return {avatar.Id, BoardOf(avatar.BoardType), LocalDateOfUnixSeconds(avatar.ClaimedAt),
            GiveTypeOf(avatar.GiveType)};
}

} // namespace Corvane::Tallyrun::Tournaments::Events
