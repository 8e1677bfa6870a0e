/*
 * Turns a record into ordered JSON by recursion. ToJson enters Detail::ToJsonValue, which picks a
 * form by type at compile time and calls itself for pointees, dictionary items, sequence elements
 * and record fields. The recursion ends at plain values, null pointers and empty containers, so
 * records must not point back to themselves.
 */
#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <array>
#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// Readable JSON of any record, walked from its trait table: members by the
// names `FieldNames<T>` gives in trait-table order, a null record as null,
// dictionaries as objects with their keys as texts, enumerations as numbers.
namespace Corvane::Tallyrun::Events::Tools {

// Declared without a body, so a record lacking a specialization fails to compile. Names[i] has to
// label entry i of RecordTraits<T>::Fields.
template <class T> struct FieldNames;

namespace Detail {

template <class T> struct IsDictionary : std::false_type {};
template <class K, class V> struct IsDictionary<Serialization::Dictionary<K, V>> : std::true_type {};

template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Accepts types derived from std::vector too, not just the vector itself.
template <class T>
concept Sequence = requires {
    typename T::value_type;
}
&&std::derived_from<T, std::vector<typename T::value_type>> && !std::same_as<T, std::string>;

// JSON object keys must be text: an enumeration key of underlying value 3 becomes "3".
template <class K> std::string KeyText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

template <class T> nlohmann::ordered_json ToJsonValue(const T& value) {
    // bool is also arithmetic, so it must be caught before that branch, where unary plus would
    // turn true into 1.
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return +static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return +value; // a byte as a number, not a character
    } else if constexpr (IsShared<T>::value) {
        return value ? ToJsonValue(*value) : nlohmann::ordered_json();
    } else if constexpr (IsDictionary<T>::value) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value) {
            out[KeyText(key)] = ToJsonValue(item);
        }
        return out;
    } else if constexpr (Sequence<T>) {
        // Created as an array up front, so an empty sequence gives [] and not null.
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : value) {
            out.push_back(ToJsonValue(item));
        }
        return out;
    } else {
        // Only the counts are compared: two names in swapped order would compile and label each
        // other's values.
        static_assert(std::tuple_size_v<decltype(Serialization::RecordTraits<T>::Fields)> ==
                          FieldNames<T>::Names.size(),
                      "FieldNames<T> names every field of the trait table");
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        std::size_t name = 0;
        // The comma fold runs left to right, so the first field takes Names[0] and the second
        // Names[1]. A nested record counts with its own `name`.
        std::apply(
            [&](const auto&... field) {
                ((out[FieldNames<T>::Names[name++]] = ToJsonValue(value.*(field.Pointer))), ...);
            },
            Serialization::RecordTraits<T>::Fields);
        return out;
    }
}

} // namespace Detail

template <class T> nlohmann::ordered_json ToJson(const T& record) {
    return Detail::ToJsonValue(record);
}

} // namespace Corvane::Tallyrun::Events::Tools
