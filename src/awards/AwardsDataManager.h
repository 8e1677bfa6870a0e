#pragma once

#include "awards/AwardsManagerData.h"
#include "awards/records/AbstractAwardModel.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "awards/records/AwardsDataModel.h"
#include "core/data/IDataProvider.h"
#include "core/json/IJsonProvider.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Awards {

// Everything the awards module keeps: "ModuleData" (the saved state) and
// "Catalog" (the last catalog reply) in OpsResources()/com.corvane.awards,
// and "Awards.CatalogEtag", "Awards.UserAwardsTimestamp" and the legacy
// record "AwardsManager.Data" in the data provider.
//
// Files are replaced whole through AtomicFile, so a kill leaves the old or
// the new file, each with its checksum list. A file that cannot be read or
// fails its checksum is reported, kept aside as
// "<name>.corrupt" (one generation) and treated as missing, so the awards it
// may still hold are not lost to the next save; "ModuleData" goes through
// CheckedSaveFile, so its backup answers instead and the player is told.
// No failure is thrown.
// Both providers must outlive the manager. Main thread only.
class AwardsDataManager {
public:
    static constexpr const char* ModuleDataFile = "ModuleData";
    static constexpr const char* CatalogFile = "Catalog";
    static constexpr const char* CatalogEtagKey = "Awards.CatalogEtag";
    static constexpr const char* UserAwardsTimestampKey = "Awards.UserAwardsTimestamp";
    static constexpr const char* LegacyDataKey = "AwardsManager.Data";

    AwardsDataManager(DataManagement::IDataProvider& dataProvider, const Json::IJsonProvider& jsonProvider);

    // Reads the saved state, else builds it from the legacy record once, and
    // writes it when anything had to be made.
    void Initialize();

    DataModels::AwardsDataModel& Data() { return _data; }
    // Read from "AwardsManager.Data" on first use; broken JSON gives a new
    // empty record.
    DataModels::AwardsManagerData& LegacyData();

    void Save() { SetModuleSaveFile(_data); }
    void SetModuleSaveFile(const DataModels::AwardsDataModel& model);
    // Stores the legacy record when it was loaded.
    void SaveLegacy();

    // The stored catalog, or `defaultValue` when there is none or it is
    // unreadable (the etag key is then deleted, so the catalog is asked for
    // afresh); nullopt for bytes that do not decode.
    std::optional<AwardsSystem::RequestsModels::AwardsCatalogResponseModel>
    GetSavedCatalogFile(std::optional<AwardsSystem::RequestsModels::AwardsCatalogResponseModel> defaultValue);
    // Absent or empty bytes write nothing.
    void SetSavedCatalogFile(std::span<const std::uint8_t> bytes);

    std::int64_t GetUserAwardsRequestTimestamp() const;
    void SetUserAwardsRequestTimestamp(std::int64_t value);

    // Award id to award, cups first; id 0 is left out, a later award with
    // the same id replaces an earlier one.
    Serialization::Dictionary<std::uint32_t, std::shared_ptr<DataModels::AbstractAwardModel>>
    GetLocalAwardsAsDictionary() const;

    // Copies the legacy awards that have a catalog id and were not copied
    // yet into the saved state; whether any was.
    bool MigrateAwardsToNewModelsFor200();

    // Deletes the stored keys and both files; the state in memory stays.
    void Clear();
    // Deletes the module folder, ignoring errors.
    void DeleteAll();

    std::filesystem::path CachePath() const;
    std::filesystem::path GetPath(const std::string& name) const;

    // For tests: handed to every file write (AtomicFile::WriteOptions::Fault).
    void SetWriteFault(std::function<int(int call)> fault) { _writeFault = std::move(fault); }

private:
    std::optional<DataModels::AwardsDataModel> GetModuleSaveFile(bool& fromBackup);
    bool EnsureFolder();
    void WriteFile(const char* name, std::span<const std::uint8_t> bytes, bool playersOwn);
    void KeepAside(const std::filesystem::path& path);

    DataManagement::IDataProvider& _dataProvider;
    const Json::IJsonProvider& _jsonProvider;
    DataModels::AwardsDataModel _data;
    std::optional<DataModels::AwardsManagerData> _legacyData;
    std::function<int(int)> _writeFault;
};

} // namespace Corvane::Awards
