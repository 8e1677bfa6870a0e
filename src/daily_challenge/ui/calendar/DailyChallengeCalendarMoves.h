#pragma once

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarMoves {

// The month a move goes to: the position it started from in whole pages,
// halves rounded to the even page, plus `step`, kept inside the list.
int TargetIndex(float scrollPositionOnDragStarted, float pageWidth, int step, int monthCount);
// 0 on the first and last months (no earlier or later month to go to).
float PreviousArrowAlpha(int index, int monthCount);
float NextArrowAlpha(int index, int monthCount);
// The list's normalised position of a month: 0 with a single month.
float NormalisedPosition(int index, int monthCount);
// The month the calendar opens on: −1 (no month matched) opens the last one.
int OpeningIndex(int openingMonthIndex, int monthCount);
// A drag's step: +1 to the next month, −1 to the previous one, 0 none.
int DragStep(float startPosition, float endPosition);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarMoves
