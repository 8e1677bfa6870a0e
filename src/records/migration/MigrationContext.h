#pragma once

#include "core/data/DataValue.h"
#include "records/migration/MigrationServices.h"
#include "records/migration/VersionMigratorBase.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the migrators share within one run of the chain. Internal to the
// migration folder.
namespace Corvane::Tallyrun::Data {

// A target that was written but did not read back. It passes through the
// steps that otherwise end silently, so the migrator's number stays unstored
// and it runs again at the next start, its source still in place.
class MigrationWriteException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MigrationContext {
public:
    explicit MigrationContext(MigrationServices services);
    ~MigrationContext();

    const std::filesystem::path& Persistent() const { return _services.Persistent; }
    const std::filesystem::path& GameResources() const { return _services.GameResources; }
    DataManagement::IDataProvider& Text() const { return *_services.Text; }
    const std::shared_ptr<DataManagement::IDataProvider>& TextPtr() const { return _services.Text; }
    DataManagement::IDataProvider& Binary() const { return *_services.Binary; }
    // JSON text files directly under Persistent, each read falling back to
    // its backup and each delete removing that too. Made on first use.
    DataManagement::IDataProvider& LegacyText();
    // The preferences store (empty when none was given). Made on first use.
    DataManagement::IDataProvider& Preferences();

    // The document under `key`, none when the key holds nothing (an
    // unreadable file is reported and set aside by the provider).
    static std::optional<nlohmann::json> ReadDocument(const DataManagement::IDataProvider& provider,
                                                      const std::string& key);

    // Writes `value`, waits until it reached the disk and reads it back;
    // throws MigrationWriteException when it does not read back equal.
    template <class T>
    static void WriteVerified(DataManagement::IDataProvider& provider, const std::string& key,
                              const T& value) {
        provider.SetValue<T>(key, value);
        provider.ForceSave();
        DataManagement::TypedDataSlot<T> slot;
        bool same = provider.ReadEntry(key, slot) && slot.HasValue();
        if constexpr (std::equality_comparable<T>) {
            same = same && slot.Take() == value;
        }
        if (!same) {
            throw MigrationWriteException("The migrated value did not read back: " + key);
        }
    }

    // Runs a step whose errors end it silently; a failed verified write
    // still passes through.
    static void Silently(const std::function<void()>& step);

private:
    MigrationServices _services;
    std::shared_ptr<DataManagement::IDataProvider> _legacyText;
    std::shared_ptr<DataManagement::PreferencesStore> _emptyPreferences;
    std::shared_ptr<DataManagement::IDataProvider> _preferences;
};

// The files of `folder` (and its sub-folders when `recursive`) whose names
// match a '*' pattern, sorted; none when the folder does not exist.
std::vector<std::filesystem::path> FilesMatching(const std::filesystem::path& folder,
                                                 const std::string& pattern, bool recursive = false);
bool NameMatches(const std::string& name, const std::string& pattern);

// The migrators of the chain, in the chain's order.
std::unique_ptr<VersionMigratorBase> MakeVersionMigratorV1_3_0(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_17(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_11(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_18(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_21(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_14_1(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_23(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_25(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_iOS_1_16_0(MigrationContext& context);
std::unique_ptr<VersionMigratorBase> MakeVersionMigrator_GP_1_31(MigrationContext& context);

} // namespace Corvane::Tallyrun::Data
