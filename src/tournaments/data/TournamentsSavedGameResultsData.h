#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"
#include "tournaments/data/TournamentsRequestData.h"

#include <cstdint>
#include <memory>
#include <string>

// "saved_game_results": won games the server has not confirmed yet. A null
// nested record is written as a default one (13 bytes for a game), so it
// reads back present with time 0, which IsValid refuses.
namespace Corvane::Tallyrun::Tournaments {

struct SavedGameInfoData {
    std::shared_ptr<TournamentsRequestGameData> GameInfo;
    // GameInfo's time is on the server clock (else still the device's).
    bool HasServerTimeStamp = false;

    bool IsValid() const { return GameInfo != nullptr && GameInfo->Time > 0 && GameInfo->Score >= 0; }
    bool operator==(const SavedGameInfoData& other) const;
};

struct TournamentsSavedGameResultData {
    // UTC ticks when the game was saved; a second result with the id replaces the first.
    std::int64_t ResultId = 0;
    // The user token logged in when the game was saved.
    std::string Token;
    std::shared_ptr<SavedGameInfoData> Result;

    bool IsValid() const;
    bool operator==(const TournamentsSavedGameResultData& other) const;
};

struct TournamentsSavedGameResultsData {
    // In the order saved.
    Serialization::List<TournamentsSavedGameResultData> GameResults;

    static TournamentsSavedGameResultsData Empty() { return {}; }
    bool operator==(const TournamentsSavedGameResultsData&) const = default;
};

inline bool SavedGameInfoData::operator==(const SavedGameInfoData& other) const {
    const bool sameGame = GameInfo == nullptr || other.GameInfo == nullptr ? GameInfo == other.GameInfo
                                                                           : *GameInfo == *other.GameInfo;
    return sameGame && HasServerTimeStamp == other.HasServerTimeStamp;
}

inline bool TournamentsSavedGameResultData::IsValid() const {
    return !Token.empty() && ResultId >= 1 && Result != nullptr && Result->IsValid();
}

inline bool TournamentsSavedGameResultData::operator==(const TournamentsSavedGameResultData& other) const {
    const bool sameResult =
        Result == nullptr || other.Result == nullptr ? Result == other.Result : *Result == *other.Result;
    return ResultId == other.ResultId && Token == other.Token && sameResult;
}

} // namespace Corvane::Tallyrun::Tournaments

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::SavedGameInfoData> {
    using Record = Corvane::Tallyrun::Tournaments::SavedGameInfoData;
    static constexpr std::string_view Name = "SavedGameInfoData";
    static constexpr std::uint8_t ClassId = 6;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::GameInfo), Field(2, &Record::HasServerTimeStamp));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::SavedGameInfoData>
    : Container<6, RecordProfile::ObjectForm> {};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsSavedGameResultData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsSavedGameResultData;
    static constexpr std::string_view Name = "TournamentsSavedGameResultData";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::ResultId), Field(2, &Record::Token), Field(3, &Record::Result));
};

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsSavedGameResultsData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsSavedGameResultsData;
    static constexpr std::string_view Name = "TournamentsSavedGameResultsData";
    static constexpr std::uint8_t ClassId = 7;
    static constexpr auto Fields = FieldList(Field(1, &Record::GameResults));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Tournaments::TournamentsSavedGameResultsData>
    : Container<7, RecordProfile::ObjectForm> {};
