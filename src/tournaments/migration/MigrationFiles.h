#pragma once

#include "tournaments/data/TournamentsMigrationData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"
#include "tournaments/migration/OldRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {
class TournamentsPaths;
struct TournamentsEventProgressData;
} // namespace Corvane::Tallyrun::Tournaments

// The module's files as the migration fills them, each written at once
// (synchronously), so that an old key is deleted only once its value is on
// disk. Each returns false when the write failed (the store has reported
// it). Kept apart from the commands, in two units, so that no unit compiles
// every record's coder.
namespace Corvane::Tallyrun::Tournaments::Migration::Files {

// "user_token", "tournament_info", "last_request" and "tournaments_response".
bool StoreUserToken(TournamentsPaths& paths, const std::string& token);
bool StoreTournamentId(TournamentsPaths& paths, const std::string& id);
bool StoreLastRequest(TournamentsPaths& paths, const OldRecords::LastRequest& last);
// Takes the reply's tournament and result, not updated from the server.
bool StoreReply(TournamentsPaths& paths, const TournamentsResponseData& reply);

// "migration_data", "ui_data", "cached_resources", "saved_game_results" and
// "events_progress".
ApiMigration::TournamentsMigrationData MigrationFlags(TournamentsPaths& paths);
bool StoreMigrationFlags(TournamentsPaths& paths, const ApiMigration::TournamentsMigrationData& flags);
// An absent flag keeps the stored one; the file is written either way.
bool StoreUiFlags(TournamentsPaths& paths, std::optional<bool> tutorialShown,
                  std::optional<bool> bannerShown);
// An absent version or list keeps the stored one; the file is written either way.
bool StoreCachedResources(TournamentsPaths& paths, const std::optional<std::string>& appVersion,
                          const std::optional<std::vector<std::string>>& resources);
// Replaces the waiting games.
bool StoreSavedResults(TournamentsPaths& paths, const std::vector<TournamentsSavedGameResultData>& results);
// The whole progress record, for that tournament.
bool StoreEventProgress(TournamentsPaths& paths, TournamentsEventProgressData progress,
                        const std::string& tournamentId);

} // namespace Corvane::Tallyrun::Tournaments::Migration::Files
