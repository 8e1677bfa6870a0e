/*
 * Presents two arrays of zero or one element as optional tournaments: the current one and the
 * result of an ended one. Getters hand out a pointer into the array or null, setters replace the
 * whole content, and the queries are built on the getters.
 */
#include "tournaments/data/TournamentsResponseData.h"

namespace Corvane::Tallyrun::Tournaments {

namespace {

const TournamentsResponseTournamentData*
First(const Serialization::Array<TournamentsResponseTournamentData>& array) {
    return array.empty() ? nullptr : &array.front();
}

void Store(Serialization::Array<TournamentsResponseTournamentData>& array,
           const TournamentsResponseTournamentData* value) {
    if (value == nullptr) {
        array.clear();
        return;
    }
    // The value may point into this very array, as when a getter's result is passed back to its
    // setter. Copying it before the clear keeps it alive.
    TournamentsResponseTournamentData copy = *value;
    array.clear();
    array.push_back(std::move(copy));
}

} // namespace

const TournamentsResponseTournamentData* TournamentsResponseData::Tournament() const {
    return First(TournamentOptionalField);
}

const TournamentsResponseTournamentData* TournamentsResponseData::TournamentResult() const {
    return First(TournamentResultOptionalField);
}

void TournamentsResponseData::SetTournament(const TournamentsResponseTournamentData* tournament) {
    Store(TournamentOptionalField, tournament);
}

void TournamentsResponseData::SetTournamentResult(const TournamentsResponseTournamentData* result) {
    Store(TournamentResultOptionalField, result);
}

// Looks at the result alone; the same status on the current tournament does not count.
bool TournamentsResponseData::IsForceKill() const {
    const auto* result = TournamentResult();
    return result != nullptr && result->Status == "not.found";
}

// A tournament with an empty Uuid still yields a value, the empty string.
std::optional<std::string> TournamentsResponseData::GetLastTournamentUuid() const {
    const auto* tournament = Tournament();
    return tournament == nullptr ? std::nullopt : std::optional<std::string>(tournament->Uuid);
}

const TournamentsResponseTournamentData* TournamentsResponseData::GetActualTournamentResponse() const {
    const auto* result = TournamentResult();
    return result != nullptr ? result : Tournament();
}

} // namespace Corvane::Tallyrun::Tournaments
