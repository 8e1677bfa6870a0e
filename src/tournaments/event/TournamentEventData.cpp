/*
 * Keeps one tournament's saved progress in step with its id. Reads and changes go through
 * Progress(), which opens the data on first use, and setters write in the background when a value
 * really changed.
 */
#include "tournaments/event/TournamentEventData.h"

namespace Corvane::Tallyrun::Tournaments::Events {

TournamentEventData::TournamentEventData(const std::string& tournamentId, TournamentsPaths& paths,
                                         GetEventProgressData legacy)
    : _tournamentId(tournamentId), _progressDataWrapper(TournamentsEventProgressDataWrapper::Create(
                                       paths, tournamentId, std::move(legacy))) {}

void TournamentEventData::Open() {
    _opened = true;
    if (_progressDataWrapper->Data()->TournamentId != _tournamentId) {
        // Another tournament's progress: none of it carries over.
        _progressDataWrapper->Delete();
    }
    // Data() is asked again after the possible Delete(), so this reference belongs to what the
    // wrapper holds now.
    TournamentsEventProgressData& progress = *_progressDataWrapper->Data();
    progress.TournamentId = _tournamentId;
    progress.TryPopulateSeen();
}

TournamentsEventProgressData& TournamentEventData::Progress() {
    if (!_opened) {
        Open();
    }
    return *_progressDataWrapper->Data();
}

void TournamentEventData::OnProgressChanged() {
    // Called for its side effect: opening first discards another tournament's progress and stamps
    // the id before anything is written.
    Progress();
    _progressDataWrapper->WriteAsync();
}

void TournamentEventData::DeleteProgress() {
    _progressDataWrapper->Delete();
    // The next access runs Open() again, which puts the id back into the fresh progress.
    _opened = false;
}

bool TournamentEventData::TrySetCustomValue(const std::string& key, const std::string& value) {
    if (!Progress().TrySetCustomValue(key, value)) {
        return false;
    }
    OnProgressChanged();
    return true;
}

bool TournamentEventData::NeedShowCalibration() {
    const auto value = TryGetCustomValue(Keys::NeedShowCalibration);
    // Clearing stores an empty string instead of removing the key, so presence alone does not mean
    // set.
    return value && !value->empty();
}

void TournamentEventData::SetNeedShowCalibration(bool value) {
    TrySetCustomValue(Keys::NeedShowCalibration, value ? _tournamentId : std::string());
}

void TournamentEventData::SetVisitedLeaderboards(bool value, std::int32_t boards) {
    TournamentsEventProgressData& progress = Progress();
    if (progress.VisitedLeaderboards == value) {
        return;
    }
    if (value && !progress.VisitedLeaderboards) {
        // Runs on the change from false to true, before the write below, so the lists and the flag
        // are saved together. Setting true again returns above and keeps the seen lists, even for
        // another board count.
        progress.CreateSeenData(boards);
    }
    progress.VisitedLeaderboards = value;
    OnProgressChanged();
}

void TournamentEventData::SetVisitedTournamentScreen(bool value) {
    TournamentsEventProgressData& progress = Progress();
    if (progress.VisitedTournamentScreen == value) {
        return;
    }
    progress.VisitedTournamentScreen = value;
    OnProgressChanged();
}

} // namespace Corvane::Tallyrun::Tournaments::Events
