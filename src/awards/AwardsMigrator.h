#pragma once

#include "awards/AwardsDataManager.h"
#include "awards/IAwardsMigrateRequest.h"
#include "base/Event.h"
#include "core/json/IJsonProvider.h"

#include <array>
#include <string>
#include <vector>

namespace Corvane::Awards {

// Brings data saved by older module versions up to date: 1.6.0 renumbered
// the legacy cups, 2.0.0 moved from legacy text keys to catalog ids, which
// takes one migrate request. The data manager, the request and the JSON
// provider must outlive the migrator. Main thread only.
class AwardsMigrator {
public:
    // A version as major, minor, build, revision; -1 for a part not given.
    using Version = std::array<int, 4>;
    static constexpr Version Version160{1, 6, 0, -1};
    static constexpr Version Version200{2, 0, 0, -1};

    AwardsMigrator(AwardsDataManager& dataManager, IAwardsMigrateRequest& migrateRequest,
                   const Json::IJsonProvider& jsonProvider);

    // Renumbers the legacy cups when the data is older than 1.6.0 and takes
    // the settings' options while none are saved; whether anything changed.
    bool ActualizeFor160(ActiveOptions settingsOptions);
    // Maps the accepted legacy awards to catalog ids and copies them into
    // the saved state; completes at once when there is nothing to map.
    void ActualizeFor200();

    // The saved state's version; "" and a text that is not a version read as 0.0.
    Version GetDataVersion() const;
    void MigrateChallengesTo_1_6_0();
    // "{0:00}{1:00}" of the month and the year modulo 100.
    static std::string GetChallengeId(int month, int year);
    // The accepted legacy cups, then trophies, with an id and no catalog id.
    std::vector<std::string> GetLegacyAwardsIdsAsList();

    bool MigrationCompleted() const { return _migrationCompleted; }
    // Raised when a migrate answer has been applied: whether any award was copied.
    Base::Event<bool> OnMigrationCompleted;

private:
    void OnMigrateAnswer(const std::vector<std::string>& sent,
                         const AwardsSystem::RequestsModels::AwardsMigrationResponseModel& answer);
    void ReportMissing(const std::vector<std::string>& sent,
                       const AwardsSystem::RequestsModels::AwardsMigrationResponseModel& answer);
    void SetVersionCurrent();

    AwardsDataManager& _dataManager;
    IAwardsMigrateRequest& _migrateRequest;
    const Json::IJsonProvider& _jsonProvider;
    bool _migrationCompleted = false;
};

} // namespace Corvane::Awards
