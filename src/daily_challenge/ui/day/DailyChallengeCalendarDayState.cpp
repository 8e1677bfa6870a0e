/*
 * Turns a day's progress and date, and the widths of its digits, into the values a cell is drawn
 * from.
 */
#include "daily_challenge/ui/day/DailyChallengeCalendarDayState.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge {

DailyChallengeCalendarDayState DailyChallengeCalendarDayState::Of(const DailyChallengeCalendarDayData& day,
                                                                  const Core::DateTime& today) {
    DailyChallengeCalendarDayState state;
    state.Completed = std::fabs(1 - day.Progress) < Epsilon && !day.IgnoreProgressForAnimation;
    state.Locked = day.Date.Date() > today.Date();
    // A day at progress 1 with the ignore flag set is neither completed nor in progress.
    state.InProgress = day.Progress > 0 && day.Progress < 1 && !state.Locked;
    return state;
}

float DailyChallengeCalendarDayState::Fill(float progress) {
    return std::clamp(progress, 0.0f, MaxFill);
}

float DailyChallengeCalendarDayState::DigitsX(float firstWidth, float secondWidth, float pixelsPerUnit) {
    if (pixelsPerUnit <= 0) {
        return 0;
    }
    // Widths 20 and 30 at 100 pixels per unit give -10; a wider first digit gives 0.
    return (firstWidth - std::max(firstWidth, secondWidth)) / pixelsPerUnit * 100;
}

} // namespace Corvane::Tallyrun::DailyChallenge
