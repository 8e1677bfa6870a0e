#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// The invariant text of the simple value types (booleans, characters,
// integers of every width, float, double and text), which the key-value
// providers store as such, where every other value goes through JSON.
namespace Corvane::DataManagement {

template <typename T>
inline constexpr bool IsSimpleType =
    std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
    std::is_same_v<T, unsigned char> || std::is_same_v<T, short> || std::is_same_v<T, unsigned short> ||
    std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, long> ||
    std::is_same_v<T, unsigned long> || std::is_same_v<T, long long> ||
    std::is_same_v<T, unsigned long long> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string>;

namespace SimpleValueText {

// "True"/"False"; integers in decimal with a leading minus; floats in their
// shortest round-trip form with "." ("Infinity", "-Infinity", "NaN"); a
// character or a text as itself.
template <typename T>
requires IsSimpleType<T> std::string ToText(const T& value);

// The inverse, as the platform's invariant conversion reads it: surrounding
// blanks are ignored for numbers and booleans, booleans in any letter case.
// Throws FormatException for text that is not of the type's form and
// OverflowException for a number outside the type's range.
template <typename T>
requires IsSimpleType<T> T Parse(std::string_view text);

} // namespace SimpleValueText
} // namespace Corvane::DataManagement
