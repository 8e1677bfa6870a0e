#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"
#include "tournaments/core/TournamentsEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

// "events_progress": what the player has seen and done in the current
// tournament. The seen lists hold one entry per leaderboard, by position:
// the rank or score when last seen, -1 until then.
struct TournamentsEventProgressData {
    Serialization::List<std::int32_t> SeenPlayerRanks;
    Serialization::List<std::int32_t> SeenPlayerScores;
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    std::int32_t InitialGamesToCalibrate = 0;
    std::int32_t PendingScore = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    // Named flags of the tournament, as the texts of booleans.
    Serialization::Dictionary<std::string, std::string> CustomValues;
    std::string TournamentId;

    static TournamentsEventProgressData Empty() { return {}; }

    // With ranks and no scores, one score 0 per rank.
    void TryPopulateSeen();
    // Appends `count` entries of -1 to both lists.
    void CreateSeenData(std::int32_t count);
    // Non-negative values replace entry `index`; an index past the lists'
    // end (the tournament gained a leaderboard) first grows both with -1.
    void ModifySeenData(std::int32_t index, std::int32_t rank, std::int32_t score);
    // Entry 0 for total_score, 1 for max_score; -1 otherwise or when missing.
    std::int32_t GetSeenPlayerRanks(LeaderboardType type) const;
    // False, and nothing changes, when the key holds an equal value. An
    // empty key throws ArgumentException "key".
    bool TrySetCustomValue(const std::string& key, const std::string& value);
    bool IsCustomValue(const std::string& key) const;
    // An empty key throws ArgumentException "key".
    std::optional<std::string> TryGetCustomValue(const std::string& key) const;

    bool operator==(const TournamentsEventProgressData&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsEventProgressData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsEventProgressData;
    static constexpr std::string_view Name = "TournamentsEventProgressData";
    static constexpr std::uint8_t ClassId = 18;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::SeenPlayerRanks), Field(2, &Record::SeenPlayerScores),
                  Field(3, &Record::VisitedTournamentScreen), Field(4, &Record::VisitedLeaderboards),
                  Field(5, &Record::InitialGamesToCalibrate), Field(6, &Record::PendingScore),
                  Field(7, &Record::CalibrationEventSend), Field(8, &Record::NewTournamentEventSend),
                  Field(9, &Record::FinishEventSend), Field(10, &Record::CustomValues),
                  Field(11, &Record::TournamentId));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::TournamentsEventProgressData>
    : Container<18, RecordProfile::ObjectForm> {};
