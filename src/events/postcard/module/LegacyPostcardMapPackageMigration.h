#pragma once

#include "events/postcard/module/SubControllerCommonData.h"
#include "storage/legacy/LiveOpsController.h"

#include <cstdint>
#include <functional>
#include <vector>

// Takes over, once, the postcard progress the older live-ops layer kept: the
// current event's level map becomes its progress file, the legacy current
// and finished events become metas, the tutorial mark a common flag. Any
// error ends the run, is reported (source "migration", the phase as
// subject) and leaves MigrationComplete false, so the next start with
// migration data tries again; what was written stays, and a progress file
// already there is never rewritten (it may hold what was played since).
namespace Corvane::Tallyrun::Events::Postcard::LegacyPostcardMapPackageMigration {

struct MigratedLevels {
    std::uint32_t Completed = 0;
    std::uint32_t CompletedInCurrentStage = 0;
    List<PostcardLevelProgressData> Levels;
};

// Throws std::invalid_argument for a level state outside 0 to 3.
MigratedLevels MigrateLevels(const std::vector<LiveOps::LiveOpsLevel>& levels, std::uint32_t currentStage);

// The whole take-over; `onApplied` runs once it succeeded.
void DoMigration(const LiveOps::PostcardMigrationData& data, PostcardSavedData& saved,
                 SubControllerCommonData& common, const std::function<void()>& onApplied);

} // namespace Corvane::Tallyrun::Events::Postcard::LegacyPostcardMapPackageMigration
