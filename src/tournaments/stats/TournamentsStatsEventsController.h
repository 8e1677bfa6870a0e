#pragma once

#include "tournaments/stats/TournamentStanding.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Tournaments {

struct TournamentsEventProgressData;
struct TournamentsResponseData;

// The values of "tournaments_finish": places counted from 1 (0 without a
// row), medals in lower case; all empty before calibration or without boards.
struct TournamentFinishValues {
    std::string AwardSum;
    std::string PlaceSum;
    std::string AwardBest;
    std::string PlaceBest;

    static TournamentFinishValues Of(const TournamentStanding& standing);
    bool operator==(const TournamentFinishValues&) const = default;
};

// Turns tournament updates into the root's participant and finish notices.
class TournamentsStatsEventsController {
public:
    using BecameParticipant = std::function<void(const std::string& tournamentId)>;
    using Finished = std::function<void(const std::string& tournamentId, std::int32_t place)>;

    void Initialize(BecameParticipant onBecameParticipant, Finished onFinish);

    // After every update by a reply: a calibrated, non-silent tournament in
    // which the player has points marks the progress (its IsParticipant
    // value) and calls back, once per tournament. True when the progress
    // changed and should be saved.
    bool ProceedTournamentUpdated(const TournamentStanding* current, TournamentsEventProgressData& progress);
    // When the tournament finishes: calls back with the player's 0-based row
    // in the first board, when there is one.
    void ProceedTournamentFinished(const TournamentStanding* current);
    // One reply the session handed on, read as the tournament it names (its
    // final result when it has one). A result is the finish, once per
    // tournament by the progress' FinishEventSend, followed by
    // "tournaments_finish"; a running tournament is an update. The progress
    // is one tournament's: another's starts over empty. True when the
    // progress changed and should be saved.
    bool ProceedReply(const TournamentsResponseData& reply, TournamentsEventProgressData& progress);
    // The finish and "tournaments_finish", unless the progress' FinishEventSend
    // says they went; sets it. True when the progress changed.
    bool ProceedFinishOnce(const TournamentStanding& standing, TournamentsEventProgressData& progress);
    static bool NeedSendEvent(const TournamentStanding* current) { return current && !current->IsSilent; }

private:
    static bool Counts(const TournamentStanding* current);

    BecameParticipant _becameTournamentParticipantCallback;
    Finished _tournamentFinishedCallback;
};

} // namespace Corvane::Tallyrun::Tournaments
