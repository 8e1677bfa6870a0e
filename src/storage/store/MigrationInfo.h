#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvane::LocalDataStorage {

// Old single files of a record to move into the store's copies.
struct MigrationInfo {
    // The name the store keeps the record under; the copies are named after it.
    std::string TargetFileName;
    // The folder of the copies; must be absolute.
    std::string TargetDirectory;
    // Full paths of the old files, the oldest first; none stands for a list
    // that was never given.
    std::optional<std::vector<std::string>> FullPathsFromEarlyToLate;

    // Both names given, the folder absolute, and at least one old path.
    bool IsValid() const;
};

} // namespace Corvane::LocalDataStorage
