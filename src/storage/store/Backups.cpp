#include "storage/store/Backups.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "storage/store/AnalyticEvents.h"
#include "storage/store/BackupNaming.h"
#include "storage/store/DataRemover.h"

namespace Corvane::LocalDataStorage {
namespace fs = std::filesystem;
namespace {

// Files (anything but folders) whose names match, or with `folders` the
// folders whose names match.
template <typename Match>
std::vector<std::string> ListMatching(const PathData& pathData, Match&& match, bool folders = false) {
    std::vector<std::string> found;
    std::error_code error;
    fs::directory_iterator it(pathData.PathToDirectory, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
            return found;
        }
        throw fs::filesystem_error("cannot list the copies", pathData.PathToDirectory, error);
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            throw fs::filesystem_error("cannot list the copies", pathData.PathToDirectory, error);
        }
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (match(name) && it->is_directory(typeError) == folders) {
            found.push_back(it->path().string());
        }
    }
    return found;
}

std::optional<std::int64_t> WriteTimeNs(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

} // namespace

Backups::Backups(const PathData& pathData, int saveFilesCount, const DataRemover& remover, AnalyticEvents* analytic)
    : _saveFilesCount(saveFilesCount), _fileName(pathData.FileName), _pathToDirectory(pathData.PathToDirectory),
      _fullPath(pathData.FullPath) {
    // A folder at a copy's name can never be replaced by a file, so its
    // index leaves the rotation instead of failing every later save.
    std::vector<int> blocked;
    for (const std::string& folder : ListMatching(
             pathData, [&](const std::string& name) { return BackupNaming::TryParseIndex(name, _fileName).has_value(); },
             true)) {
        blocked.push_back(*BackupNaming::TryParseIndex(fs::path(folder).filename().string(), _fileName));
        if (analytic != nullptr) {
            analytic->SendNotAFileAtCopyName(folder);
        }
    }
    for (int index = 0; index <= MaxIndex && saveFilesCount >= 0 &&
                        static_cast<int>(_indexOfPlace.size()) <= saveFilesCount;
         ++index) {
        if (std::find(blocked.begin(), blocked.end(), index) == blocked.end()) {
            _indexOfPlace.push_back(index);
        }
    }
    std::vector<BackupCopy> parsed;
    std::vector<std::string> badlyNamed;
    for (std::string& file : FindBackups(pathData)) {
        const std::string name = fs::path(file).filename().string();
        const std::optional<int> index = BackupNaming::TryParseIndex(name, _fileName);
        if (!index) {
            badlyNamed.push_back(std::move(file));
            continue;
        }
        // A copy deleted since the listing is simply not part of the set.
        if (const std::optional<std::int64_t> time = WriteTimeNs(file)) {
            parsed.push_back(BackupCopy{PlaceOf(*index), std::move(file), *time});
        }
    }
    if (!badlyNamed.empty() && analytic != nullptr) {
        std::sort(badlyNamed.begin(), badlyNamed.end());
        analytic->SendIncorrectBackupNamingError(badlyNamed);
    }
    _sortedBackups = SortedBackups(std::move(parsed), saveFilesCount);
    if (saveFilesCount >= 0 && _sortedBackups.Count() > saveFilesCount) {
        std::vector<std::string> surplus;
        for (BackupCopy& copy : _sortedBackups.ExceptEarliestRange(_sortedBackups.Count() - saveFilesCount)) {
            surplus.push_back(std::move(copy.Path));
        }
        remover.DeleteFiles(surplus);
    }
    _checkedBackups.reserve(static_cast<std::size_t>(_sortedBackups.Count()));
}

Backups Backups::CreateEmpty(std::string fullPath) {
    Backups empty;
    empty._fullPath = std::move(fullPath);
    return empty;
}

std::vector<std::string> Backups::FindBackups(const PathData& pathData) {
    return ListMatching(pathData,
                        [&](const std::string& name) { return BackupNaming::MatchesCopyPattern(name, pathData.FileName); });
}

std::vector<std::string> Backups::FindTempFiles(const PathData& pathData) {
    return ListMatching(pathData,
                        [&](const std::string& name) { return BackupNaming::MatchesTempPattern(name, pathData.FileName); });
}

int Backups::PlaceOf(int index) const {
    const auto found = std::find(_indexOfPlace.begin(), _indexOfPlace.end(), index);
    // Any other index lies above every place, so it keeps its own number.
    return found != _indexOfPlace.end() ? static_cast<int>(found - _indexOfPlace.begin()) : index;
}

std::string Backups::GetWritePath() const {
    const int place = _sortedBackups.GetNextWriteIndex(_saveFilesCount);
    const int index = place >= 0 && place < static_cast<int>(_indexOfPlace.size()) ? _indexOfPlace[static_cast<std::size_t>(place)] : place;
    return (fs::path(_pathToDirectory) / BackupNaming::CopyName(_fileName, index)).string();
}

std::optional<std::string> Backups::GetEarliest() const {
    if (IsEmpty()) {
        return std::nullopt;
    }
    return _sortedBackups.Copies().front().Path;
}

std::vector<std::string> Backups::GetUncheckedBackupsToRead() const {
    std::vector<std::string> unchecked;
    const std::vector<BackupCopy>& copies = _sortedBackups.Copies();
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        if (!IsChecked(it->Path)) {
            unchecked.push_back(it->Path);
        }
    }
    return unchecked;
}

bool Backups::IsChecked(const std::string& backup) const {
    return std::find(_checkedBackups.begin(), _checkedBackups.end(), backup) != _checkedBackups.end();
}

void Backups::AddChecked(const std::string& backup) {
    if (!IsChecked(backup)) {
        _checkedBackups.push_back(backup);
    }
}

std::vector<std::string> Backups::Paths() const {
    std::vector<std::string> paths;
    for (const BackupCopy& copy : _sortedBackups.Copies()) {
        paths.push_back(copy.Path);
    }
    return paths;
}

std::int64_t Backups::LatestWriteTimeNs() const {
    return IsEmpty() ? 0 : _sortedBackups.Copies().back().WriteTimeNs;
}

} // namespace Corvane::LocalDataStorage
