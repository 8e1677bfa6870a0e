#pragma once

#include "core/data/IDataProvider.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeCacheManagerDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "daily_challenge/core/DailyChallengeDataProvider.h"
#include "daily_challenge/core/DailyChallengeSettings.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// Turns the older versions' data (JSON texts in the preferences store,
// packs named by month under another folder) into this version's module
// files and pack names. Run at start until it answers true.
//
// Three markers in the older common record keep the steps from running
// twice: the pack folder move and the table fill are marked before they run
// (a step that fails halfway is not repeated), the last marker only once
// "ModuleData" is written. Older keys are never deleted. Stored texts that
// do not read (a record, a month key, a date) are reported once each and
// skipped, so a broken record never fails the migration for good; an
// existing "ModuleData" is merged with the migrated one, never overwritten.
// Paths from the records never reach outside the pack folder. Main thread.
class DailyChallengeMigrator {
public:
    struct Folders {
        std::filesystem::path OldPacks;   // where the older versions kept packs
        std::filesystem::path Packs;      // this version's pack folder
        std::filesystem::path ModuleSave; // the module files
        // The game's: persistent/Corvane/com.corvane.dailychallenge, the
        // pack cache's and the module files' folders.
        static Folders Game();
    };

    inline static const std::string CommonKey = "DailyChallenge_Data";
    inline static const std::string CacheKey = "DailyChallengeCacheManager.Data";
    inline static const std::string ResourceKey = "DailyChallengeResourceManager.Data";

    DailyChallengeMigrator(DataManagement::IDataProvider& dataProvider,
                           const DailyChallengeSettings& settings, Folders folders = Folders::Game());

    // True when "ModuleData" was written or there was nothing to migrate.
    bool Migrate();

    // The module record of an older common record; none without one.
    static std::optional<DailyChallengeModuleDataModel>
    MigrateModuleData(const nlohmann::json* legacyData, const DailyChallengeSettings& settings);
    DailyChallengeCacheManagerDataModel
    MigrateCacheManagerData(const nlohmann::json& legacyData,
                            const nlohmann::json* legacyResourceManagerData);
    static std::optional<DailyChallengeBackendDataModel>
    MigrateResourceManagerData(const DailyChallengeSettings& settings, const nlohmann::json* legacyData);
    void MigrateTo270(nlohmann::json& data);
    void MigrateTo280(nlohmann::json& data, nlohmann::json& cacheManagerData);

    // Older texts: "M_YYYY" (none when it does not read), and a date text in
    // ISO 8601 (its offset not applied) or "MM/dd/yyyy HH:mm:ss" (the zero
    // date when it does not read).
    static std::optional<Core::DateTime> ParseMonthKey(std::string_view key);
    static Core::DateTime ParseDate(std::string_view text);
    // An older binary date text (ticks and kind); none when it does not read.
    static std::optional<Core::DateTime> ParseBinaryDate(std::string_view raw);

private:
    // The record under the key as JSON; none when missing or unreadable
    // (reported).
    std::optional<nlohmann::json> Read(const std::string& key) const;
    void Store(const nlohmann::json& data);
    bool WriteModuleData(const DailyChallengeModuleDataModel& migrated);

    DataManagement::IDataProvider& _dataProvider;
    const DailyChallengeSettings& _settings;
    Folders _folders;
    DailyChallengeDataProvider _files;
};

} // namespace Corvane::Tallyrun::DailyChallenge
