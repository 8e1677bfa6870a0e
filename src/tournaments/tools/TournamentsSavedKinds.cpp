/*
 * Completes the list of saved-file kinds by putting six entries in front of the five from
 * ProgressKinds, eleven in all. Kinds() in the tool then appends them to the wire's kinds.
 */
#include "tournaments/tools/TournamentsToolKinds.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

std::vector<Kind> SavedKinds() {
    std::vector<Kind> kinds = ProgressKinds();
    // Inserting at the front makes the help run from persistent_data to edm_data; appending would
    // list ui_data first. Dump and Encode search by type or name, so for distinct kinds the order
    // is only for display.
    kinds.insert(kinds.begin(),
                 {
                     KindOf<CommonPersistentData>("persistent_data",
                                                  "\"persistent_data\": module version, upgrade flag"),
                     KindOf<CachedResourcesData>("cached_resources",
                                                 "\"cached_resources\": fetched tournament resources"),
                     KindOf<LastRequestData>("last_request", "\"last_request\": what the last request sent"),
                     KindOf<UserTokenData>("user_token", "\"user_token\": the logged-in token"),
                     KindOf<SavedGameInfoData>("saved_game_info", "one won game, alone"),
                     KindOf<TournamentsSavedGameResultsData>("saved_game_results",
                                                             "\"saved_game_results\": pending games"),
                 });
    return kinds;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
