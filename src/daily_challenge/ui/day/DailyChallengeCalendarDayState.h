#pragma once

#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"

namespace Corvane::Tallyrun::DailyChallenge {

// How a day cell draws its day: digits (bold unless locked), a progress ring
// while in progress, a badge once completed.
struct DailyChallengeCalendarDayState {
    bool Completed = false;
    bool Locked = false;
    bool InProgress = false;

    bool operator==(const DailyChallengeCalendarDayState&) const = default;

    static constexpr float Epsilon = 1e-6f;
    // The ring never closes: a nearly done day still reads as unfinished.
    static constexpr float MaxFill = 0.975f;

    static bool IsFull(float progress) { return 1 - progress < Epsilon; }
    // A day just won keeps drawing unfinished until the calendar's star lands.
    static DailyChallengeCalendarDayState Of(const DailyChallengeCalendarDayData& day,
                                             const Core::DateTime& today);
    // The ring's fill: the progress clamped to 0 .. MaxFill.
    static float Fill(float progress);
    // The end marker's turn about the view axis, in degrees.
    static float MarkerRotation(float fill) { return -360.0f * fill; }
    // Both digits' x: a wider second digit moves the pair left by the
    // difference. Widths in pixels of the digit pictures.
    static float DigitsX(float firstWidth, float secondWidth, float pixelsPerUnit);
};

} // namespace Corvane::Tallyrun::DailyChallenge
