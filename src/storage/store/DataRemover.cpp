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

void DataRemover::DeleteFiles(const std::vector<std::string>& files) const {
    for (const std::string& file : files) {
        DeleteFile(file);
    }
}

} // namespace Corvane::LocalDataStorage
