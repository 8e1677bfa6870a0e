#include "base/Format.h"

#include "base/Exceptions.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Corvane::Base {
namespace {

const char* const kBadFormat = "Input string was not in a correct format.";

// A non-negative number as decimal digits split at the point.
struct Digits {
    std::string Int;
    std::string Frac;
};

// Exact decimal digits of |value| rounded half away from zero to `decimals`
// places, as the platform's number formatting rounds.
Digits RoundedDigits(double value, int decimals) {
    std::string exact = fmt::format("{:.{}f}", std::fabs(value), decimals + 30);
    const auto point = exact.find('.');
    std::string intPart = exact.substr(0, point);
    std::string frac = exact.substr(point + 1);
    const bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    Digits d;
    d.Int = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    d.Frac = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    const auto nz = d.Int.find_first_not_of('0');
    d.Int = nz == std::string::npos ? std::string() : d.Int.substr(nz);
    return d;
}

Digits IntegerDigits(std::uint64_t magnitude) {
    Digits d;
    d.Int = magnitude == 0 ? std::string() : std::to_string(magnitude);
    return d;
}

std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        const std::size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) {
            out.push_back(',');
        }
    }
    return out;
}

bool AllZero(const Digits& d) {
    return d.Int.find_first_not_of('0') == std::string::npos &&
           d.Frac.find_first_not_of('0') == std::string::npos;
}

std::string Compose(bool negative, Digits d, std::size_t minInt, bool group) {
    if (d.Int.size() < minInt) {
        d.Int.insert(0, minInt - d.Int.size(), '0');
    }
    std::string out = group ? Group(d.Int) : d.Int;
    if (!d.Frac.empty()) {
        out += '.';
        out += d.Frac;
    }
    if (negative && !AllZero(d)) {
        out.insert(out.begin(), '-');
    }
    return out;
}

std::string ShortestDouble(double v, bool single) {
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    std::string s = single ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
    for (char& c : s) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return s;
}

int ParsePrecision(std::string_view pattern, int fallback) {
    if (pattern.size() <= 1) {
        return fallback;
    }
    int p = 0;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        if (pattern[i] < '0' || pattern[i] > '9') {
            throw FormatException("Format specifier was invalid.");
        }
        p = p * 10 + (pattern[i] - '0');
        if (p > 999) {
            throw FormatException("Format specifier was invalid.");
        }
    }
    return p;
}

// Custom numeric formats: '0' and '#' placeholders, one '.', ',' for
// grouping; other characters before and after are copied as they stand.
std::string CustomFormat(bool negative, double asDouble, const std::uint64_t* asInteger,
                         std::string_view pattern) {
    const auto first = pattern.find_first_of("0#.,");
    const auto last = pattern.find_last_of("0#.,");
    if (first == std::string_view::npos) {
        return std::string(pattern);
    }
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);
    const auto point = body.find('.');
    const std::string_view intPart = body.substr(0, point);
    const std::string_view fracPart =
        point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    std::size_t minInt = 0;
    bool group = false;
    for (char c : intPart) {
        if (c == '0') {
            ++minInt;
        } else if (c == ',') {
            group = true;
        }
    }
    int minFrac = 0;
    int maxFrac = 0;
    for (std::size_t k = 0; k < fracPart.size(); ++k) {
        if (fracPart[k] == '0') {
            ++minFrac;
            maxFrac = static_cast<int>(k) + 1;
        } else if (fracPart[k] == '#') {
            maxFrac = static_cast<int>(k) + 1;
        }
    }
    Digits d = asInteger ? IntegerDigits(*asInteger) : RoundedDigits(asDouble, maxFrac);
    if (asInteger) {
        d.Frac.assign(static_cast<std::size_t>(minFrac), '0');
    }
    while (static_cast<int>(d.Frac.size()) > minFrac && d.Frac.back() == '0') {
        d.Frac.pop_back();
    }
    return std::string(prefix) + Compose(negative, d, minInt, group) + std::string(suffix);
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::int64_t signedValue,
                          std::string_view pattern) {
    if (pattern.empty()) {
        return Compose(negative, IntegerDigits(magnitude), 1, false);
    }
    const char kind = pattern[0];
    switch (kind) {
    case 'D':
    case 'd':
        return Compose(negative, IntegerDigits(magnitude),
                       static_cast<std::size_t>(std::max(1, ParsePrecision(pattern, 1))), false);
    case 'N':
    case 'n': {
        Digits d = IntegerDigits(magnitude);
        d.Frac.assign(static_cast<std::size_t>(ParsePrecision(pattern, 2)), '0');
        return Compose(negative, d, 1, true);
    }
    case 'F':
    case 'f': {
        Digits d = IntegerDigits(magnitude);
        d.Frac.assign(static_cast<std::size_t>(ParsePrecision(pattern, 2)), '0');
        return Compose(negative, d, 1, false);
    }
    case 'X':
    case 'x': {
        std::uint64_t bits = static_cast<std::uint64_t>(signedValue);
        if (negative && signedValue >= std::numeric_limits<std::int32_t>::min()) {
            bits &= 0xFFFFFFFFu;
        }
        if (!negative) {
            bits = magnitude;
        }
        std::string s = kind == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
        const auto width = static_cast<std::size_t>(ParsePrecision(pattern, 0));
        if (s.size() < width) {
            s.insert(0, width - s.size(), '0');
        }
        return s;
    }
    case 'G':
    case 'g':
        if (pattern.size() == 1) {
            return Compose(negative, IntegerDigits(magnitude), 1, false);
        }
        break;
    default:
        break;
    }
    return CustomFormat(negative, 0.0, &magnitude, pattern);
}

