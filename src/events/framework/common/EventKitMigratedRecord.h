#pragma once

#include "storage/store/LocalStorage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The saved-file store's record `fileName` in `directory`, after moving a
// plain file of that path left by an older version into the store (a
// failed move is the store's to report; the old file then stays put). The
// caller initializes the record. Holiday and book keep their records so.
template <class Controller>
std::shared_ptr<Controller> MigratedRecord(LocalDataStorage::LocalStorage& storage,
                                           const std::filesystem::path& directory,
                                           const std::string& fileName) {
    const std::filesystem::path fullPath = directory / fileName;
    std::error_code error;
    if (std::filesystem::is_regular_file(fullPath, error)) {
        storage.Migration().TryMigrate(
            {fileName, directory.string(), std::vector<std::string>{fullPath.string()}});
    }
    return storage.CreateDataWrapper<Controller>(directory.string(), fileName);
}

} // namespace Corvane::Tallyrun::Events::Core
