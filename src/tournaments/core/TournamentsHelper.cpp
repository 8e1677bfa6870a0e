/*
 * Turns the server's text and numbers into the module's enumerations and builds award records for
 * won trophies. The parsers map unknown input to None instead of throwing, and the text validity
 * checks are the parsers compared with None. The award functions use the caller's resource id, and
 * CreateAward() gets its timestamp through LocalDateOfUnixSeconds().
 */
#include "tournaments/core/TournamentsHelper.h"

#include "awards/AwardsManagerData.h"
#include "awards/ClaimAwardModel.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/TimeSpan.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <optional>

namespace Corvane::Tallyrun::Tournaments::TournamentsHelper {

// Scans the wire table: "silver" gives Silver. The table has no row for None, so the text "None"
// falls through to the same result as unknown or empty text.
TrophyType ParseTrophyType(std::string_view text) {
    for (const auto& entry : TrophyWireNames) {
        if (entry.Name == text) {
            return entry.Value;
        }
    }
    return TrophyType::None;
}

bool IsTrophyTypeValid(std::string_view text) {
    return ParseTrophyType(text) != TrophyType::None;
}

LeaderboardType ParseLeaderboardType(std::string_view text) {
    const auto parsed = Base::ParseEnum<LeaderboardType>(text);
    return parsed.value_or(LeaderboardType::None);
}

// The text "None" is invalid too, since it gives the same value as a failed parse.
bool IsLeaderboardTypeValid(std::string_view text) {
    return ParseLeaderboardType(text) != LeaderboardType::None;
}

bool IsAvatarGiveTypeValid(std::int32_t value) {
    return value >= static_cast<std::int32_t>(TournamentsAvatarGiveType::FirstPlace) &&
           value <= static_cast<std::int32_t>(TournamentsAvatarGiveType::MinScore);
}

// The range is tested before the cast, so 2 becomes PrizePlace while 0, 4 and negative numbers
// become None.
TournamentsAvatarGiveType ParseAvatarGiveType(std::int32_t value) {
    return IsAvatarGiveTypeValid(value) ? static_cast<TournamentsAvatarGiveType>(value)
                                        : TournamentsAvatarGiveType::None;
}

Awards::ClaimAwardModel GetClaimAwardModel(std::uint32_t resourceId) {
    return Awards::ClaimAwardModel(resourceId, Awards::AwardType::Event, true, std::nullopt);
}

Awards::ClaimAwardModel GetClaimAwardModel(const TournamentsResponseTournamentAchievementData&,
                                           std::uint32_t resourceId) {
    return GetClaimAwardModel(resourceId);
}

// Adds the seconds to the epoch in ticks and marks the sum as UTC, so that ToLocalTime() applies
// the device's offset.
Core::DateTime LocalDateOfUnixSeconds(std::int64_t seconds) {
    return Core::DateTime::FromTicks(Core::DateTime::UnixEpochTicks +
                                         seconds * Core::TimeSpan::TicksPerSecond,
                                     Core::DateTimeKind::Utc)
        .ToLocalTime();
}

// Two ids go into the record: id is the trophy from the achievement, award_id is the resource
// passed in.
Awards::DataModels::AwardEvent CreateAward(const TournamentsResponseTournamentAchievementData& achievement,
                                           std::uint32_t resourceId) {
    const auto claimed = LocalDateOfUnixSeconds(achievement.ClaimedAt);
    Awards::DataModels::AwardEvent award;
    award.award_type = Awards::AwardType::Event;
    award.id = achievement.Trophy;
    // Each multiplication by 100 makes room for two more digits: year 2024 and month 3 give
    // 202403, then day 7 gives 20240307, and so on to the seconds. The LL makes the sum 64-bit, as
    // fourteen digits do not fit in 32 bits.
    award.received_timestamp =
        ((((claimed.Year() * 100LL + claimed.Month()) * 100 + claimed.Day()) * 100 + claimed.Hour()) * 100 +
         claimed.Minute()) *
            100 +
        claimed.Second();
    award.state = Awards::AwardState::Accepted;
    award.IsPostcard = false;
    award.EventState = Awards::AwardEventState::Collected;
    award.EventType = Awards::AwardEventType::Tournaments;
    award.award_id = resourceId;
    return award;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsHelper
