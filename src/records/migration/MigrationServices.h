#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "core/data/PreferencesStore.h"
#include "records/save/IStorageInfoProvider.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::Data {

// What the migration chain works on; start-up fills it once the save stacks
// exist and before any record manager is made.
struct MigrationServices {
    // The persistent data folder: every key is a path relative to it.
    std::filesystem::path Persistent;
    // The downloaded game resources (balance and stages databases move here).
    std::filesystem::path GameResources;
    // The text stack's provider (JSON text files under Persistent). Required.
    std::shared_ptr<DataManagement::IDataProvider> Text;
    // The binary stack's provider (record containers under Persistent). Required.
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    // The application's preferences store; null when there is none, which
    // reads as empty.
    std::shared_ptr<DataManagement::PreferencesStore> Preferences;
    // For the out-of-space reports of the legacy files; may be null.
    std::shared_ptr<const DataSave::IStorageInfoProvider> StorageInfo;
    // Where a failed step is reported; may be null (none reported).
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

} // namespace Corvane::Tallyrun::Data
