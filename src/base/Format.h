#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Composite formatting of the system's texts: "{0}", "{1,5}", "{0:00}",
// "{1:N0}", "{{" and "}}". Numbers are formatted with the invariant culture;
// booleans print as "True" and "False"; floats print their shortest
// round-trip form at their own precision (2/3f gives "0.6666667").
namespace Corvane::Base {

struct FormatValue {
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string>;
    Storage Value;

    FormatValue() = default;
    FormatValue(bool v) : Value(v) {}
    FormatValue(char v) : Value(std::string(1, v)) {}
    FormatValue(float v) : Value(v) {}
    FormatValue(double v) : Value(v) {}
    FormatValue(const char* v) : Value(v ? std::string(v) : std::string()) {}
    FormatValue(std::string v) : Value(std::move(v)) {}
    FormatValue(std::string_view v) : Value(std::string(v)) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatValue(T v) {
        if constexpr (std::is_signed_v<T>) {
            Value = static_cast<std::int64_t>(v);
        } else {
            Value = static_cast<std::uint64_t>(v);
        }
    }
    template <typename T>
    requires std::is_enum_v<T> FormatValue(T v) : FormatValue(static_cast<std::underlying_type_t<T>>(v)) {}
    // Any type with a ToString() member formats as that text.
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatValue(const T& v) : Value(std::string(v.ToString())) {}
};

// Formats one value with a .NET-style format string ("", "N0", "D2", "X8",
// "F2", "00", "0.##", "#,0"). Throws FormatException on a format string that
// the value's kind does not accept.
std::string FormatOne(const FormatValue& value, std::string_view formatString);

// Throws FormatException on a malformed format or an index past the arguments.
std::string FormatList(std::string_view format, const std::vector<FormatValue>& args);

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::vector<FormatValue>{FormatValue(args)...});
}

// Invariant text of a boolean as the system prints it.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace Corvane::Base
