/*
 * Defines the nested records of a tournament reply and their serializer descriptions. A tournament
 * holds an optional description, leaderboard rows, achievements and achieved avatars; the
 * description in turn holds the trophies and avatars on offer. The structs are plain values whose
 * defaults mean "not given", and the validity tests tell a usable record from such a default. The
 * specializations at the end number each record's fields, and the tournament record alone also
 * gets a container type.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>

// One tournament as the server reports it, with its description, leaderboard
// rows and what the player has won. Arrays the server leaves out read back
// empty; every validity test treats an empty array as missing.
namespace Corvane::Tallyrun::Tournaments {

// A default row is invalid because U is empty. P plays no part in the row's own test, but the
// tournament's test needs it set on at least one row when there are rows.
struct TournamentsResponseTournamentLeaderboardData {
    std::string U;
    // The row is the local player's.
    bool P = false;
    // This and the next three numbers must not be negative; 0 is accepted.
    std::int32_t Ms = 0;
    std::int64_t Mt = 0;
    std::int32_t Ts = 0;
    std::int64_t Tt = 0;
    // Not tested by IsValid, so a row with 0 here can still be valid.
    std::uint32_t AvatarId = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseTournamentLeaderboardData&) const = default;
};

// A default trophy is invalid: its award and place are 0 and both texts are empty.
struct TournamentsResponseTournamentTrophyData {
    std::uint32_t AwardResourceId = 0;
    // "max_score" or "total_score".
    std::string Type;
    // "gold", "silver", "bronze" or "copper".
    std::string Medal;
    // Must be at least 1.
    std::int32_t MaxPlace = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseTournamentTrophyData&) const = default;
};

// An avatar that can be won, as listed in the tournament's description. Those already won use
// TournamentsResponseAchievementAvatarData, which carries a claim time instead of the place and
// score limits.
struct TournamentsResponseAvatarData {
    std::uint32_t Id = 0;
    // Goes through the same check as a trophy's Type.
    std::string BoardType;
    // Neither this nor MinScore may be negative; 0 is valid for both.
    std::int32_t MaxPlace = 0;
    std::int32_t MinScore = 0;
    std::int32_t GiveType = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseAvatarData&) const = default;
};

// A trophy the player has won. Its Type and Medal pass the same checks as those of an offered
// trophy.
struct TournamentsResponseTournamentAchievementData {
    std::string Trophy;
    // Not tested by IsValid, unlike the AwardResourceId of an offered trophy.
    std::uint32_t Award = 0;
    std::string Type;
    std::string Medal;
    bool IsSilent = false;
    // Must be above 0, so an achievement without a claim time is refused.
    std::int64_t ClaimedAt = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseTournamentAchievementData&) const = default;
};

// Valid only with a nonzero Id, a positive claim time, and a board type and give type that the
// helper accepts.
struct TournamentsResponseAchievementAvatarData {
    std::uint32_t Id = 0;
    std::string BoardType;
    std::int64_t ClaimedAt = 0;
    std::int32_t GiveType = 0;

    bool IsValid() const;
    bool operator==(const TournamentsResponseAchievementAvatarData&) const = default;
};

// The description of a tournament: its name, time span, and the trophies and avatars on offer.
struct TournamentsResponseTournamentInfoData {
    std::string Name;
    // Content-service id of the tournament's bundle.
    std::string Cgas;
    bool IsSilent = false;
    // Both times must be positive and the start strictly before the end: 100 and 200 pass, 100 and
    // 100 do not.
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    // IsValid reads neither this flag nor HasTotalScore, and does not compare them with the types
    // of the trophies.
    bool HasMaxScore = false;
    Serialization::Array<TournamentsResponseTournamentTrophyData> Trophies;
    Serialization::Array<TournamentsResponseAvatarData> Avatars;
    bool HasTotalScore = false;

    // The result fails IsValid, since it has no name, times or trophies.
    static TournamentsResponseTournamentInfoData Empty() { return {}; }
    bool IsValid() const;
    bool IsNotValid() const { return !IsValid(); }
    bool operator==(const TournamentsResponseTournamentInfoData&) const = default;
};

struct TournamentsResponseTournamentData {
    std::string Uuid;
    // Not tested by IsValid. TournamentsResponseData::IsForceKill compares it as exact text, so
    // case and spacing count.
    std::string Status;
    std::int32_t GamesLeft = 0;
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = 0;
    // Zero or one element: see Info().
    Serialization::Array<TournamentsResponseTournamentInfoData> InfoOptionalField;
    // May be empty; otherwise every row must be valid and at least one must have P set.
    Serialization::Array<TournamentsResponseTournamentLeaderboardData> Scores;
    // Neither this array nor AchievedAvatars is covered by IsValid below; their elements are
    // tested one at a time through their own IsValid.
    Serialization::Array<TournamentsResponseTournamentAchievementData> Achievements;
    Serialization::Array<TournamentsResponseAchievementAvatarData> AchievedAvatars;

    // The first element of InfoOptionalField, or null. Valid until the array changes.
    const TournamentsResponseTournamentInfoData* Info() const;
    // Stores one element, or none for null.
    void SetInfo(const TournamentsResponseTournamentInfoData* info);
    bool IsValid() const;
    bool IsNotValid() const { return !IsValid(); }
    bool operator==(const TournamentsResponseTournamentData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Serialization {

// The record types in this header each have a different ClassId; a new one needs a number not yet
// taken.
template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseTournamentLeaderboardData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseTournamentLeaderboardData;
    static constexpr std::string_view Name = "TournamentsResponseTournamentLeaderboardData";
    static constexpr std::uint8_t ClassId = 15;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::U), Field(2, &Record::P), Field(3, &Record::Ms), Field(4, &Record::Mt),
                  Field(5, &Record::Ts), Field(6, &Record::Tt), Field(7, &Record::AvatarId));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseTournamentTrophyData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseTournamentTrophyData;
    static constexpr std::string_view Name = "TournamentsResponseTournamentTrophyData";
    static constexpr std::uint8_t ClassId = 11;
    // Numbered in declaration order, with the award first and the place last.
    static constexpr auto Fields = FieldList(Field(1, &Record::AwardResourceId), Field(2, &Record::Type),
                                             Field(3, &Record::Medal), Field(4, &Record::MaxPlace));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseAvatarData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseAvatarData;
    static constexpr std::string_view Name = "TournamentsResponseAvatarData";
    static constexpr std::uint8_t ClassId = 24;
    // MaxPlace is field 3 and MinScore field 4. Both are 32-bit integers, so the compiler would
    // not notice if they were swapped.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Id), Field(2, &Record::BoardType), Field(3, &Record::MaxPlace),
                  Field(4, &Record::MinScore), Field(5, &Record::GiveType));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseTournamentAchievementData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseTournamentAchievementData;
    static constexpr std::string_view Name = "TournamentsResponseTournamentAchievementData";
    static constexpr std::uint8_t ClassId = 12;
    // Trophy, Type and Medal are all strings, so the compiler accepts any mix-up among fields 1, 3
    // and 4.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Trophy), Field(2, &Record::Award), Field(3, &Record::Type),
                  Field(4, &Record::Medal), Field(5, &Record::IsSilent), Field(6, &Record::ClaimedAt));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseAchievementAvatarData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseAchievementAvatarData;
    static constexpr std::string_view Name = "TournamentsResponseAchievementAvatarData";
    static constexpr std::uint8_t ClassId = 25;
    static constexpr auto Fields = FieldList(Field(1, &Record::Id), Field(2, &Record::BoardType),
                                             Field(3, &Record::ClaimedAt), Field(4, &Record::GiveType));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseTournamentInfoData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseTournamentInfoData;
    static constexpr std::string_view Name = "TournamentsResponseTournamentInfoData";
    static constexpr std::uint8_t ClassId = 14;
    // Trophies and Avatars are arrays of records, so this description relies on the traits of
    // their element types above. HasTotalScore has the last number, 9, apart from HasMaxScore at
    // 6.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Name), Field(2, &Record::Cgas), Field(3, &Record::IsSilent),
                  Field(4, &Record::StartTime), Field(5, &Record::EndTime), Field(6, &Record::HasMaxScore),
                  Field(7, &Record::Trophies), Field(8, &Record::Avatars), Field(9, &Record::HasTotalScore));
};

template <> struct RecordTraits<Tallyrun::Tournaments::TournamentsResponseTournamentData> {
    using Record = Tallyrun::Tournaments::TournamentsResponseTournamentData;
    static constexpr std::string_view Name = "TournamentsResponseTournamentData";
    static constexpr std::uint8_t ClassId = 5;
    // Fields 6 to 9 are the nested arrays. InfoOptionalField is listed as the array itself, so a
    // missing description is simply an array with no elements.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::Uuid), Field(2, &Record::Status), Field(3, &Record::GamesLeft),
        Field(4, &Record::TimeZone), Field(5, &Record::ScoreGroup), Field(6, &Record::InfoOptionalField),
        Field(7, &Record::Scores), Field(8, &Record::Achievements), Field(9, &Record::AchievedAvatars));
};

// The other records here have no such specialization; they appear as elements of a tournament's
// arrays or of its description's.
template <>
struct ContainerTraits<Tallyrun::Tournaments::TournamentsResponseTournamentData>
    : Container<5, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