std::string FormatReal(double v, bool single, std::string_view pattern) {
    if (pattern.empty() ||
        ((pattern[0] == 'G' || pattern[0] == 'g' || pattern[0] == 'R' || pattern[0] == 'r') &&
         pattern.size() == 1)) {
        return ShortestDouble(v, single);
    }
    if (std::isnan(v) || std::isinf(v)) {
        return ShortestDouble(v, single);
    }
    const bool negative = std::signbit(v);
    switch (pattern[0]) {
    case 'F':
    case 'f':
        return Compose(negative, RoundedDigits(v, ParsePrecision(pattern, 2)), 1, false);
    case 'N':
    case 'n':
        return Compose(negative, RoundedDigits(v, ParsePrecision(pattern, 2)), 1, true);
    case 'P':
    case 'p':
        return Compose(negative, RoundedDigits(v * 100.0, ParsePrecision(pattern, 2)), 1, true) + " %";
    case 'D':
    case 'd':
    case 'X':
    case 'x':
        throw FormatException("Format specifier was invalid.");
    default:
        return CustomFormat(negative, v, nullptr, pattern);
    }
}

} // namespace

FormatValue::FormatValue() = default;
FormatValue::FormatValue(bool v) : Value(v) {}
FormatValue::FormatValue(char v) : Value(std::string(1, v)) {}
FormatValue::FormatValue(float v) : Value(v) {}
FormatValue::FormatValue(double v) : Value(v) {}
FormatValue::FormatValue(const char* v) : Value(v ? std::string(v) : std::string()) {}
FormatValue::FormatValue(std::string v) : Value(std::move(v)) {}
FormatValue::FormatValue(std::string_view v) : Value(std::string(v)) {}
FormatValue::FormatValue(IntegerTag, bool isSigned, std::uint64_t bits) {
    if (isSigned) {
        Value = static_cast<std::int64_t>(bits);
    } else {
        Value = bits;
    }
}
FormatValue::FormatValue(const FormatValue& other) = default;
FormatValue::FormatValue(FormatValue&& other) noexcept = default;
FormatValue& FormatValue::operator=(const FormatValue& other) = default;
FormatValue& FormatValue::operator=(FormatValue&& other) noexcept = default;
FormatValue::~FormatValue() = default;

std::string FormatOne(const FormatValue& value, std::string_view pattern) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return BoolText(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                const bool negative = v < 0;
                const std::uint64_t magnitude =
                    negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v)
                             : static_cast<std::uint64_t>(v);
                return FormatInteger(negative, magnitude, v, pattern);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return FormatInteger(false, v, static_cast<std::int64_t>(v), pattern);
            } else if constexpr (std::is_same_v<T, float>) {
                return FormatReal(static_cast<double>(v), true, pattern);
            } else {
                return FormatReal(v, false, pattern);
            }
        },
        value.Value);
}

std::string FormatList(std::string_view format, const std::vector<FormatValue>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatException(kBadFormat);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            anyDigit = true;
            ++i;
            if (index > 1000000) {
                throw FormatException(kBadFormat);
            }
        }
        if (!anyDigit) {
            throw FormatException(kBadFormat);
        }
        while (i < n && format[i] == ' ') {
            ++i;
        }
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') {
                ++i;
            }
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                alignDigit = true;
                ++i;
                if (alignment > 1000000) {
                    throw FormatException(kBadFormat);
                }
            }
            if (!alignDigit) {
                throw FormatException(kBadFormat);
            }
            if (left) {
                alignment = -alignment;
            }
            while (i < n && format[i] == ' ') {
                ++i;
            }
        }
        std::string_view pattern;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                ++i;
            }
            pattern = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') {
            throw FormatException(kBadFormat);
        }
        ++i;
        if (index >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");
        }
        std::string text = FormatOne(args[index], pattern);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
    }
    return out;
}

} // namespace Corvane::Base
