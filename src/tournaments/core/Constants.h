#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The module's literal values that more than one of its parts reads.
namespace Corvane::Tallyrun::Tournaments::Constants {

inline constexpr std::string_view ModuleName = "Tournaments";
inline constexpr std::string_view Version = "2.4.0";
inline constexpr std::string_view TournamentsLocName = "Tournaments";
inline constexpr std::string_view DataExtension = ".data";

inline constexpr std::string_view BackendEndpoint = "/2.0";
inline constexpr std::string_view EndPointTimeStamp = "/timestamp";
inline constexpr std::string_view TimeHeader = "X-Vane-Time";
inline constexpr std::string_view TimestampTimeHeader = "X-Vane-Timestamp";
inline constexpr std::string_view StateHeader = "X-Vane-State";
inline constexpr std::string_view NextUpdateTimeHeader = "X-Vane-Update-Time";
inline constexpr std::string_view ErrorResponseHeaderKey = "responseCode";
// A request's "unchanged since the last answered request".
inline constexpr std::int32_t DefaultIntValue = -100;
inline constexpr std::int32_t MaxRetryCount = 3;
inline constexpr std::int32_t MaxErrorMessageLength = 256;
inline constexpr std::string_view ScoreGroupKey = "score_group";
inline constexpr std::string_view GamesKey = "games";
inline constexpr std::string_view TimeKey = "time";
inline constexpr std::string_view ScoreKey = "score";

// Keys of the game's old key-value store.
inline constexpr std::string_view TournamentSaveKey = "TournamentsTournament";
inline constexpr std::string_view TournamentGamesMigratedKey = "TournamentGamesMigratedKey";
inline constexpr std::string_view TournamentSingleRequestInfoSaveKey = "TournamentsSingleRequestInfo";
inline constexpr std::string_view TournamentSingleRequestSaveKey = "TournamentsSingleRequest";
inline constexpr std::string_view TokenKey = "TournamentsUserToken";
inline constexpr std::string_view TutorialShownKey = "TournamentsTutorialShown";
inline constexpr std::string_view BannerShownKey = "TournamentsBannerShown";
inline constexpr std::string_view TournamentsSavedGameResultsDataKey = "TournamentsSavedGameResults";
inline constexpr std::string_view CachedAppVersionKey = "TournamentsAppVersion";
inline constexpr std::string_view CachedResourcesKey = "TournamentsCachedResources";

// Per-tournament flags of the progress record.
inline constexpr std::string_view NeedShowCalibration = "NeedShowCalibration";
inline constexpr std::string_view BannerShowed = "BannerShowed";
inline constexpr std::string_view IsParticipant = "IsParticipant";
inline constexpr std::string_view RewardsApplied = "RewardsApplied";
inline constexpr std::string_view IsPromotionShownTotal = "IsPromotionShownTotal";
inline constexpr std::string_view IsPromotionShownMax = "IsPromotionShownMax";

// The request's container id differs from its root's class id.
inline constexpr std::uint16_t TournamentsRequestDataContainerId = 22;
inline constexpr std::uint8_t TournamentsRequestDataClassId = 23;

// Pending results kept past a long time without the server's confirmation:
// far below the format's 65,535 entries.
inline constexpr std::size_t MaxSavedGameResults = 10000;

} // namespace Corvane::Tallyrun::Tournaments::Constants
