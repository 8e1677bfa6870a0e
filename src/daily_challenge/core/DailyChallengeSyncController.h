#pragma once

#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeDataController;

// The progress record as cloud-save bytes (the same bytes as "ModuleData")
// and the merge of such bytes into the current record. Nothing in the game
// drives it yet. Main thread only.
class DailyChallengeSyncController {
public:
    explicit DailyChallengeSyncController(DailyChallengeDataController& dataController)
        : _dataController(dataController) {}

    // None when encoding fails (reported: "GetSyncData", serialize_error).
    std::optional<std::vector<std::uint8_t>> GetSyncData() const;
    // False, changing nothing, for empty bytes or bytes that do not decode
    // (reported: "SetSyncData", parse_error).
    bool SetSyncData(std::span<const std::uint8_t> bytes);
    // Merges `externalData` with the current record and makes the result the
    // data controller's record.
    void SetModuleData(const DailyChallengeModuleDataModel& externalData);

    // The earlier first month with its install date, either tutorial flag,
    // every month of both, a month of both merged by MergeMonthData.
    DailyChallengeModuleDataModel MergeData(const DailyChallengeModuleDataModel& externalData) const;
    // The same merge of two records, `current` winning ties.
    static DailyChallengeModuleDataModel Merge(const DailyChallengeModuleDataModel& current,
                                               const DailyChallengeModuleDataModel& externalData);
    // The month's day count of values, each the larger of the two (0 where a
    // list is short), either cup flag, complete when every day is at least 1.
    static DailyChallengeMonthDataModel MergeMonthData(std::uint32_t monthKey,
                                                       const DailyChallengeMonthDataModel& data1,
                                                       const DailyChallengeMonthDataModel& data2);

private:
    DailyChallengeDataController& _dataController;
};

} // namespace Corvane::Tallyrun::DailyChallenge
