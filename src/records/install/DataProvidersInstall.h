#pragma once

#include "core/di/ContextBase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
class IVaneUtils;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::DataSave {
class IStorageInfoProvider;
class SaveWriteQueue;
class SaveFailures;
template <class T> class DataProvider;
template <class T> class BackupDataProvider;
} // namespace Corvane::Tallyrun::DataSave

namespace Corvane::Tallyrun::DataSave {

struct DataProvidersInstallDeps {
    // Answers the free space of the disk before each write.
    std::shared_ptr<Platform::IVaneUtils> VaneUtils;
    // The game's persistent folder, every saved file's base.
    std::filesystem::path Persistent;
    // Where the save layer reports failed reads and writes.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    // Told every write that failed; may be null.
    std::shared_ptr<SaveFailures> Failures;
};

// The save stacks the root keeps for its forced saves and hands down.
struct DataProviders {
    std::shared_ptr<SaveWriteQueue> SaveQueue;
    std::shared_ptr<DataProvider<std::string>> Text;
    std::shared_ptr<DataProvider<std::vector<std::uint8_t>>> Binary;
    std::shared_ptr<BackupDataProvider<std::vector<std::uint8_t>>> BackupBinary;
    std::shared_ptr<IStorageInfoProvider> StorageInfo;
};

// Binds the text (JSON) and the binary save stacks, each a data provider and
// a backup provider over one queued, fault-safe disk: saves reach the disk
// on the writer thread of SaveQueue.
DataProviders Install(Core::ContextBase& context, const DataProvidersInstallDeps& deps);

} // namespace Corvane::Tallyrun::DataSave
