/*
 * Decides from each server reply whether the player has just become a participant or the
 * tournament has just finished, and tells the registered callbacks and the analytics. ProceedReply
 * is the entry for replies: it ties the progress record to the reply's tournament, builds a
 * standing and takes either the update or the finish path. Flags in that record make each step
 * happen once per tournament, so the caller has to keep the record between replies; a true result
 * means it changed.
 */
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include "tournaments/core/Constants.h"
#include "tournaments/data/TournamentsEventProgressData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/stats/TournamentsAnalytics.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
std::string MedalText(TrophyType medal) {
    if (medal == TrophyType::None) {
        return "none";
    }
    // A medal without a wire name is reported like no medal.
    return std::string(Base::NameIn(TrophyWireNames, medal).value_or("none"));
}

// Turns a 0-based rank into the place people read: 0 gives "1", 4 gives "5", and -1, no row of the
// player's, gives "0".
std::string PlaceText(std::int32_t rank) {
    return std::to_string(rank < 0 ? 0 : rank + 1);
}
} // namespace

TournamentFinishValues TournamentFinishValues::Of(const TournamentStanding& standing) {
    TournamentFinishValues values;
    if (!standing.IsCalibrated || standing.Boards.empty()) {
        return values;
    }
    // A sole board fills the sum values whatever its type, so a tournament with only a max-score
    // board reports under PlaceSum and AwardSum too.
    if (standing.Boards.size() == 1) {
        values.PlaceSum = PlaceText(standing.Boards.front().PlayerRank);
        if (!standing.Achievements.empty()) {
            values.AwardSum = MedalText(standing.Achievements.front().Medal);
        }
        return values;
    }
    // "-1" marks a board kind the standing lacks, as distinct from "0", a board without the
    // player's row.
    values.PlaceSum = "-1";
    values.PlaceBest = "-1";
    for (const auto& board : standing.Boards) {
        (board.Type == LeaderboardType::total_score ? values.PlaceSum : values.PlaceBest) =
            PlaceText(board.PlayerRank);
    }
    // Every type but total_score lands in AwardBest, None included. The later entry wins, and as
    // None is sorted first, a max_score award replaces it.
    for (const auto& achievement : standing.Achievements) {
        (achievement.Type == LeaderboardType::total_score ? values.AwardSum : values.AwardBest) =
            MedalText(achievement.Medal);
    }
    return values;
}

void TournamentsStatsEventsController::Initialize(BecameParticipant onBecameParticipant, Finished onFinish) {
    _becameTournamentParticipantCallback = std::move(onBecameParticipant);
    _tournamentFinishedCallback = std::move(onFinish);
}

// The null check comes first, so callers may dereference the standing once this is true.
bool TournamentsStatsEventsController::Counts(const TournamentStanding* current) {
    return current && !current->IsSilent && current->IsCalibrated && current->HasPoints;
}

bool TournamentsStatsEventsController::ProceedTournamentUpdated(const TournamentStanding* current,
                                                                TournamentsEventProgressData& progress) {
    if (!Counts(current) || progress.IsCustomValue(std::string(Constants::IsParticipant))) {
        return false;
    }
    // The flag is set before the callback runs and even when none is registered, so a callback
    // registered later is not told about this tournament.
    progress.TrySetCustomValue(std::string(Constants::IsParticipant), "True");
    if (_becameTournamentParticipantCallback) {
        _becameTournamentParticipantCallback(current->Id);
    }
    return true;
}

void TournamentsStatsEventsController::ProceedTournamentFinished(const TournamentStanding* current) {
    if (!Counts(current) || current->Boards.empty()) {
        return;
    }
    // The first board is the total-score one when both exist. The callback gets the 0-based place,
    // not the shifted one the analytics text carries.
    const std::int32_t place = current->Boards.front().PlayerRank;
    if (place >= 0 && _tournamentFinishedCallback) {
        _tournamentFinishedCallback(current->Id, place);
    }
}

bool TournamentsStatsEventsController::ProceedReply(const TournamentsResponseData& reply,
                                                    TournamentsEventProgressData& progress) {
    const TournamentsResponseTournamentData* tournament = reply.GetActualTournamentResponse();
    if (!tournament) {
        return false;
    }
    bool changed = false;
    // Progress belongs to a single tournament: another id starts it afresh, so flags of the
    // previous one cannot suppress the new one's events.
    if (progress.TournamentId != tournament->Uuid) {
        progress = TournamentsEventProgressData::Empty();
        progress.TournamentId = tournament->Uuid;
        changed = true;
    }
    const TournamentStanding standing = TournamentStanding::Of(*tournament);
    if (!reply.IsFinished()) {
        // The call stands left of the "or" on purpose: the other way round, a changed id would
        // skip it.
        return ProceedTournamentUpdated(&standing, progress) || changed;
    }
    return ProceedFinishOnce(standing, progress) || changed;
}

bool TournamentsStatsEventsController::ProceedFinishOnce(const TournamentStanding& standing,
                                                         TournamentsEventProgressData& progress) {
    if (progress.FinishEventSend) {
        return false;
    }
    // The callback depends on calibration, points and a place, but the analytics event does not:
    // it is sent for any finished standing, with default values for an uncalibrated player.
    ProceedTournamentFinished(&standing);
    const TournamentFinishValues values = TournamentFinishValues::Of(standing);
    TournamentsAnalytics::TournamentFinish(standing.Name, values.AwardSum, values.PlaceSum, values.AwardBest,
                                           values.PlaceBest);
    progress.FinishEventSend = true;
    return true;
}

} // namespace Corvane::Tallyrun::Tournaments
