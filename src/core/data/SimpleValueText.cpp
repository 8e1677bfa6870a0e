/*
 * Converts the simple value types to and from text, choosing the rule for each type at compile
 * time. Parse sends integers and floats to two shared helpers, which trim blanks, tell malformed
 * text (FormatException) from numbers out of range (OverflowException), and never return a partly
 * read number. The templates are defined here and instantiated at the end for a fixed list of
 * types.
 */
#include "core/data/SimpleValueText.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/data/OverflowException.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Corvane::DataManagement::SimpleValueText {

namespace {

// Blanks around numbers and booleans are ignored, as the invariant conversion does.
std::string_view TrimBlanks(std::string_view text) {
    // The cast is needed because std::isspace is undefined for negative char values, which bytes
    // above 0x7F can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, since std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void ThrowNotANumber() {
    throw Base::FormatException("Input string was not in a correct format.");
}

// The one-byte types are named first because the size tests below know only 2 and 4 bytes and call
// anything else 64-bit. Going by size also gives long the right name where its width differs
// between platforms.
template <typename T> const char* TypePhrase() {
    if constexpr (std::is_same_v<T, unsigned char>) {
        return "an unsigned byte";
    } else if constexpr (std::is_same_v<T, signed char>) {
        return "a signed byte";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a Single";
    } else if constexpr (std::is_same_v<T, double>) {
        return "a Double";
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 2 ? "an Int16" : sizeof(T) == 4 ? "an Int32" : "an Int64";
    } else {
        return sizeof(T) == 2 ? "a UInt16" : sizeof(T) == 4 ? "a UInt32" : "a UInt64";
    }
}

template <typename T> [[noreturn]] void ThrowOverflow() {
    throw OverflowException(std::string("Value was either too large or too small for ") + TypePhrase<T>() +
                            ".");
}

// Every type is read as a 64-bit magnitude with the sign kept apart, then checked against the
// range of T. Only one sign directly before the digits is accepted, so "--5" and "- 5" are
// malformed.
template <typename T> T ParseInteger(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        ThrowNotANumber();
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            ThrowNotANumber();
        }
    }
    std::uint64_t magnitude = 0;
    // The text is known to be all digits here, so the only possible failure is a magnitude above
    // 18446744073709551615.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc()) {
        ThrowOverflow<T>();
    }
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        // The negative side reaches one further than the positive. For signed char the limit is
        // 127: "-128" has magnitude 128 and passes, "128" overflows. 0 - 128 then wraps to 2^64 -
        // 128, which as a signed 64-bit value is -128.
        if (negative ? magnitude > limit + 1 : magnitude > limit) {
            ThrowOverflow<T>();
        }
        // Negated in the unsigned form, so the most negative value does not overflow.
        return static_cast<T>(negative ? static_cast<std::int64_t>(0 - magnitude)
                                       : static_cast<std::int64_t>(magnitude));
    } else {
        // "-0" is accepted for unsigned types, while "-1" is an overflow and not a format error.
        // "300" as unsigned char fails the first test, as 300 > 255.
        if (magnitude > std::numeric_limits<T>::max() || (negative && magnitude != 0)) {
            ThrowOverflow<T>();
        }
        return static_cast<T>(magnitude);
    }
}

template <typename T> T ParseFloat(std::string_view text) {
    const std::string_view number = TrimBlanks(text);
    // These are the spellings ToText produces, matched with exact case before the general number
    // parser runs.
    if (number == "Infinity" || number == "+Infinity") {
        return std::numeric_limits<T>::infinity();
    }
    if (number == "-Infinity") {
        return -std::numeric_limits<T>::infinity();
    }
    if (number == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    std::string_view body = number;
    // std::from_chars does not accept a leading plus, so it is taken off here. Without the check
    // for a following minus, "+-5" would then read as -5.
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-') {
            ThrowNotANumber();
        }
    }
    if (body.empty()) {
        ThrowNotANumber();
    }
    T value{};
    const auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // Tested before the range, so "1e999x" is malformed although its number part is out of range
    // for a double, while "1e999" overflows. Requiring the end of the text also refuses "1.5abc",
    // which would otherwise give 1.5.
    if (end != body.data() + body.size() || error == std::errc::invalid_argument) {
        ThrowNotANumber();
    }
    if (error == std::errc::result_out_of_range) {
        ThrowOverflow<T>();
    }
    return value;
}

} // namespace

template <typename T>
requires IsSimpleType<T> std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Base::BoolText(value);
    } else {
        return Base::Format("{0}", value);
    }
}

template <typename T>
requires IsSimpleType<T> T Parse(std::string_view text) {
    // Text and characters are taken without trimming, so a single blank is a valid character and
    // the blanks of a stored text survive.
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, char>) {
        if (text.size() != 1) {
            throw Base::FormatException("String must be exactly one character long.");
        }
        return text.front();
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view word = TrimBlanks(text);
        if (EqualsIgnoreCase(word, "True")) {
            return true;
        }
        if (EqualsIgnoreCase(word, "False")) {
            return false;
        }
        // The message quotes the text as given, blanks included.
        throw Base::FormatException("String '" + std::string(text) +
                                    "' was not recognized as a valid Boolean.");
    } else if constexpr (std::is_floating_point_v<T>) {
        return ParseFloat<T>(text);
    } else {
        return ParseInteger<T>(text);
    }
}

// Callers see only the declarations, so each type that IsSimpleType admits needs a line below; a
// type added there but not here compiles and then fails to link.
#define TALLYRUN_SIMPLE_VALUE_TEXT(T)                                                                        \
    template std::string ToText<T>(const T&);                                                                \
    template T Parse<T>(std::string_view);

TALLYRUN_SIMPLE_VALUE_TEXT(bool)
TALLYRUN_SIMPLE_VALUE_TEXT(char)
TALLYRUN_SIMPLE_VALUE_TEXT(signed char)
TALLYRUN_SIMPLE_VALUE_TEXT(unsigned char)
TALLYRUN_SIMPLE_VALUE_TEXT(short)
TALLYRUN_SIMPLE_VALUE_TEXT(unsigned short)
TALLYRUN_SIMPLE_VALUE_TEXT(int)
TALLYRUN_SIMPLE_VALUE_TEXT(unsigned int)
TALLYRUN_SIMPLE_VALUE_TEXT(long)
TALLYRUN_SIMPLE_VALUE_TEXT(unsigned long)
TALLYRUN_SIMPLE_VALUE_TEXT(long long)
TALLYRUN_SIMPLE_VALUE_TEXT(unsigned long long)
TALLYRUN_SIMPLE_VALUE_TEXT(float)
TALLYRUN_SIMPLE_VALUE_TEXT(double)
TALLYRUN_SIMPLE_VALUE_TEXT(std::string)

#undef TALLYRUN_SIMPLE_VALUE_TEXT

} // namespace Corvane::DataManagement::SimpleValueText
