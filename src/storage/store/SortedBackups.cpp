/*
 * Orders the numbered copies of a file from oldest to newest and works out which index the next
 * write takes. The constructor orders by modification time when every index is present, and
 * otherwise by where the gap lies. The continuity flag is worked out again whenever the list
 * changes, because GetNextWriteIndex depends on it.
 */
#include "storage/store/SortedBackups.h"

#include <algorithm>
#include <unordered_map>

namespace Corvane::LocalDataStorage {

std::vector<int> SortedBackups::SortIndices(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    if (indices.size() < 2 || AreContinuous(indices)) {
        return indices;
    }
    // The run that starts at the lowest index holds the newest copies.
    std::size_t runEnd = 1;
    while (runEnd < indices.size() && indices[runEnd] == indices[runEnd - 1] + 1) {
        ++runEnd;
    }
    std::vector<int> ordered(indices.begin() + static_cast<std::ptrdiff_t>(runEnd), indices.end());
    ordered.insert(ordered.end(), indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(runEnd));
    return ordered;
}

bool SortedBackups::AreContinuous(std::span<const int> orderedIds) {
    if (orderedIds.empty()) {
        return false;
    }
    // Looks only at the two ends and the count: 3, 0, 1 fails because 1 is not 3 + 3 - 1.
    return orderedIds.back() == orderedIds.front() + static_cast<int>(orderedIds.size()) - 1;
}

int SortedBackups::NextWriteIndex(std::span<const int> orderedIds, bool continuous, int saveFilesCount) {
    if (orderedIds.empty()) {
        return 0;
    }
    const int count = static_cast<int>(orderedIds.size());
    // With a gap and fewer copies than saveFilesCount, the bound shrinks to the number of copies.
    // For 6, 2, 3 and a count of 7 the bound is 3, so next = 4 goes back to 0; for 1, 2, 3 and a
    // count of 3 it is also 0.
    const int bound = count < saveFilesCount && !continuous ? count : saveFilesCount;
    const int next = orderedIds.back() + 1;
    return next > bound ? 0 : next;
}

SortedBackups::SortedBackups(std::vector<BackupCopy> copies, int saveFilesCount) {
    if (copies.empty()) {
        return;
    }
    std::sort(copies.begin(), copies.end(),
              [](const BackupCopy& a, const BackupCopy& b) { return a.Index < b.Index; });
    // As the indices are distinct and sorted, the size and both ends prove that none is missing:
    // four copies from 0 to 3 for a count of 3.
    const bool everyIndexPresent = static_cast<int>(copies.size()) == saveFilesCount + 1 &&
                                   copies.front().Index == 0 && copies.back().Index == saveFilesCount;
    if (everyIndexPresent) {
        // Stable, so equal times (copies made by something else) keep index order.
        std::stable_sort(copies.begin(), copies.end(), [](const BackupCopy& a, const BackupCopy& b) {
            return a.WriteTimeNs < b.WriteTimeNs;
        });
        _sortedBackups = std::move(copies);
    } else {
        std::vector<int> ids;
        ids.reserve(copies.size());
        std::unordered_map<int, std::size_t> byIndex;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            ids.push_back(copies[i].Index);
            // Remembers where each copy sits, since SortIndices returns bare indices; distinct
            // indices mean that no copy is moved out twice below.
            byIndex.emplace(copies[i].Index, i);
        }
        for (const int id : SortIndices(std::move(ids))) {
            _sortedBackups.push_back(std::move(copies[byIndex.at(id)]));
        }
    }
    _areIdsContinuous = AreContinuous(Ids());
}

std::vector<int> SortedBackups::Ids() const {
    std::vector<int> ids;
    ids.reserve(_sortedBackups.size());
    for (const BackupCopy& copy : _sortedBackups) {
        ids.push_back(copy.Index);
    }
    return ids;
}

int SortedBackups::GetNextWriteIndex(int saveFilesCount) const {
    const std::vector<int> ids = Ids();
    return NextWriteIndex(ids, _areIdsContinuous, saveFilesCount);
}

std::vector<BackupCopy> SortedBackups::ExceptEarliestRange(int count) {
    // A negative count removes nothing and one that is too large removes everything, so the cut
    // stays inside the list.
    const auto cut = static_cast<std::ptrdiff_t>(std::clamp(count, 0, Count()));
    std::vector<BackupCopy> excepted(std::make_move_iterator(_sortedBackups.begin()),
                                     std::make_move_iterator(_sortedBackups.begin() + cut));
    _sortedBackups.erase(_sortedBackups.begin(), _sortedBackups.begin() + cut);
    _areIdsContinuous = AreContinuous(Ids());
    return excepted;
}

} // namespace Corvane::LocalDataStorage
