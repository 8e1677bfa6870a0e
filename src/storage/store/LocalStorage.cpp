/*
 * Builds the store's shared parts and binds each new wrapper to them. One copy count and one
 * reporter go to both the file layer and the migration, so the two agree on how many copies a file
 * may have. A wrapper's path is first checked and joined, with a bad one reported and thrown, and
 * only then are stale temporary files cleared and the wrapper initialized.
 */
#include "storage/store/LocalStorage.h"

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "core/utils/ApplicationUtils.h"

#include <cstdlib>
#include <filesystem>

namespace Corvane::LocalDataStorage {
namespace {

constexpr int DefaultSaveFilesCount = 3;
constexpr int MaxBackupsToKeep = 10;

} // namespace

// Members initialize in the order the header declares them, whatever the order here; _io and
// _migration read _saveFilesCount and _analytic, so those must stay declared first.
LocalStorage::LocalStorage(const LocalStorageConfig& config, LocalStorageEnvironment environment)
    : _disk(std::make_shared<Disk>(std::move(environment.AvailableBytes))),
      _analytic(std::make_shared<AnalyticEvents>(environment.PersistentDataPath.empty()
                                                     ? Utils::ApplicationUtils::PersistentDirectory()
                                                     : std::move(environment.PersistentDataPath),
                                                 _disk, std::move(environment.LimitLogs))),
      _saveFilesCount(ExtractAndValidateSaveFilesCount(config)),
      _io(std::make_shared<LocalDataStorage::IO>(_saveFilesCount, config.MaxCopyBytes(), _analytic, _disk,
                                                 std::move(environment.FileWriter),
                                                 std::move(environment.PostToMainThread))),
      _migration(std::make_unique<LocalDataStorage::Migration>(_saveFilesCount, _analytic)) {}

int LocalStorage::ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config) {
    const int backups = config.BackupsToKeep();
    // Adds the newest copy to the older ones: 0 gives 1 and 10 gives 11, while -1 or 11 falls back
    // to 3.
    return backups >= 0 && backups <= MaxBackupsToKeep ? backups + 1 : DefaultSaveFilesCount;
}

std::string LocalStorage::GetFullPath(const std::string& directory, const std::string& fileName,
                                      const std::type_info& wrapperType) const {
    // Joining an empty part would still give a path, so it is refused before the join.
    if (directory.empty() || fileName.empty()) {
        const Base::ArgumentException error("directory or file name is null or empty. Dir: " + directory +
                                            ", file: " + fileName);
        _analytic->SendIncorrectPathOnDataWrapperCreation(directory, fileName, Base::TypeName(wrapperType),
                                                          error.what());
        throw error;
    }
    try {
        return (std::filesystem::path(directory) / fileName).string();
    } catch (const std::exception& error) {
        _analytic->SendIncorrectPathOnDataWrapperCreation(directory, fileName, Base::TypeName(wrapperType),
                                                          error.what());
        // Rethrows the original exception, keeping its type for the caller.
        throw;
    }
}

void LocalStorage::InitializeWrapper(UntypedDataWrapper& wrapper, std::string path) const {
    // Must come first: the next call moves `path` away.
    _io->RemoveStaleTemporaryFiles(path);
    wrapper.Initialize(_io, _analytic, std::move(path));
}

} // namespace Corvane::LocalDataStorage
