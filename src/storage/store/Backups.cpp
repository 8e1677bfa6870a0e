/*
 * Builds the set of one record's copies from a single folder listing and answers which copy to
 * read, write or drop next. The constructor does the work in order: folders at copy names are
 * taken out of the rotation, the remaining indices are numbered as places, files are parsed and
 * sorted by place and write time, and the surplus is deleted. The sorted set therefore speaks in
 * places, and GetWritePath turns a place back into an index on disk. Reads mark the copies they
 * tried, which narrows what is offered afterwards.
 */
#include "storage/store/Backups.h"

#include "storage/store/AnalyticEvents.h"
#include "storage/store/BackupNaming.h"
#include "storage/store/DataRemover.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace Corvane::LocalDataStorage {
namespace fs = std::filesystem;
namespace {

// The full paths of the files (anything but folders) and of the folders
// in the folder whose names `match`, in one pass: a save lists its folder,
// which holds every record's copies, so this runs once per write and must
// not cost a path object per entry.
struct Listed {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// An absent folder, or a path that is not a folder, gives an empty result; any other failure to
// open or read it throws, so a partial listing is never returned as a whole one.
template <typename Match> Listed ListMatching(const PathData& pathData, Match&& match) {
    Listed found;
    DIR* dir = ::opendir(pathData.PathToDirectory.c_str());
    if (dir == nullptr) {
        const std::error_code error(errno, std::generic_category());
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
            return found;
        }
        throw fs::filesystem_error("cannot list the copies", pathData.PathToDirectory, error);
    }
    // Closes the folder on every way out, including the throws below and any from `match`.
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(dir, ::closedir);
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end.
        // Without this reset an older errno value would look like a failed listing.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) {
                throw fs::filesystem_error("cannot list the copies", pathData.PathToDirectory,
                                           std::error_code(errno, std::generic_category()));
            }
            return found;
        }
        // The view points into the entry, which the next readdir may overwrite, so the full path
        // is built before the loop goes on.
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !match(name)) {
            continue;
        }
        // A link counts as what it points to; a broken one as a file.
        bool folder = entry->d_type == DT_DIR;
        // Some file systems give no type in the listing, so these entries need a stat. Flags of 0
        // make fstatat follow links.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            folder = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        (folder ? found.folders : found.files)
            .push_back((fs::path(pathData.PathToDirectory) / name).string());
    }
}

// Whole seconds are scaled to nanoseconds before the rest is added: 2 s and 5 ns give 2000000005.
// None when stat fails for whatever reason.
std::optional<std::int64_t> WriteTimeNs(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

} // namespace

Backups::Backups(const PathData& pathData, int saveFilesCount, const DataRemover& remover,
                 AnalyticEvents* analytic)
    : _saveFilesCount(saveFilesCount), _fileName(pathData.FileName),
      _pathToDirectory(pathData.PathToDirectory), _fullPath(pathData.FullPath) {
    // A folder at a copy's name can never be replaced by a file, so its
    // index leaves the rotation instead of failing every later save.
    // One listing: the files of the copy pattern are the copies, folders
    // with a copy's index (a well-named copy matches the pattern) block it.
    Listed listed = ListMatching(
        pathData, [&](std::string_view name) { return BackupNaming::MatchesCopyPattern(name, _fileName); });
    std::vector<int> blocked;
    for (const std::string& folder : listed.folders) {
        const std::optional<int> index =
            BackupNaming::TryParseIndex(fs::path(folder).filename().string(), _fileName);
        // A folder such as "save_backxy" has no index, so it takes no number from the rotation and
        // is not reported.
        if (!index) {
            continue;
        }
        blocked.push_back(*index);
        if (analytic != nullptr) {
            analytic->SendNotAFileAtCopyName(folder);
        }
        _foldersAtCopyNames.push_back(folder);
    }
    // Collects one place more than the save-files count, because a write adds its copy before the
    // oldest is dropped. With a count of 3 and a folder at "_back01", places 0 to 3 become indices
    // 0, 2, 3 and 4. A negative count leaves the table empty.
    for (int index = 0;
         index <= MaxIndex && saveFilesCount >= 0 && static_cast<int>(_indexOfPlace.size()) <= saveFilesCount;
         ++index) {
        if (std::find(blocked.begin(), blocked.end(), index) == blocked.end()) {
            _indexOfPlace.push_back(index);
        }
    }
    std::vector<BackupCopy> parsed;
    std::vector<std::string> badlyNamed;
    for (std::string& file : listed.files) {
        // The name is taken before the path is moved away below.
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
        // The listing comes in no particular order; sorting makes the report the same for the same
        // files.
        std::sort(badlyNamed.begin(), badlyNamed.end());
        analytic->SendIncorrectBackupNamingError(badlyNamed);
    }
    _sortedBackups = SortedBackups(std::move(parsed), saveFilesCount);
    // Five copies with a count of 3 pass 2 here. A negative count trims nothing.
    if (saveFilesCount >= 0 && _sortedBackups.Count() > saveFilesCount) {
        std::vector<std::string> surplus;
        for (BackupCopy& copy : _sortedBackups.ExceptEarliestRange(_sortedBackups.Count() - saveFilesCount)) {
            surplus.push_back(std::move(copy.Path));
        }
        remover.DeleteFiles(surplus);
    }
    _checkedBackups.reserve(static_cast<std::size_t>(_sortedBackups.Count()));
}

// With the count at -1, EarliestDroppedByWrite can never match, so nothing is removed on behalf of
// such a set.
Backups Backups::CreateEmpty(std::string fullPath) {
    Backups empty;
    empty._fullPath = std::move(fullPath);
    return empty;
}

std::vector<std::string> Backups::FindBackups(const PathData& pathData) {
    return ListMatching(pathData,
                        [&](std::string_view name) {
                            return BackupNaming::MatchesCopyPattern(name, pathData.FileName);
                        })
        .files;
}

std::vector<std::string> Backups::FindTempFiles(const PathData& pathData) {
    return ListMatching(pathData,
                        [&](std::string_view name) {
                            return BackupNaming::MatchesTempPattern(name, pathData.FileName);
                        })
        .files;
}

// Inverse of the lookup in GetWritePath. With the table 0, 2, 3, 4, index 4 is place 3, while a
// leftover index 7 stays 7.
int Backups::PlaceOf(int index) const {
    const auto found = std::find(_indexOfPlace.begin(), _indexOfPlace.end(), index);
    // Any other index lies above every place, so it keeps its own number.
    return found != _indexOfPlace.end() ? static_cast<int>(found - _indexOfPlace.begin()) : index;
}

std::string Backups::GetWritePath() const {
    const int place = _sortedBackups.GetNextWriteIndex(_saveFilesCount);
    // A place outside the table is used as the index itself, which is the case for every place
    // when the table is empty.
    const int index = place >= 0 && place < static_cast<int>(_indexOfPlace.size())
                          ? _indexOfPlace[static_cast<std::size_t>(place)]
                          : place;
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
    // The set runs oldest first, so it is walked backwards. With copies A, B, C from old to new
    // and C already tried, the result is B, A.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        if (!IsChecked(it->Path)) {
            unchecked.push_back(it->Path);
        }
    }
    return unchecked;
}

bool Backups::IsChecked(const std::string& backup) const {
    // Compares exact strings, so callers must pass a path as this set gave it.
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
    // The check also guards back(), which is undefined on an empty vector.
    return IsEmpty() ? 0 : _sortedBackups.Copies().back().WriteTimeNs;
}

} // namespace Corvane::LocalDataStorage
