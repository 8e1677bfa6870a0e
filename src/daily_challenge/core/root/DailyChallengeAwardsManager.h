#pragma once

#include "awards/ClaimAwardModel.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/content/records/DailyChallengeBackendDataModel.h"
#include "daily_challenge/content/records/DailyChallengeModuleDataModel.h"
#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Awards {
class AwardsManager;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeDataController;
class DailyChallengeResourceManager;

// Claims each month's cup in the awards module and keeps its day counts
// (complete days, days of the month) there, so the awards module wins the
// cup when the month is complete. A month whose content names no cup (id 0)
// claims nothing. The three collaborators must outlive it; main thread.
class DailyChallengeAwardsManager {
public:
    using ContentByMonth = Serialization::Dictionary<std::uint32_t, DailyChallengeBackendContentModel>;

    DailyChallengeAwardsManager(Awards::AwardsManager& awards, DailyChallengeDataController& data,
                                DailyChallengeResourceManager& resources);

    // Content updates and a finished migration push every cached month;
    // each stored day value updates its month.
    void Initialize();
    void AddAwardsToAwardModule(const ContentByMonth* awards);
    void OnMonthProgressChanged(const DailyChallengeMonthDataModel& monthData,
                                const Core::DateTime& monthDate);
    static std::optional<Awards::ClaimAwardModel>
    GetClaimAwardModel(const DailyChallengeMonthDataModel* monthData,
                       const DailyChallengeBackendContentModel& content);

    // Complete days of a month: `required` for a month marked complete.
    static std::int32_t CompletedDays(const DailyChallengeMonthDataModel& month, std::int32_t required);

private:
    Awards::AwardsManager& _awards;
    DailyChallengeDataController& _data;
    DailyChallengeResourceManager& _resources;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::DailyChallenge
