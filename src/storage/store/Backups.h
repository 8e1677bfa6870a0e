#pragma once

#include "storage/store/PathData.h"
#include "storage/store/SortedBackups.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;
class DataRemover;

// The copies of one saved file as they are on disk right now. A set is built
// afresh for every read, write and existence test; nothing is cached between
// operations. Building it reports badly named copies and deletes the oldest
// copies beyond the save-files count (left by a crash or by a lowered
// setting). A read also records here which copies it has already tried.
class Backups {
public:
    // Lists and orders the copies of `pathData`, reports badly named ones
    // through `analytic` (may be null) and trims the surplus through `remover`.
    // Exceptions of listing the folder (other than its absence) reach the caller.
    Backups(const PathData& pathData, int saveFilesCount, const DataRemover& remover,
            AnalyticEvents* analytic);

    // The set of a path that failed the split: no copies, save-files count -1.
    static Backups CreateEmpty(std::string fullPath);

    // Full paths of every file in the folder that matches F + "_back??",
    // unparsed and unordered; empty when the folder does not exist.
    static std::vector<std::string> FindBackups(const PathData& pathData);
    // Full paths of temporary files of F's copies left by an interrupted write.
    static std::vector<std::string> FindTempFiles(const PathData& pathData);

    // The folder joined with the copy name of the next write index; an index
    // where a folder stands is skipped (reported once through `analytic`).
    std::string GetWritePath() const;
    // Calls `remove` with the oldest copy when the set holds exactly the
    // save-files count of copies (the write made one more).
    template <typename Remove> void DeleteEarliestAfterWrite(Remove&& remove) const {
        if (const std::optional<std::string> earliest = EarliestDroppedByWrite()) {
            remove(*earliest);
        }
    }
    // The copy DeleteEarliestAfterWrite removes once the next write is done.
    std::optional<std::string> EarliestDroppedByWrite() const {
        if (Count() == _saveFilesCount && Count() > 0) {
            return _sortedBackups.Copies().front().Path;
        }
        return std::nullopt;
    }

    // Only asked of a set with copies.
    const std::string& GetLatest() const { return _sortedBackups.Copies().back().Path; }
    std::optional<std::string> GetEarliest() const;
    // The copies not yet tried, newest first.
    std::vector<std::string> GetUncheckedBackupsToRead() const;
    bool IsChecked(const std::string& backup) const;
    void AddChecked(const std::string& backup);

    const std::string& FullPath() const { return _fullPath; }
    const std::string& PathToDirectory() const { return _pathToDirectory; }
    int SaveFilesCount() const { return _saveFilesCount; }
    int Count() const { return _sortedBackups.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    const SortedBackups& Sorted() const { return _sortedBackups; }
    // The copies' full paths, oldest first.
    std::vector<std::string> Paths() const;
    // The newest copy's modification time; 0 without copies.
    std::int64_t LatestWriteTimeNs() const;
    // Full paths of the folders (or links to folders) found at copy names,
    // which the rotation skips; a read sets them aside and tells them.
    const std::vector<std::string>& FoldersAtCopyNames() const { return _foldersAtCopyNames; }

    bool operator==(const Backups&) const = default;

private:
    Backups() = default;
    // The place in the rotation of a copy index.
    int PlaceOf(int index) const;

    // Two digits.
    static constexpr int MaxIndex = 99;

    std::vector<std::string> _checkedBackups;
    int _saveFilesCount = -1;
    std::string _fileName;
    std::string _pathToDirectory;
    std::string _fullPath;
    // The rotation runs over places 0..S; place p is copy index
    // _indexOfPlace[p]. Without folders at copy names the two are the same;
    // a folder's index is left out and the places move up past it. The
    // sorted set holds places, not indices.
    std::vector<int> _indexOfPlace;
    std::vector<std::string> _foldersAtCopyNames;
    SortedBackups _sortedBackups;
};

} // namespace Corvane::LocalDataStorage
