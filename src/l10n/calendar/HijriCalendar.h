#pragma once

namespace Corvane::Localization {

struct HijriDate {
    int Day = 0;
    int Month = 0;
    int Year = 0;
    bool operator==(const HijriDate&) const = default;
};

// The civil (arithmetic) Islamic date of a proleptic Gregorian date, as
// ICU's "islamic-civil" calendar gives it: 1 Muharram 1 AH is 19 July 622.
// A date ICU cannot convert gives nothing but zeros.
HijriDate ToHijri(int year, int month, int day);

} // namespace Corvane::Localization
