/*
 * Opens saved records for the session, mostly for a single read or delete per call. The upgrade
 * mark works on a wrapper the caller already holds, and MakeSavedGames hands its caller a provider
 * to own.
 */
#include "tournaments/backend/TournamentsSessionFiles.h"

#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/data/TournamentsDataWrappers.h"

#include <optional>

namespace Corvane::Tallyrun::Tournaments::TournamentsSessionFiles {

std::string OldInterfaceTournamentId(TournamentsPaths& paths) {
    const auto old = paths.Wrapper<TournamentInfoDataWrapper>();
    // The disk is asked first, so an id is taken only from a record that was really saved.
    return old->IsExistsOnDisk() ? old->Data()->Id : std::string();
}

void DeleteOldInterfaceTournament(TournamentsPaths& paths) {
    paths.Wrapper<TournamentInfoDataWrapper>()->Delete();
}

void DeleteEventProgressOf(TournamentsPaths& paths, const std::string& tournamentId) {
    const auto progress = TournamentsEventProgressDataWrapper::Create(paths, std::nullopt, {});
    // Progress saved for "b" survives a call for "a".
    if (progress->Data()->TournamentId == tournamentId) {
        progress->Delete();
    }
}

bool ShouldUpgrade(CommonPersistentDataWrapper& persistent) {
    return persistent.Data()->ShouldUpgradeEvent;
}

void ClearUpgrade(CommonPersistentDataWrapper& persistent) {
    // The record in memory changes before the write, so ShouldUpgrade() turns false even if the
    // write fails.
    persistent.Data()->ShouldUpgradeEvent = false;
    (void)persistent.Write();
}

std::unique_ptr<SavedGamesProvider> MakeSavedGames(TournamentsPaths& paths, TimeStampController& clock) {
    return std::make_unique<SavedGamesProvider>(paths.Wrapper<TournamentsSavedGameResultsDataWrapper>(),
                                                clock);
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsSessionFiles
