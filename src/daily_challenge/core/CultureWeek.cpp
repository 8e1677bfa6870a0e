/*
 * Works out the first day of the week from glibc's locale data. One function reads the two raw
 * LC_TIME items, the other turns them into a weekday without touching the locale, and both fall
 * back to Sunday.
 */
#include "daily_challenge/core/CultureWeek.h"

#include <clocale>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>

namespace Corvane::Tallyrun::DailyChallenge::CultureWeek {

Core::DayOfWeek FromLocaleItems(long weekOrigin, int firstWeekday) {
    const int year = static_cast<int>(weekOrigin / 10000);
    const int month = static_cast<int>(weekOrigin / 100 % 100);
    const int day = static_cast<int>(weekOrigin % 100);
    // Year and month are tested before DaysInMonth is called with them, so the order of these
    // tests matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > Core::DateTime::DaysInMonth(year, month) || firstWeekday < 1 || firstWeekday > 7) {
        return Core::DayOfWeek::Sunday;
    }
    const int origin = static_cast<int>(Core::DateTime(year, month, day).DayOfWeek());
    // An origin of 19971130 is a Sunday (0); firstWeekday 2 then gives (0 + 2 - 1) % 7 = 1,
    // Monday.
    return static_cast<Core::DayOfWeek>((origin + firstWeekday - 1) % 7);
}

Core::DayOfWeek FirstDayOfWeek() {
    // The process's LC_TIME as set by setlocale; "C" until the program sets one.
    const char* name = std::setlocale(LC_TIME, nullptr);
    locale_t locale = newlocale(LC_TIME_MASK, name != nullptr ? name : "C", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return Core::DayOfWeek::Sunday;
    }
    const char* first = nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale);
    // glibc hands the week origin as a number in the pointer itself.
    const auto origin =
        static_cast<long>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    // The item is a byte value, not a digit character, and is read before freelocale ends the
    // string's lifetime.
    const int firstWeekday = first != nullptr ? static_cast<unsigned char>(first[0]) : 0;
    freelocale(locale);
    return FromLocaleItems(origin, firstWeekday);
}

} // namespace Corvane::Tallyrun::DailyChallenge::CultureWeek
