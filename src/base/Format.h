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

    // The constructors and the copy and move members are in Format.cpp: the
    // header reaches most units, and each inline one made every unit build
    // the variant's operations for the seven kinds.
    FormatValue();
    FormatValue(bool v);
    FormatValue(char v);
    FormatValue(float v);
    FormatValue(double v);
    FormatValue(const char* v);
    FormatValue(std::string v);
    FormatValue(std::string_view v);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatValue(T v)
        : FormatValue(IntegerTag{}, std::is_signed_v<T>, static_cast<std::uint64_t>(v)) {}
    template <typename T>
    requires std::is_enum_v<T> FormatValue(T v) : FormatValue(static_cast<std::underlying_type_t<T>>(v)) {}
    // Any type with a ToString() member formats as that text.
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatValue(const T& v) : FormatValue(std::string(v.ToString())) {}
    FormatValue(const FormatValue& other);
    FormatValue(FormatValue&& other) noexcept;
    FormatValue& operator=(const FormatValue& other);
    FormatValue& operator=(FormatValue&& other) noexcept;
    ~FormatValue();

private:
    struct IntegerTag {};
    // An integer of either signedness, its bits as an unsigned 64-bit value:
    // a signed one is stored as the std::int64_t those bits make.
    FormatValue(IntegerTag, bool isSigned, std::uint64_t bits);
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
