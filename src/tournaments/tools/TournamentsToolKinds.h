/*
 * Ties the module's record types to the JSON form the tool prints and reads. The FieldNames tables
 * give each record's members their JSON keys, and KindOf builds a Kind from a record type: its
 * container id, a Dump through ReadKind and Dumping, and an Encode through FromJson and the
 * serializer facade. A new kind therefore needs a FieldNames table here and a KindOf entry in one
 * of the units that list kinds.
 */
#pragma once

#include "storage/serialization/RecordJson.h"
#include "tournaments/data/TournamentsSerializerFacade.h"
#include "tournaments/tools/TournamentsToolKind.h"

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

// Member names of every record of the module, in trait-table order: the
// JSON that tallyrun-tournaments prints and reads.
namespace Corvane::Serialization {

namespace TournamentsNames = Tallyrun::Tournaments;

// A name belongs to a member by its position alone, here and in the tables below. Swapping two
// names would print values under the wrong keys, and a member added to a record needs its name at
// the same position. The array's length is deduced from the list, so a forgotten name makes it
// shorter without an error at this line.
template <> struct FieldNames<TournamentsNames::CommonPersistentData> {
    static constexpr std::array Names = {"ModuleVersion", "ShouldUpgradeEvent"};
};
template <> struct FieldNames<TournamentsNames::CachedResourcesData> {
    static constexpr std::array Names = {"CachedAppVersion", "CachedResources"};
};
template <> struct FieldNames<TournamentsNames::LastRequestData> {
    static constexpr std::array Names = {"TimeZone", "ScoreGroup", "ServerState"};
};
template <> struct FieldNames<TournamentsNames::UserTokenData> {
    static constexpr std::array Names = {"Value"};
};
template <> struct FieldNames<TournamentsNames::TournamentsRequestGameData> {
    static constexpr std::array Names = {"Time", "Score"};
};
template <> struct FieldNames<TournamentsNames::SavedGameInfoData> {
    static constexpr std::array Names = {"GameInfo", "HasServerTimeStamp"};
};
template <> struct FieldNames<TournamentsNames::TournamentsSavedGameResultData> {
    static constexpr std::array Names = {"ResultId", "Token", "Result"};
};
template <> struct FieldNames<TournamentsNames::TournamentsSavedGameResultsData> {
    static constexpr std::array Names = {"GameResults"};
};
template <> struct FieldNames<TournamentsNames::TournamentsUiData> {
    static constexpr std::array Names = {"IsBannerShown", "IsTutorialShown"};
};
template <> struct FieldNames<TournamentsNames::ApiMigration::TournamentInfoData> {
    static constexpr std::array Names = {"Id"};
};
template <> struct FieldNames<TournamentsNames::ApiMigration::TournamentsMigrationData> {
    static constexpr std::array Names = {"AreGamesMigrated", "IsDataMigratedToLocalStorage"};
};
// Eleven names, with TournamentId last. FinishEventSend is the flag that keeps the finish notice
// to once per tournament, so editing it in the JSON and encoding the file decides whether the
// notice goes out again.
template <> struct FieldNames<TournamentsNames::TournamentsEventProgressData> {
    static constexpr std::array Names = {"SeenPlayerRanks",
                                         "SeenPlayerScores",
                                         "VisitedTournamentScreen",
                                         "VisitedLeaderboards",
                                         "InitialGamesToCalibrate",
                                         "PendingScore",
                                         "CalibrationEventSend",
                                         "NewTournamentEventSend",
                                         "FinishEventSend",
                                         "CustomValues",
                                         "TournamentId"};
};
template <> struct FieldNames<TournamentsNames::TournamentsEdmData> {
    static constexpr std::array Names = {"OverrideLeaderboardsSettings",
                                         "HasTotalLeaderboard",
                                         "HasMaxLeaderboard",
                                         "OverrideEdmSettingsValues",
                                         "UseStarIconForPlayerOnLeaderboard",
                                         "UseStarIconOnWidget",
                                         "WidgetSecondRowTotalCustomKey",
                                         "WidgetSecondRowMaxCustomKey"};
};
template <> struct FieldNames<TournamentsNames::TournamentsRequestData> {
    static constexpr std::array Names = {"TimeZone", "ScoreGroup", "Games"};
};
template <> struct FieldNames<TournamentsNames::TournamentsResponseData> {
    static constexpr std::array Names = {"TournamentOptionalField", "TournamentResultOptionalField"};
};
// The names are laid out in aligned columns but count along the rows: Uuid, Status, GamesLeft,
// then TimeZone.
template <> struct FieldNames<TournamentsNames::TournamentsResponseTournamentData> {
    static constexpr std::array Names = {"Uuid",     "Status",       "GamesLeft",
                                         "TimeZone", "ScoreGroup",   "InfoOptionalField",
                                         "Scores",   "Achievements", "AchievedAvatars"};
};
// HasTotalScore comes last, away from HasMaxScore. Grouping the two would shift Trophies and
// Avatars onto the wrong members.
template <> struct FieldNames<TournamentsNames::TournamentsResponseTournamentInfoData> {
    static constexpr std::array Names = {"Name",        "Cgas",     "IsSilent", "StartTime",    "EndTime",
                                         "HasMaxScore", "Trophies", "Avatars",  "HasTotalScore"};
};
// These short names are the JSON keys themselves, so a reply written by hand for encode has to
// spell them exactly like this.
template <> struct FieldNames<TournamentsNames::TournamentsResponseTournamentLeaderboardData> {
    static constexpr std::array Names = {"U", "P", "Ms", "Mt", "Ts", "Tt", "AvatarId"};
};
template <> struct FieldNames<TournamentsNames::TournamentsResponseTournamentTrophyData> {
    static constexpr std::array Names = {"AwardResourceId", "Type", "Medal", "MaxPlace"};
};
template <> struct FieldNames<TournamentsNames::TournamentsResponseAvatarData> {
    static constexpr std::array Names = {"Id", "BoardType", "MaxPlace", "MinScore", "GiveType"};
};
template <> struct FieldNames<TournamentsNames::TournamentsResponseTournamentAchievementData> {
    static constexpr std::array Names = {"Trophy", "Award", "Type", "Medal", "IsSilent", "ClaimedAt"};
};
// Close to the achievement record above but with its own order: GiveType follows ClaimedAt here,
// while ClaimedAt ends the other.
template <> struct FieldNames<TournamentsNames::TournamentsResponseAchievementAvatarData> {
    static constexpr std::array Names = {"Id", "BoardType", "ClaimedAt", "GiveType"};
};

} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace Detail {

// Reads one container into `out`; false when the bytes do not read as one.
using KindReader = bool (*)(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& out);

// A kind's Dump over `read`, with the message of bytes that do not read.
decltype(Kind::Dump) Dumping(KindReader read);

// Keeps two outcomes apart. Bytes that do not read give false, which Dumping turns into a failure;
// a readable container without a record gives true. Dumping passes in a fresh JSON value, which is
// null, so the second case prints "null" and the command succeeds.
template <class T> bool ReadKind(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& out) {
    auto read = TournamentsSerializerFacade::TryDeserialize<T>(bytes);
    if (!read) {
        return false;
    }
    // A container that describes no such record holds none: `out` stays null.
    if (*read) {
        Serialization::ToJson(**read, out);
    }
    return true;
}

} // namespace Detail

// The kind of record T, for the units that list the kinds.
template <class T> Kind KindOf(std::string_view name, std::string_view what) {
    // The container id stored here is what the dump command compares with the type in a file's
    // bytes. Name and What are views, so callers pass string literals, which outlive the Kind.
    // ReadKind<T> goes in as a plain function pointer, so the wrapper around it need not be a
    // template.
    return Kind{name, Serialization::ContainerTraits<T>::ContainerId, what,
                Detail::Dumping(&Detail::ReadKind<T>), [](const nlohmann::ordered_json& json) {
                    // FromJson builds the record and Serialize packs it into a container, the
                    // reverse of ReadKind. Exceptions from either pass through to the caller, and
                    // the encode command reports them as bad input.
                    return TournamentsSerializerFacade::Serialize(Serialization::FromJson<T>(json));
                }};
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
