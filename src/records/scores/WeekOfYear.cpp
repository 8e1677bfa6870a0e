#include "records/scores/WeekOfYear.h"

namespace Corvane::Tallyrun::Data {

int GetWeekNumber(const Core::DateTime& date) {
    const int dayOfYear = date.DayOfYear() - 1;
    // Day of the week of 1 January, Sunday 0, possibly negative.
    const int dayForJan1 = static_cast<int>(date.DayOfWeek()) - dayOfYear % 7;
    const int firstMonday = (static_cast<int>(Core::DayOfWeek::Monday) - dayForJan1 + 14) % 7;
    const int day = dayOfYear - firstMonday;
    if (day >= 0) {
        return day / 7 + 1;
    }
    // Before the first Monday: the last week of the year before.
    return GetWeekNumber(date.Date().AddDays(-(dayOfYear + 1)));
}

} // namespace Corvane::Tallyrun::Data
