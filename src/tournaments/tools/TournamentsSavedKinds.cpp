#include "tournaments/tools/TournamentsToolKind.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

std::vector<Kind> SavedKinds() {
    return {
        KindOf<CommonPersistentData>("persistent_data", "\"persistent_data\": module version, upgrade flag"),
        KindOf<CachedResourcesData>("cached_resources", "\"cached_resources\": fetched tournament resources"),
        KindOf<LastRequestData>("last_request", "\"last_request\": what the last request sent"),
        KindOf<UserTokenData>("user_token", "\"user_token\": the logged-in token"),
        KindOf<SavedGameInfoData>("saved_game_info", "one won game, alone"),
        KindOf<TournamentsSavedGameResultsData>("saved_game_results", "\"saved_game_results\": pending games"),
        KindOf<TournamentsUiData>("ui_data", "\"ui_data\": banner and tutorial flags"),
        KindOf<ApiMigration::TournamentInfoData>("tournament_info", "\"tournament_info\": a taken-over id"),
        KindOf<ApiMigration::TournamentsMigrationData>("migration_data", "\"migration_data\": moves that ran"),
        KindOf<TournamentsEventProgressData>("events_progress", "\"events_progress\": the tournament's progress"),
        KindOf<TournamentsEdmData>("edm_data", "display overrides of a tournament"),
    };
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
