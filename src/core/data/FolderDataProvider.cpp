#include "core/data/FolderDataProvider.h"

#include "base/Exceptions.h"
#include "core/data/FolderFiles.h"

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

void FolderDataProvider::DeleteAll() { FolderFiles::DeleteAllFiles(_prepath); }

void FolderDataProvider::SetEntry(const std::string& key, const DataValue& value) {
    SetEntryAtPath(GetPath(key), value);
}

bool FolderDataProvider::ReadEntry(const std::string& key, DataSlot& slot) const {
    return ReadEntryAtPath(GetPath(key), slot);
}

void FolderDataProvider::DeleteEntry(const std::string& key) { FolderFiles::DeleteIfExists(GetPath(key)); }

bool FolderDataProvider::HasEntry(const std::string& key) const {
    std::error_code error;
    return std::filesystem::is_regular_file(GetPath(key), error);
}

} // namespace Corvane::DataManagement
