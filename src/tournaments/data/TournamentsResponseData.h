#pragma once

#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <optional>
#include <string>

// The server's reply, and the stored reply every accepted one is merged into.
namespace Corvane::Tallyrun::Tournaments {

struct TournamentsResponseData {
    // Zero or one element each: see Tournament() and TournamentResult().
    Serialization::Array<TournamentsResponseTournamentData> TournamentOptionalField;
    Serialization::Array<TournamentsResponseTournamentData> TournamentResultOptionalField;
    // Not stored: produced or merged from a server reply in this run.
    bool IsUpdatedFromServer = false;

    static TournamentsResponseData Empty() { return {}; }

    // The tournament the player is in now, or null. Valid until the array changes.
    const TournamentsResponseTournamentData* Tournament() const;
    // The final state of an ended tournament, or null.
    const TournamentsResponseTournamentData* TournamentResult() const;
    void SetTournament(const TournamentsResponseTournamentData* tournament);
    void SetTournamentResult(const TournamentsResponseTournamentData* result);

    bool IsFinished() const { return TournamentResult() != nullptr; }
    // The server no longer knows the tournament (exact "not.found").
    bool IsForceKill() const;
    // The current tournament's id; none without one.
    std::optional<std::string> GetLastTournamentUuid() const;
    // The result when there is one, else the current tournament, else null.
    const TournamentsResponseTournamentData* GetActualTournamentResponse() const;
    void ClearFinish() { TournamentResultOptionalField.clear(); }

    // IsUpdatedFromServer is not part of the record's identity on disk.
    bool operator==(const TournamentsResponseData& other) const {
        return TournamentOptionalField == other.TournamentOptionalField &&
               TournamentResultOptionalField == other.TournamentResultOptionalField;
    }
};

} // namespace Corvane::Tallyrun::Tournaments

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Tournaments::TournamentsResponseData> {
    using Record = Corvane::Tallyrun::Tournaments::TournamentsResponseData;
    static constexpr std::string_view Name = "TournamentsResponseData";
    static constexpr std::uint8_t ClassId = 9;
    static constexpr auto Fields = FieldList(Field(1, &Record::TournamentOptionalField),
                                             Field(2, &Record::TournamentResultOptionalField));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Tournaments::TournamentsResponseData>
    : Container<9, Corvane::Serialization::RecordProfile::ObjectForm> {};
