/*
 * Formats numbers as digit strings and inserts the separators of the current language. Each
 * FormatNumber overload parses its pattern, makes the whole and fraction digits itself and lets
 * Compose add sign, grouping and decimal separator; integer "D" patterns skip Compose. The
 * separators are state taken from the provider by ConfigureCultureInfo, so it has to run again
 * after a language change for the output to follow.
 */
#include "l10n/CultureNumberFormatter.h"

#include "l10n/ILocalizationFileProvider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Corvane::Localization {

namespace {

// For 'N' and 'F', digits is the number of decimals; for 'D' it is the minimum number of whole
// digits.
struct Pattern {
    char kind = 'N';
    int digits = 0;
};

// The letter may be in either case: "f3" gives 'F' with 3. A lone "N" or "F" means 2 digits and a
// lone "D" means 0, whatever the default; the default serves empty and invalid patterns.
Pattern ParsePattern(std::string_view pattern, int defaultDigits) {
    Pattern parsed{'N', defaultDigits};
    if (pattern.empty()) {
        return parsed;
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern.front())));
    if (kind != 'N' && kind != 'F' && kind != 'D') {
        return parsed;
    }
    parsed.kind = kind;
    if (pattern.size() == 1) {
        parsed.digits = kind == 'D' ? 0 : 2;
        return parsed;
    }
    int digits = 0;
    for (const char c : pattern.substr(1)) {
        // Checking before the multiplication keeps digits at 999 or less, so a long pattern cannot
        // overflow it. "N100" passes and is capped to 99 below, while "N1000" falls back to the
        // default.
        if (c < '0' || c > '9' || digits > 99) {
            return Pattern{'N', defaultDigits};
        }
        digits = digits * 10 + (c - '0');
    }
    parsed.digits = std::min(digits, 99);
    return parsed;
}

} // namespace

// An entry that lists the code but lacks this type does not end the search; a later entry may
// still supply it.
std::optional<std::string> CultureInfoConfig::Separator(std::string_view code, SeparatorType type) const {
    for (const CultureInfoData& entry : CulturesInfo) {
        if (std::ranges::find(entry.languageCodes, code) == entry.languageCodes.end()) {
            continue;
        }
        for (const SeparatorInfo& separator : entry.separators) {
            if (separator.type == type) {
                return separator.separator;
            }
        }
    }
    return std::nullopt;
}

void CultureNumberFormatter::ConfigureCultureInfo() {
    // Starting from the English separators keeps those of the previous language from surviving
    // when the new one defines none.
    _groupSeparator = ",";
    _decimalSeparator = ".";
    if (!_provider) {
        return;
    }
    if (auto group = _provider->GetSeparator(SeparatorType::NumberGroupSeparator); group && !group->empty()) {
        _groupSeparator = *group;
    }
    if (auto decimal = _provider->GetSeparator(SeparatorType::NumberDecimalSeparator);
        decimal && !decimal->empty()) {
        _decimalSeparator = *decimal;
    }
}

std::string CultureNumberFormatter::Compose(bool negative, std::string wholeDigits, std::string fraction,
                                            bool grouped) const {
    // Judged on the digits after rounding, so -0.001 with "N2" becomes "0.00" without a minus
    // sign.
    const bool zero = std::ranges::all_of(wholeDigits, [](char c) { return c == '0'; }) &&
                      std::ranges::all_of(fraction, [](char c) { return c == '0'; });
    std::string text = negative && !zero ? "-" : "";
    if (grouped) {
        const std::size_t n = wholeDigits.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Counts the digits still to come: in "1234567" a separator goes before index 1, with
            // 6 left, and before index 4, with 3 left.
            if (i > 0 && (n - i) % 3 == 0) {
                text += _groupSeparator;
            }
            text.push_back(wholeDigits[i]);
        }
    } else {
        text += wholeDigits;
    }
    if (!fraction.empty()) {
        text += _decimalSeparator + fraction;
    }
    return text;
}

std::string CultureNumberFormatter::FormatNumber(std::int32_t number, std::string_view pattern) const {
    return FormatNumber(static_cast<std::int64_t>(number), pattern);
}

std::string CultureNumberFormatter::FormatNumber(std::int64_t number, std::string_view pattern) const {
    const Pattern parsed = ParsePattern(pattern, 0);
    const bool negative = number < 0;
    // Negating the smallest int64 directly would overflow. Adding 1 first makes
    // -9223372036854775808 negatable, and the 1 is added back in unsigned arithmetic.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(number + 1)) + 1 : static_cast<std::uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    if (parsed.kind == 'D') {
        // The sign does not count towards the width: -7 with "D3" gives "-007".
        if (digits.size() < static_cast<std::size_t>(parsed.digits)) {
            digits.insert(0, static_cast<std::size_t>(parsed.digits) - digits.size(), '0');
        }
        return (negative ? "-" : "") + digits;
    }
    // A whole number has only zeros as decimals, so 5 with "N2" gives "5.00" in English
    // separators.
    return Compose(negative, std::move(digits), std::string(static_cast<std::size_t>(parsed.digits), '0'),
                   parsed.kind == 'N');
}

std::string CultureNumberFormatter::FormatNumber(float number, std::string_view pattern) const {
    return FormatNumber(static_cast<double>(number), pattern);
}

std::string CultureNumberFormatter::FormatNumber(double number, std::string_view pattern) const {
    Pattern parsed = ParsePattern(pattern, 2);
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-∞" : "∞";
    }
    // A fractional number has no zero-padded form; 'D' turns into 'N' and its digits then count
    // decimals.
    if (parsed.kind == 'D') {
        parsed.kind = 'N';
    }
    // The exact decimal expansion (glibc prints every digit), rounded here
    // half away from zero, since printf's own rounding ties to even.
    std::vector<char> buffer(1200);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(number));
    std::string exact(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
    const std::size_t point = exact.find('.');
    std::string whole = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1);
    // The first dropped digit is enough to decide, since a 5 or more there means at least half a
    // step. The parsed digits stop at 99, well within the printed decimals.
    const bool roundUp = fraction[static_cast<std::size_t>(parsed.digits)] >= '5';
    fraction.resize(static_cast<std::size_t>(parsed.digits));
    if (roundUp) {
        // The carry runs over both halves as one number: 9.996 with "N2" gives "999", which
        // becomes "000" and then "1000". The fraction keeps its length, so the new digit goes to
        // the whole part: "10" and "00".
        std::string all = whole + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[static_cast<std::size_t>(i)];
        }
        whole = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }
    return Compose(number < 0, std::move(whole), std::move(fraction), parsed.kind == 'N');
}

} // namespace Corvane::Localization
