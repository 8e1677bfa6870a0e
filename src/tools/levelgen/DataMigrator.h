#pragma once

#include "base/Subscription.h"
#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/IDataStorage.h"

#include <memory>

namespace Corvane::Tallyrun::Tools::LevelGen {

// Upgrades the results file of level folders written by older versions of
// the tool when a folder is opened. Listens from construction until it is
// destroyed; the storage must outlive it.
class DataMigrator {
public:
    DataMigrator(IDataStorage& storage, std::shared_ptr<GeneratorLogger> logger);

    // 0.1 wrote 9 columns without Id: the header becomes the current one and
    // each data line gets its line number (its level) in front.
    void UpdateResultsCsvFrom_0_1();
    // 0.3 wrote 10 columns without AddsOnStart: each data line gets 5 after
    // its third field.
    void UpdateResultsCsvFrom_0_3();

private:
    void OnDirectoryChangedMigrations(ToolVersion version);

    IDataStorage& _storage;
    std::shared_ptr<GeneratorLogger> _logger;
    Base::Subscription _subscription;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
