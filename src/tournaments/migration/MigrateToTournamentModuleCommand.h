#pragma once

namespace Corvane::Tallyrun::Tournaments {
class TournamentsPaths;
}

namespace Corvane::Tallyrun::Tournaments::Migration {

struct TournamentsHandOverData;

// Imports a game's hand-over record: its valid waiting games (marking the
// old key's games as migrated), then, with a user token, the token and the
// tutorial flag, then, with a tournament, its id and progress.
namespace MigrateToTournamentModuleCommand {
// Nothing for null.
void Execute(const TournamentsHandOverData* handOver, TournamentsPaths& paths);
} // namespace MigrateToTournamentModuleCommand

} // namespace Corvane::Tallyrun::Tournaments::Migration
