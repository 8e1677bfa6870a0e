#pragma once

#include "storage/store/MigrationInfo.h"

#include <memory>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;

// Moves a record's old single files into the store's copies, so that the
// record's new wrapper reads the old content as its newest copy. Success is
// recorded on disk alone: the old file is gone afterwards.
class Migration {
public:
    Migration(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic);

    // True when the old files were moved. Refused (false, reported, nothing
    // touched) for invalid information or when a copy it would create
    // already exists; a failure while moving is reported and what was moved
    // stays moved.
    bool TryMigrate(const MigrationInfo& migrationInfo);

private:
    bool TryMoveAndDeleteFiles(const MigrationInfo& migrationInfo);

    int _saveFilesCount;
    std::shared_ptr<AnalyticEvents> _analytic;
};

} // namespace Corvane::LocalDataStorage
