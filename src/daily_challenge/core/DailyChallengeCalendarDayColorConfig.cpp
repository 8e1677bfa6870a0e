/*
 * Refreshes the shared colour set in place: each theme key is put to the source, and an answer is
 * written through a table of member pointers, while a key without an answer keeps its colour.
 */
#include "daily_challenge/core/DailyChallengeCalendarDayColorConfig.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeCalendarDayColorConfig::UpdateColors(const ColorSource& source) {
    if (!source) {
        return;
    }
    // Colours and Keys are paired by index alone. The assert below compares only the counts, so
    // two swapped entries would still compile and exchange their colours.
    Color* const colors[] = {&ColorProgressBarBackSelected,
                             &ColorProgressBarBackDefault,
                             &ColorProgressBarSelected,
                             &ColorProgressBarDefault,
                             &ColorDaySelected,
                             &ColorDayLocked,
                             &ColorDayUnlocked,
                             &ColorCalendarBackground,
                             &TextCalendarDayShort};
    static_assert(std::size(colors) == Keys.size());
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (const std::optional<Color> color = source(Keys[i])) {
            *colors[i] = *color;
        }
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
