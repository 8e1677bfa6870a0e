/*
 * Passes each month's cup and its day counts from the module's data to the awards manager. Two
 * paths lead there: a finished migration or updated content sends all cached months in one batch,
 * while a progress event sends just its own month. Both send the claim before the counts and use
 * the same helpers for them, so a month is reported alike either way. Initialize must run to
 * connect these events.
 */
#include "daily_challenge/core/root/DailyChallengeAwardsManager.h"

#include "awards/ChallengeAwardValueModel.h"
#include "awards/manager/AwardsManager.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {
// The stamp for 1 February 2021, 1612137600, gives 28.
std::int32_t DaysOfMonth(std::uint32_t monthKey) {
    return DateTimeExtensions::DaysInMonth(DateTimeExtensions::FromUnixTimestamp(monthKey));
}
} // namespace

DailyChallengeAwardsManager::DailyChallengeAwardsManager(Awards::AwardsManager& awards,
                                                         DailyChallengeDataController& data,
                                                         DailyChallengeResourceManager& resources)
    : _awards(awards), _data(data), _resources(resources) {}

void DailyChallengeAwardsManager::Initialize() {
    // The cache is looked up when the event fires, not when Initialize runs, so the push sees the
    // content of that moment.
    const auto pushAll = [this] { AddAwardsToAwardModule(&_data.CacheManagerData().CachedContent); };
    // Call Initialize once: subscriptions are appended, so a second call would handle every event
    // twice. The callbacks hold `this`, so the object must stay where it is.
    _subscriptions.push_back(_data.MigrationCompleted().Subscribe(pushAll));
    _subscriptions.push_back(_resources.ContentUpdated().Subscribe(pushAll));
    _subscriptions.push_back(_data.ProgressChanged().Subscribe(
        [this](const DailyChallengeMonthDataModel& month, const Core::DateTime& date) {
            OnMonthProgressChanged(month, date);
        }));
}

std::int32_t DailyChallengeAwardsManager::CompletedDays(const DailyChallengeMonthDataModel& month,
                                                        std::int32_t required) {
    // The flag outranks the day list: with 30 required and 12 complete days the result is 12, but
    // 30 once the month is marked complete, even if its list is short.
    if (month.IsCompletedMonth) {
        return required;
    }
    std::int32_t completed = 0;
    for (float day : month.Days) {
        completed += Constants::IsComplete(day) ? 1 : 0;
    }
    return completed;
}

void DailyChallengeAwardsManager::AddAwardsToAwardModule(const ContentByMonth* awards) {
    // A null dictionary sends nothing, while one whose months are all skipped still sends two
    // empty lists.
    if (!awards) {
        return;
    }
    std::vector<Awards::ClaimAwardModel> claims;
    std::vector<Awards::ChallengeAwardValueModel> values;
    for (const auto& [key, content] : *awards) {
        // Cup 0 names no cup: claiming it would post an award nobody has.
        const DailyChallengeMonthDataModel* month = _data.Data().Months.Find(content.Date);
        // Content for a month without a stored progress record is skipped as well, since there are
        // no days to count.
        if (!month || content.AwardId == 0) {
            continue;
        }
        const std::int32_t required = DaysOfMonth(content.Date);
        // Dereferencing holds because GetClaimAwardModel returns none only for a null month, ruled
        // out above. Claims and values are filled together and stay in step.
        claims.push_back(*GetClaimAwardModel(month, content));
        values.push_back({content.AwardId, CompletedDays(*month, required), required});
    }
    _awards.ClaimAwards(claims, true);
    _awards.SetChallengeAwardsValues(values);
}

// The cup is found by monthDate but the day count by monthData.Key, so both must name the same
// month. The counts come from the record passed in, with no second look-up.
void DailyChallengeAwardsManager::OnMonthProgressChanged(const DailyChallengeMonthDataModel& monthData,
                                                         const Core::DateTime& monthDate) {
    const auto content = _data.GetContentByDate(monthDate);
    if (!content || content->AwardId == 0) {
        return;
    }
    const std::int32_t required = DaysOfMonth(monthData.Key);
    _awards.ClaimAward(*GetClaimAwardModel(&monthData, *content));
    _awards.SetChallengeAwardValues({content->AwardId, CompletedDays(monthData, required), required});
}

std::optional<Awards::ClaimAwardModel>
DailyChallengeAwardsManager::GetClaimAwardModel(const DailyChallengeMonthDataModel* monthData,
                                                const DailyChallengeBackendContentModel& content) {
    if (!monthData) {
        return std::nullopt;
    }
    // Completion is taken from the stored flag alone; the day counts travel separately in the
    // value model.
    return Awards::ClaimAwardModel(content.AwardId, Awards::AwardType::Challenge, monthData->IsCompletedMonth,
                                   std::nullopt);
}

} // namespace Corvane::Tallyrun::DailyChallenge
