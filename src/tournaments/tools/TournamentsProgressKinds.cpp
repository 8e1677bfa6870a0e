/*
 * Builds the later part of the saved-file kinds, each pairing a record type with the name typed on
 * the command line and the help text. SavedKinds puts its own entries in front, so this order
 * shows in the help.
 */
#include "tournaments/tools/TournamentsToolKinds.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

std::vector<Kind> ProgressKinds() {
    return {
        KindOf<TournamentsUiData>("ui_data", "\"ui_data\": banner and tutorial flags"),
        KindOf<ApiMigration::TournamentInfoData>("tournament_info", "\"tournament_info\": a taken-over id"),
        KindOf<ApiMigration::TournamentsMigrationData>("migration_data",
                                                       "\"migration_data\": moves that ran"),
        KindOf<TournamentsEventProgressData>("events_progress",
                                             "\"events_progress\": the tournament's progress"),
        KindOf<TournamentsEdmData>("edm_data", "display overrides of a tournament"),
    };
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
