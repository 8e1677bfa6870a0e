/*
 * Encodes the current progress record to bytes and merges such bytes back into it. Incoming bytes
 * go from SetSyncData through SetModuleData to Merge, and the merged record replaces the one in
 * the data controller, the only state used here. Merge and MergeMonthData are static and work on
 * their arguments alone. Progress is combined, not overwritten: flags are OR-ed and each day keeps
 * its higher value.
 */
#include "daily_challenge/core/DailyChallengeSyncController.h"

#include "base/Exceptions.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

std::optional<std::vector<std::uint8_t>> DailyChallengeSyncController::GetSyncData() const {
    auto bytes = DailyChallengeSerializer().TrySerialize(_dataController.Data());
    if (!bytes) {
        const std::string message = Base::ExceptionMessage(bytes.Error().exception);
        DailyChallengeAnalytics::SendGameHandledException(
            "GetSyncData", GameHandledException::serialize_error, "GetSyncData", message);
        return std::nullopt;
    }
    return std::move(*bytes);
}

// Empty input is refused without a report, unlike bytes that fail to decode. Decoding finishes
// before the record is touched, so a false result leaves it as it was.
bool DailyChallengeSyncController::SetSyncData(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return false;
    }
    auto read = DailyChallengeSerializer().TryDeserialize<DailyChallengeModuleDataModel>(bytes);
    if (!read) {
        const std::string message = Base::ExceptionMessage(read.Error().exception);
        // An empty exception text is sent as no message at all.
        DailyChallengeAnalytics::SendGameHandledException(
            "SetSyncData", GameHandledException::parse_error, "SetSyncData",
            message.empty() ? std::nullopt : std::optional<std::string_view>(message));
        return false;
    }
    SetModuleData(*read);
    return true;
}

// The merge result is a complete new record, built before the controller's own is replaced.
void DailyChallengeSyncController::SetModuleData(const DailyChallengeModuleDataModel& externalData) {
    _dataController.SetModuleData(MergeData(externalData));
}

DailyChallengeModuleDataModel
DailyChallengeSyncController::MergeData(const DailyChallengeModuleDataModel& externalData) const {
    return Merge(_dataController.Data(), externalData);
}

DailyChallengeModuleDataModel
DailyChallengeSyncController::Merge(const DailyChallengeModuleDataModel& current,
                                    const DailyChallengeModuleDataModel& externalData) {
    DailyChallengeModuleDataModel merged;
    // The install date travels with the earlier first month. With an external first month of
    // January 2021 and a current one of March 2021, both dates come from the external record. On a
    // tie the strict comparison keeps the current install date.
    const bool externalFirst = externalData.FirstMonthDate < current.FirstMonthDate;
    merged.FirstMonthDate = std::min(externalData.FirstMonthDate, current.FirstMonthDate);
    merged.InstallDate = externalFirst ? externalData.InstallDate : current.InstallDate;
    merged.IsTutorialShown = externalData.IsTutorialShown || current.IsTutorialShown;
    merged.Months = current.Months;
    for (const auto& [key, month] : externalData.Months) {
        // Find gives a pointer into merged.Months, so the assignment replaces the month in place.
        if (DailyChallengeMonthDataModel* mine = merged.Months.Find(key)) {
            *mine = MergeMonthData(key, *mine, month);
        } else {
            // A month known only to the external record is copied as it is, without
            // MergeMonthData's resizing or recomputed completion.
            merged.Months.Add(key, month);
        }
    }
    merged.UpdateFirstMonthDateTime();
    return merged;
}

DailyChallengeMonthDataModel
DailyChallengeSyncController::MergeMonthData(std::uint32_t monthKey,
                                             const DailyChallengeMonthDataModel& data1,
                                             const DailyChallengeMonthDataModel& data2) {
    // The dictionary key alone decides which month this is; the Key members of data1 and data2 are
    // not consulted.
    const Core::DateTime month =
        DateTimeExtensions::GetMonthDate(DateTimeExtensions::FromUnixTimestamp(monthKey));
    const auto days = static_cast<std::size_t>(DateTimeExtensions::DaysInMonth(month));
    DailyChallengeMonthDataModel merged;
    // Rebuilt from year and month because GetMonthDate keeps the time of day on the 1st; the
    // stored key must be midnight.
    merged.Key = DateTimeExtensions::ToUnixTimestamp(Core::DateTime(month.Year(), month.Month(), 1));
    merged.IsAwardReceived = data1.IsAwardReceived || data2.IsAwardReceived;
    merged.Days.assign(days, 0.0f);
    const auto valueAt = [](const DailyChallengeMonthDataModel& data, std::size_t day) {
        return day < data.Days.size() ? data.Days[day] : 0.0f;
    };
    for (std::size_t day = 0; day < days; ++day) {
        // Values 1.0, 0.5 against 0.25, 1.0, 0.5 give 1.0, 1.0, 0.5 and then zeros. Values beyond
        // the month's day count are dropped.
        merged.Days[day] = std::max(valueAt(data1, day), valueAt(data2, day));
    }
    // Computed from the merged days, not from the inputs' flags: two half-finished records that
    // cover each other's gaps make a complete month.
    merged.IsCompletedMonth = std::ranges::all_of(merged.Days, [](float value) { return value >= 1.0f; });
    return merged;
}

} // namespace Corvane::Tallyrun::DailyChallenge
