#include "core/data/FolderDataProvider.h"

#include "base/Exceptions.h"
#include "core/data/ContainedPath.h"
#include "core/data/FolderFiles.h"
#include "core/log/EngineConsole.h"

namespace Corvane::DataManagement {

namespace {

std::filesystem::path RequiredFolder(const std::string& prepath) {
    if (prepath.empty()) {
        throw Base::ArgumentNullException("prepath");
    }
    return prepath;
}

} // namespace

FolderDataProvider::FolderDataProvider(const std::string& prepath) : _prepath(RequiredFolder(prepath)) {}

void FolderDataProvider::DeleteAll() {
    FolderFiles::DeleteAllFiles(_prepath);
}

std::optional<std::filesystem::path> FolderDataProvider::GetPath(const std::string& key) const {
    return ContainedPath(_prepath, key);
}

void FolderDataProvider::SetEntry(const std::string& key, const DataValue& value) {
    if (const auto path = GetPath(key)) {
        SetEntryAtPath(*path, value);
    } else {
        Log::EngineConsole::LogError("The key '" + key + "' leads outside the folder '" + _prepath.string() +
                                     "'.");
    }
}

EntryRead FolderDataProvider::ReadEntry(const std::string& key, DataSlot& slot) const {
    const auto path = GetPath(key);
    return path ? ReadEntryAtPath(*path, slot) : EntryMissing();
}

void FolderDataProvider::DeleteEntry(const std::string& key) {
    if (const auto path = GetPath(key)) {
        FolderFiles::DeleteIfExists(*path);
    }
}

bool FolderDataProvider::HasEntry(const std::string& key) const {
    const auto path = GetPath(key);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

} // namespace Corvane::DataManagement
