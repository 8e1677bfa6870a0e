/*
 * Spreads a hand-over record over the module's files through the Files functions. The waiting
 * games stand apart and go first; the token, the tournament id and the progress form a chain in
 * which a missing piece ends the import.
 */
#include "tournaments/migration/MigrateToTournamentModuleCommand.h"

#include "tournaments/migration/MigrationFiles.h"
#include "tournaments/migration/TournamentsHandOverData.h"

#include <vector>

namespace Corvane::Tallyrun::Tournaments::Migration::MigrateToTournamentModuleCommand {

void Execute(const TournamentsHandOverData* handOver, TournamentsPaths& paths) {
    if (!handOver) {
        return;
    }
    std::vector<TournamentsSavedGameResultData> valid;
    for (const auto& result : handOver->SavedGames.GameResults) {
        if (result.IsValid()) {
            valid.push_back(result);
        }
    }
    // Without a valid game neither file is touched, so an empty hand-over does not wipe games
    // already waiting. The flag is set only after the games are on disk, on a copy of the stored
    // flags, so the others keep their values.
    if (!valid.empty() && Files::StoreSavedResults(paths, valid)) {
        auto flags = Files::MigrationFlags(paths);
        flags.AreGamesMigrated = true;
        (void)Files::StoreMigrationFlags(paths, flags);
    }
    if (handOver->SavedUserToken.empty()) {
        return;
    }
    (void)Files::StoreUserToken(paths, handOver->SavedUserToken);
    (void)Files::StoreUiFlags(paths, handOver->IsTutorialPopUpShown, std::nullopt);
    if (handOver->SavedTournament.empty()) {
        return;
    }
    (void)Files::StoreTournamentId(paths, handOver->SavedTournament);
    if (!handOver->SavedTournamentProgress) {
        return;
    }
    // The format keeps absent lists and maps as empty ones already.
    (void)Files::StoreEventProgress(paths, *handOver->SavedTournamentProgress, handOver->SavedTournament);
}

} // namespace Corvane::Tallyrun::Tournaments::Migration::MigrateToTournamentModuleCommand
