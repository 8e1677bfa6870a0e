#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"
#include "engine/Vector2.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// One variant of a month page's layout values (units of the window's canvas).
struct DailyChallengeMonthLayoutSettings {
    float ContentWidth = 335;
    float Paddings = 8;
    float MinCalendarHeight = 382;
    float CupRatio = 0.34f; // the share of the page the cup area wants
    float CellSize = 34;
    float TopPaddingMultiplier = 1;
    float BottomPaddingsMultiplier = 1;
    float BetweenRowsMultiplier = 1;
    float SpaceAfterMonthInfo = 8;
    float SpaceAfterMonthShortPanel = 8;
    float ButtonHeight = 56;
    float TabBarHeight = 56;
    float MonthInfoHeight = 48;
    float DaysShortHeight = 20;

    bool operator==(const DailyChallengeMonthLayoutSettings&) const = default;
};

// Where a page of height `PageHeight` puts its parts; y grows downwards from
// the calendar area's top (the engine places them at −y).
struct DailyChallengeMonthLayout {
    float CalendarWidth = 0;
    float CalendarHeight = 0;
    float CupHeight = 0;
    bool ShowWeekdays = false;
    float Unit = 0; // the free space's share: paddings and row gaps are multiples of it
    float MonthInfoY = 0;
    float WeekdaysY = 0;
    float GridY = 0;
    float GridHeight = 0;
    // Where the play button goes, from the calendar area's top.
    float ButtonPosition = 0;
};

// The grid always has room for six rows: a 31-day month starting on the
// week's last day reaches position 36.
inline constexpr int CalendarRows = 6;
inline constexpr int DaysPerRow = 7;
inline constexpr int DaysInMonthCells = 31;

namespace DailyChallengeMonthLayoutMath {

// None for a page of height 0 or less (not laid out yet).
std::optional<DailyChallengeMonthLayout> Compute(const DailyChallengeMonthLayoutSettings& settings,
                                                 float pageHeight, int rows = CalendarRows);
// The top-left corner of the day rectangle at grid position `position`
// inside a grid `gridWidth` wide (y negative, downwards).
Engine::Vector2 DayPosition(const DailyChallengeMonthLayoutSettings& settings, float gridWidth, float unit,
                            int position);
// The weekday label's x at `position` in a row `rowWidth` wide, for a label
// `labelWidth` wide with the given horizontal pivot.
float WeekdayX(float rowWidth, float margin, float pivotX, int position, float labelWidth = 34);

} // namespace DailyChallengeMonthLayoutMath

namespace DailyChallengeMonthSelection {

// The index in `month.Days` of the day a page selects, or none: the day just
// won when `wonDate` lies in this month; else in a completed month (or one
// whose days up to today are all done) the latest completed day up to
// today; else the latest unfinished day up to today.
std::optional<int> SelectedDayIndex(const DailyChallengeCalendarMonthData& month, const Core::DateTime& today,
                                    const Core::DateTime& wonDate);
// Days counted complete for the counter (1 − progress < 1e-6).
int CompletedDays(const DailyChallengeCalendarMonthData& month);
// "{0}/{1}": completed days clamped to the month's days.
std::string CounterText(int completedDays, int daysInMonth);
// The language file's key of the weekday label at `position`, for a culture
// whose week starts on `firstDayOfWeek` (0 Sunday .. 6 Saturday); Arabic
// counts the keys the other way.
std::string WeekdayKey(int firstDayOfWeek, int position, bool isArabic);

} // namespace DailyChallengeMonthSelection

} // namespace Corvane::Tallyrun::DailyChallenge
