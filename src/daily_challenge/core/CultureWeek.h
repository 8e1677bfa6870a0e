#pragma once

#include "core/runtime/DateTime.h"

// The device culture's first day of the week, from the process locale.
namespace Corvane::Tallyrun::DailyChallenge::CultureWeek {

// The locale's first weekday (LC_TIME); Sunday when it cannot be read.
Core::DayOfWeek FirstDayOfWeek();
// The first weekday that a locale's two time items name: the day of its week
// count's origin (YYYYMMDD) moved on by firstWeekday - 1 (1 is the origin's
// day). Sunday for values that name no day.
Core::DayOfWeek FromLocaleItems(long weekOrigin, int firstWeekday);

} // namespace Corvane::Tallyrun::DailyChallenge::CultureWeek
