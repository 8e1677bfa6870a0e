#pragma once

#include "base/EnumNames.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Corvane::Platform {

// How long the metrics plugin keeps a counter.
enum class MetricType : std::uint8_t { Session = 0, SessionNs = 1, Lifetime = 2 };

constexpr auto EnumNames(MetricType) {
    using enum MetricType;
    return std::to_array<Base::EnumName<MetricType>>(
        {{Session, "Session"}, {SessionNs, "SessionNs"}, {Lifetime, "Lifetime"}});
}

// The lifetimes as the plugin reads them (the "ttl" member).
inline constexpr auto MetricTtls =
    std::to_array<Base::EnumName<MetricType>>({{MetricType::Session, "session"},
                                               {MetricType::SessionNs, "sessionNs"},
                                               {MetricType::Lifetime, "lifetime"}});

// The kind of value a metric was made from, named as the plugin reads it.
enum class MetricValueType { Int, Float, String };

constexpr auto EnumNames(MetricValueType) {
    using enum MetricValueType;
    return std::to_array<Base::EnumName<MetricValueType>>(
        {{Int, "Int"}, {Float, "Float"}, {String, "String"}});
}

// What a metric may hold: a bool (kept as the int 0 or 1), an integer, a
// floating-point number or a text.
template <typename T>
concept MetricValue = std::same_as < std::remove_cvref_t<T>,
bool > || (std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, char>) ||
    std::floating_point<std::remove_cvref_t<T>> || std::convertible_to<T, std::string_view>;

template <MetricValue T> constexpr MetricValueType MetricValueTypeOf() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::same_as<V, bool> || std::integral<V>) {
        return MetricValueType::Int;
    } else if constexpr (std::floating_point<V>) {
        return MetricValueType::Float;
    } else {
        return MetricValueType::String;
    }
}

// The value's text as the plugin gets it: a bool as 1 or 0, integers in
// decimal, floating-point numbers in their shortest invariant form ("0.5"),
// texts unchanged.
template <MetricValue T> std::string MetricValueText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::same_as<V, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::integral<V>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<V>) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
        return std::string(text, end);
    } else {
        return std::string(std::string_view(value));
    }
}

// One counter of the metrics plugin.
struct Metric {
    std::string Key;
    std::string Value;
    MetricValueType ValueType = MetricValueType::Int;
    MetricType Type = MetricType::Session;

    template <MetricValue T> static Metric Create(std::string key, const T& value, MetricType type) {
        return Metric{std::move(key), MetricValueText(value), MetricValueTypeOf<T>(), type};
    }

    bool operator==(const Metric&) const = default;
};

} // namespace Corvane::Platform
