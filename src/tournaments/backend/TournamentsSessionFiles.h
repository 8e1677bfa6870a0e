#pragma once

#include <memory>
#include <string>

// The session's reach into the module's other saved files, kept apart so
// that the session's unit does not compile every record's coder.
namespace Corvane::Tallyrun::Tournaments {
class CommonPersistentDataWrapper;
class SavedGamesProvider;
class TimeStampController;
class TournamentsPaths;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::TournamentsSessionFiles {

// The old server interface's tournament id ("tournament_info"); empty when
// the file is absent.
std::string OldInterfaceTournamentId(TournamentsPaths& paths);
void DeleteOldInterfaceTournament(TournamentsPaths& paths);
// Deletes "events_progress" when it is that tournament's.
void DeleteEventProgressOf(TournamentsPaths& paths, const std::string& tournamentId);
// The 2.1 migration's mark: the next session sends the upgrade request.
bool ShouldUpgrade(CommonPersistentDataWrapper& persistent);
// Clears it and writes the record at once (a failed write is reported by
// the store).
void ClearUpgrade(CommonPersistentDataWrapper& persistent);
// The saved games ("saved_game_results") on that clock, which outlives them.
std::unique_ptr<SavedGamesProvider> MakeSavedGames(TournamentsPaths& paths, TimeStampController& clock);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsSessionFiles
