#include "storage/store/DataRemover.h"

#include "core/data/ChecksumList.h"
#include "storage/store/AnalyticEvents.h"

#include <filesystem>

namespace Corvane::LocalDataStorage {

void DataRemover::DeleteFile(const std::string& file) const {
    if (file.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    DataManagement::ChecksumList::Remove(file);
    if (error && _analytic) {
        const std::filesystem::filesystem_error failure("cannot delete file", file, error);
        _analytic->SendDeleteFailure(failure.what(), file);
    }
}

void DataRemover::SetAside(const std::string& copy, const std::string& fullPath) const {
    std::error_code error;
    std::filesystem::rename(copy, fullPath + ".corrupt", error);
    if (error) {
        DeleteFile(copy);
        return;
    }
    DataManagement::ChecksumList::Remove(copy);
}

bool DataRemover::SetAsideFolder(const std::string& folder, const std::string& fullPath) const {
    const std::string aside = fullPath + ".corrupt";
    std::error_code error;
    // A file cannot be replaced by a folder, nor a full folder by another:
    // the older generation of damage goes first.
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(folder, aside, error);
    if (error) {
        if (_analytic) {
            const std::filesystem::filesystem_error failure("cannot set aside folder", folder, error);
            _analytic->SendDeleteFailure(failure.what(), folder);
        }
        return false;
    }
    DataManagement::ChecksumList::Remove(folder);
    return true;
}

void DataRemover::DeleteFiles(const std::vector<std::string>& files) const {
    for (const std::string& file : files) {
        DeleteFile(file);
    }
}

} // namespace Corvane::LocalDataStorage
