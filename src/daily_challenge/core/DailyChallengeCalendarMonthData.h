#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeCalendarDayColorConfig.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// One day cell of the calendar.
struct DailyChallengeCalendarDayData {
    Core::DateTime Date;      // the day at 00:00
    Core::DateTime MonthDate; // a date inside the month; only its year and month count
    float Progress = 0.0f;
    // The set shared by the whole calendar.
    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> ColorConfig;
    // The day the last report completed: the calendar animates it instead
    // of drawing it complete at once.
    bool IgnoreProgressForAnimation = false;
};

// One month page of the calendar.
struct DailyChallengeCalendarMonthData {
    DailyChallengeCalendarMonthData(const Core::DateTime& monthDate,
                                    std::vector<DailyChallengeCalendarDayData> days,
                                    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> colorConfig)
        : MonthDateUnix(DateTimeExtensions::GetMonthUnixDate(monthDate)),
          MonthDate(Core::DateTime(monthDate.Year(), monthDate.Month(), 1)), Days(std::move(days)),
          ColorConfig(std::move(colorConfig)) {}

    std::uint32_t MonthDateUnix = 0; // the month key
    Core::DateTime MonthDate;        // the 1st at 00:00
    std::vector<DailyChallengeCalendarDayData> Days;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    // Marked complete, or (the current month) every day up to today complete.
    bool IsCompletedAllAvailableDays = false;
    // Steps from the culture's first weekday forwards to the 1st's weekday, 0 to 6.
    int FirstDayOfWeek = 0;
    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> ColorConfig;
};

} // namespace Corvane::Tallyrun::DailyChallenge
