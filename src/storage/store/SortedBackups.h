#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

// One well-named copy found on disk.
struct BackupCopy {
    int Index = 0;
    std::string Path;
    // Modification time in nanoseconds since the epoch.
    std::int64_t WriteTimeNs = 0;

    bool operator==(const BackupCopy&) const = default;
};

// The copies of one saved file ordered from the oldest to the newest.
//
// Writes cycle through the indices 0..S (S = the save-files count) while at
// most S copies are kept, so normally a gap in the indices marks where the
// cycle wrapped. Only a crash between renaming a new copy into place and
// deleting the oldest leaves all S+1 indices on disk; then no gap exists and
// the copies are ordered by modification time (the store gives every new
// copy a time later than the one before), so the newest save is never the
// one that trimming removes.
class SortedBackups {
public:
    SortedBackups() = default;
    static SortedBackups Empty() { return {}; }

    // Orders `copies` (any order, distinct indices).
    SortedBackups(std::vector<BackupCopy> copies, int saveFilesCount);

    // The wrap-around order of copy indices, oldest first: with no gap, the
    // indices ascending; otherwise the indices after the first gap above the
    // lowest run, ascending, then that run ("0, 1, 3" gives "3, 0, 1" and
    // "0, 1, 5, 7" gives "5, 7, 0, 1").
    static std::vector<int> SortIndices(std::vector<int> indices);
    // The indices in list order run without a gap: the last equals the
    // first plus the count minus one. False for an empty list.
    static bool AreContinuous(std::span<const int> orderedIds);
    // The index the next write takes, from the indices in order (oldest first).
    static int NextWriteIndex(std::span<const int> orderedIds, bool continuous, int saveFilesCount);

    int GetNextWriteIndex(int saveFilesCount) const;
    // Removes the `count` oldest copies and returns them (oldest first); the
    // continuity flag is worked out again on what is left.
    std::vector<BackupCopy> ExceptEarliestRange(int count);

    const std::vector<BackupCopy>& Copies() const { return _sortedBackups; }
    std::vector<int> Ids() const;
    int Count() const { return static_cast<int>(_sortedBackups.size()); }
    bool AreIdsContinuous() const { return _areIdsContinuous; }

    bool operator==(const SortedBackups&) const = default;

private:
    std::vector<BackupCopy> _sortedBackups;
    bool _areIdsContinuous = false;
};

} // namespace Corvane::LocalDataStorage
