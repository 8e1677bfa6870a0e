/*
 * Splits a month page between cup area and calendar, places day cells and weekday labels, and
 * picks the selected day along with the counter text and label keys. Compute turns the page height
 * into one free-space unit, which DayPosition takes as the gap between rows, so both need the same
 * settings. The functions keep no state between calls.
 */
#include "daily_challenge/ui/month/DailyChallengeMonthLayout.h"

#include "base/Format.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayState.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge {

namespace DailyChallengeMonthLayoutMath {

// With the default settings and six rows, a page 700 high gives the calendar 462 and the cups 238;
// the fixed parts take 400, and the other 62 over 8 shares make a Unit of 7.75. A page 500 high
// wants only 330, so the minimum of 382 applies and the weekday row is dropped.
std::optional<DailyChallengeMonthLayout> Compute(const DailyChallengeMonthLayoutSettings& s, float pageHeight,
                                                 int rows) {
    if (pageHeight <= 0) {
        return std::nullopt;
    }
    DailyChallengeMonthLayout l;
    l.CalendarWidth = s.ContentWidth;
    const float wanted = pageHeight * (1 - s.CupRatio);
    l.CalendarHeight = s.MinCalendarHeight >= wanted ? s.MinCalendarHeight : wanted;
    l.CupHeight = pageHeight - l.CalendarHeight;
    l.ShowWeekdays = l.CalendarHeight > s.MinCalendarHeight + s.DaysShortHeight;
    const float header = s.MonthInfoHeight + (l.ShowWeekdays ? s.SpaceAfterMonthInfo + s.DaysShortHeight : 0);
    const float fixed =
        s.TabBarHeight + s.ButtonHeight + header + s.SpaceAfterMonthShortPanel + s.CellSize * rows;
    // The bottom padding counts twice: once above the play button and once for what is left after
    // the button and the tab bar.
    const float shares = s.TopPaddingMultiplier + 2 * s.BottomPaddingsMultiplier +
                         s.BetweenRowsMultiplier * static_cast<float>(rows - 1);
    l.Unit = shares > 0 ? (l.CalendarHeight - fixed) / shares : 0;
    l.MonthInfoY = s.TopPaddingMultiplier * l.Unit;
    float offset = l.MonthInfoY + s.MonthInfoHeight;
    if (l.ShowWeekdays) {
        l.WeekdaysY = offset + s.SpaceAfterMonthInfo;
        offset += s.SpaceAfterMonthInfo + s.DaysShortHeight;
    }
    l.GridHeight = s.CellSize * rows + l.Unit * static_cast<float>(rows - 1);
    l.GridY = offset + s.SpaceAfterMonthShortPanel;
    l.ButtonPosition = l.GridY + l.GridHeight + l.Unit * s.BottomPaddingsMultiplier;
    return l;
}

// With the default settings a grid 335 wide has column gaps of 13.5, so position 8 (second row,
// second column) gets x = 8 + 47.5 = 55.5.
Engine::Vector2 DayPosition(const DailyChallengeMonthLayoutSettings& s, float gridWidth, float unit,
                            int position) {
    const float gap = (gridWidth - 2 * s.Paddings - s.CellSize * DaysPerRow) / (DaysPerRow - 1);
    return {s.Paddings + (gap + s.CellSize) * static_cast<float>(position % DaysPerRow),
            -(unit + s.CellSize) * static_cast<float>(position / DaysPerRow)};
}

float WeekdayX(float rowWidth, float margin, float pivotX, int position, float labelWidth) {
    const float step = (rowWidth - 2 * margin - labelWidth * DaysPerRow) / (DaysPerRow - 1) + labelWidth;
    return pivotX * labelWidth + margin + static_cast<float>(position) * step;
}

} // namespace DailyChallengeMonthLayoutMath

namespace DailyChallengeMonthSelection {

namespace {

bool SameMonth(const Core::DateTime& a, const Core::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

} // namespace

// Walks from the end, so with days in ascending order the latest match wins. A won date in this
// month is matched by date alone: if no day carries it, the result is none and the rule for today
// is not tried.
std::optional<int> SelectedDayIndex(const DailyChallengeCalendarMonthData& month, const Core::DateTime& today,
                                    const Core::DateTime& wonDate) {
    const bool wonHere = wonDate != Core::DateTime::MinValue() && SameMonth(wonDate, month.MonthDate);
    const bool allDone = month.IsCompletedMonth || month.IsCompletedAllAvailableDays;
    for (int i = static_cast<int>(month.Days.size()) - 1; i >= 0; --i) {
        const DailyChallengeCalendarDayData& day = month.Days[static_cast<std::size_t>(i)];
        const bool done = DailyChallengeCalendarDayState::IsFull(day.Progress);
        const bool reachable = day.Date.Date() <= today.Date();
        const bool chosen =
            wonHere ? day.Date.Date() == wonDate.Date() : reachable && (allDone ? done : !done);
        if (chosen) {
            return i;
        }
    }
    return std::nullopt;
}

int CompletedDays(const DailyChallengeCalendarMonthData& month) {
    return static_cast<int>(std::ranges::count_if(month.Days, [](const DailyChallengeCalendarDayData& day) {
        return DailyChallengeCalendarDayState::IsFull(day.Progress);
    }));
}

std::string CounterText(int completedDays, int daysInMonth) {
    // The inner max keeps the upper bound at 0 or more, as clamp requires; 33 of 31 gives "31/31".
    return Base::Format("{0}/{1}", std::clamp(completedDays, 0, std::max(daysInMonth, 0)), daysInMonth);
}

std::string WeekdayKey(int firstDayOfWeek, int position, bool isArabic) {
    // The second modulo keeps d in 0..6 even for a negative sum. A week starting on 1 has d = 0 at
    // position 6: "dc_short_1", or "dc_short_7" for Arabic.
    const int d = ((firstDayOfWeek + position) % DaysPerRow + DaysPerRow) % DaysPerRow;
    return "dc_short_" + std::to_string(isArabic ? 7 - d : d + 1);
}

} // namespace DailyChallengeMonthSelection

} // namespace Corvane::Tallyrun::DailyChallenge
