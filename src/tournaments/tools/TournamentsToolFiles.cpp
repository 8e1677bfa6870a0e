/*
 * Opens the game's storage below dataDir/persistent for the tool's commands. The process-wide
 * persistent directory is set first, then Store is built on the same path, then Paths on top of
 * Store.
 */
#include "tournaments/tools/TournamentsToolFiles.h"

#include "core/utils/ApplicationUtils.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/data/TournamentsDataWrappers.h"

namespace Corvane::Tallyrun::Tournaments::Tools {

ModuleFiles::ModuleFiles(const std::filesystem::path& dataDir) {
    Utils::ApplicationUtils::SetPersistentDirectory((dataDir / "persistent").string());
    LocalDataStorage::LocalStorageEnvironment environment;
    environment.PersistentDataPath = (dataDir / "persistent").string();
    Store = std::make_unique<LocalDataStorage::LocalStorage>(LocalDataStorage::LocalStorageConfig::Create(1),
                                                             std::move(environment));
    Paths = std::make_unique<TournamentsPaths>(*Store);
}

// Defined here because the header only declares LocalStorage and TournamentsPaths, and unique_ptr
// needs the full types to delete them.
ModuleFiles::~ModuleFiles() = default;

} // namespace Corvane::Tallyrun::Tournaments::Tools
