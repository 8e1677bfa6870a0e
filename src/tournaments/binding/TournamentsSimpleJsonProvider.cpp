/*
 * Clears the module's old entries out of the text store it shares with the game, working from a
 * fixed key list. An entry whose key is not listed survives.
 */
#include "tournaments/binding/TournamentsSimpleJsonProvider.h"

#include "tournaments/core/Constants.h"

#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

void TournamentsSimpleJsonProvider::DeleteAll() {
    constexpr std::string_view OldKeys[] = {
        Constants::TournamentSaveKey,
        Constants::TournamentGamesMigratedKey,
        Constants::TournamentSingleRequestInfoSaveKey,
        Constants::TournamentSingleRequestSaveKey,
        Constants::TokenKey,
        Constants::TutorialShownKey,
        Constants::BannerShownKey,
        Constants::TournamentsSavedGameResultsDataKey,
        Constants::CachedAppVersionKey,
        Constants::CachedResourcesKey,
    };
    for (const auto key : OldKeys) {
        // DeleteEntry takes a std::string, and a string_view does not convert to one implicitly.
        _store->DeleteEntry(std::string(key));
    }
}

} // namespace Corvane::Tallyrun::Tournaments
