/*
 * Reads and fills the module's local records during the migration. The storing functions fetch a
 * file's wrapper from the paths, change its record in memory and then write it, returning whether
 * the write succeeded. Fields they do not assign go back to disk as the wrapper held them.
 */
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/migration/MigrationFiles.h"

#include <utility>

// The module's local files of the migration: its flags, the screens' flags,
// the content cache's list, the waiting games and the progress.
namespace Corvane::Tallyrun::Tournaments::Migration::Files {

// Returns a copy: a changed flag counts only once it is passed to StoreMigrationFlags, which
// replaces the whole record.
ApiMigration::TournamentsMigrationData MigrationFlags(TournamentsPaths& paths) {
    return *paths.Wrapper<TournamentsMigrationDataWrapper>()->Data();
}

bool StoreMigrationFlags(TournamentsPaths& paths, const ApiMigration::TournamentsMigrationData& flags) {
    const auto file = paths.Wrapper<TournamentsMigrationDataWrapper>();
    *file->Data() = flags;
    return file->Write().IsSuccess();
}

bool StoreUiFlags(TournamentsPaths& paths, std::optional<bool> tutorialShown,
                  std::optional<bool> bannerShown) {
    const auto file = paths.Wrapper<TournamentsUiDataWrapper>();
    auto& data = *file->Data();
    // Each flag falls back to its own current value. With a stored tutorial flag of true, the
    // arguments nullopt and false leave it true and set the banner flag to false.
    data.IsTutorialShown = tutorialShown.value_or(data.IsTutorialShown);
    data.IsBannerShown = bannerShown.value_or(data.IsBannerShown);
    return file->Write().IsSuccess();
}

bool StoreCachedResources(TournamentsPaths& paths, const std::optional<std::string>& appVersion,
                          const std::optional<std::vector<std::string>>& resources) {
    const auto file = paths.Wrapper<CachedResourcesDataWrapper>();
    auto& data = *file->Data();
    if (appVersion) {
        data.CachedAppVersion = *appVersion;
    }
    // A present but empty list does replace the stored one; only nullopt keeps it.
    if (resources) {
        data.CachedResources = *resources;
    }
    return file->Write().IsSuccess();
}

bool StoreSavedResults(TournamentsPaths& paths, const std::vector<TournamentsSavedGameResultData>& results) {
    const auto file = paths.Wrapper<TournamentsSavedGameResultsDataWrapper>();
    file->Data()->GameResults = results;
    return file->Write().IsSuccess();
}

bool StoreEventProgress(TournamentsPaths& paths, TournamentsEventProgressData progress,
                        const std::string& tournamentId) {
    const auto file = TournamentsEventProgressDataWrapper::Create(paths, std::nullopt, {});
    // The id is written into this function's own copy, over whatever id the progress carried, so
    // the caller's record stays as it was.
    progress.TournamentId = tournamentId;
    file->Set(std::move(progress));
    return file->Write().IsSuccess();
}

} // namespace Corvane::Tallyrun::Tournaments::Migration::Files
