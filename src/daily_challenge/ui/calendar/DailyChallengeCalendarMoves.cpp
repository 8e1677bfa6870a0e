/*
 * Pure arithmetic for paging through the calendar's months: where a move lands, which arrows show
 * and where the list scrolls. Nothing is stored, so results depend on the arguments alone.
 */
#include "daily_challenge/ui/calendar/DailyChallengeCalendarMoves.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarMoves {

int TargetIndex(float scrollPositionOnDragStarted, float pageWidth, int step, int monthCount) {
    if (monthCount <= 0) {
        return 0;
    }
    // std::nearbyint rounds halves to even under the default rounding mode.
    const float pages = pageWidth > 0 ? std::nearbyint(scrollPositionOnDragStarted / pageWidth) : 0.0f;
    // With pages 300 wide, position 750 is 2.5 pages and rounds to 2; step 1 gives 3, which a
    // three-month list clamps to 2.
    return std::clamp(static_cast<int>(pages) + step, 0, monthCount - 1);
}

float PreviousArrowAlpha(int index, int monthCount) {
    return index <= 0 || monthCount <= 1 ? 0.0f : 1.0f;
}

float NextArrowAlpha(int index, int monthCount) {
    return index >= monthCount - 1 ? 0.0f : 1.0f;
}

float NormalisedPosition(int index, int monthCount) {
    // The single-month case also avoids dividing by zero. Index 1 of 5 months gives 0.25.
    return monthCount <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(monthCount - 1);
}

int OpeningIndex(int openingMonthIndex, int monthCount) {
    if (monthCount <= 0) {
        return 0;
    }
    return openingMonthIndex < 0 ? monthCount - 1 : std::min(openingMonthIndex, monthCount - 1);
}

int DragStep(float startPosition, float endPosition) {
    const float difference = endPosition - startPosition;
    return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarMoves
