#include "l10n/calendar/HijriCalendar.h"

#include <memory>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace Corvane::Localization {

HijriDate ToHijri(int year, int month, int day) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
    icu::GregorianCalendar gregorian(*utc, status);
    // Proleptic: no switch to the Julian calendar before 1582.
    gregorian.setGregorianChange(-8.64e15, status);
    gregorian.clear();
    gregorian.set(year, month - 1, day, 12, 0, 0);
    const UDate noon = gregorian.getTime(status);
    const std::unique_ptr<icu::Calendar> islamic(
        icu::Calendar::createInstance(utc->clone(), icu::Locale("en@calendar=islamic-civil"), status));
    if (U_FAILURE(status) || !islamic) {
        return {};
    }
    islamic->setTime(noon, status);
    HijriDate date{islamic->get(UCAL_DATE, status), islamic->get(UCAL_MONTH, status) + 1,
                   islamic->get(UCAL_YEAR, status)};
    return U_FAILURE(status) ? HijriDate{} : date;
}

} // namespace Corvane::Localization
