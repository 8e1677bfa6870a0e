#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// Readable JSON of any record, walked from its trait table: members by their
// names, a record's own fields first as on the wire, dictionaries as objects
// (numeric keys as texts), a null record pointer as null. The field names
// come from `Names`, a list the caller gives per record in the same order as
// the trait table (base last). For the tools that print and write records.
namespace Corvane::Serialization {

// What `FromJson` throws: where in the document and what was wanted, for a
// user ("models[1].crc: expected a whole number from 0 to 4294967295").
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names of T's stored fields, own fields first, then its base's.
template <class T> struct FieldNames;

namespace JsonDetail {

template <class T> struct IsDictionary : std::false_type {};
template <class K, class V> struct IsDictionary<Dictionary<K, V>> : std::true_type {};

template <class T>
concept Sequence = requires {
    typename T::value_type;
}
&&std::derived_from<T, std::vector<typename T::value_type>> && !std::same_as<T, std::string>;

template <class T> struct IsRecordPointer : std::false_type {};
template <class T> struct IsRecordPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasBase = requires {
    typename RecordTraits<T>::Base;
};

template <class T> nlohmann::ordered_json ToJsonValue(const T& value);
template <class T> void FromJsonValue(const nlohmann::ordered_json& json, T& value, const std::string& where);

template <class T> void RecordToJson(const T& record, nlohmann::ordered_json& out, std::size_t& name) {
    std::apply(
        [&](const auto&... field) {
            ((out[FieldNames<T>::Names[name++]] = ToJsonValue(record.*(field.Pointer))), ...);
        },
        RecordTraits<T>::Fields);
    if constexpr (HasBase<T>) {
        using B = typename RecordTraits<T>::Base;
        std::size_t baseName = 0;
        RecordToJson<B>(record, out, baseName);
    }
}

template <class T>
void RecordFromJson(const nlohmann::ordered_json& json, T& record, const std::string& where) {
    std::size_t name = 0;
    const auto one = [&](const auto& field) {
        const char* key = FieldNames<T>::Names[name++];
        if (const auto found = json.find(key); found != json.end()) {
            FromJsonValue(*found, record.*(field.Pointer), where.empty() ? key : where + "." + key);
        }
    };
    std::apply([&](const auto&... field) { (one(field), ...); }, RecordTraits<T>::Fields);
    if constexpr (HasBase<T>) {
        RecordFromJson<typename RecordTraits<T>::Base>(json, record, where);
    }
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <class T> nlohmann::ordered_json ToJsonValue(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsRecordPointer<T>::value) {
        return value ? ToJsonValue(*value) : nlohmann::ordered_json();
    } else if constexpr (IsDictionary<T>::value) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value) {
            out[KeyText(key)] = ToJsonValue(item);
        }
        return out;
    } else if constexpr (Sequence<T>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : value) {
            out.push_back(ToJsonValue(item));
        }
        return out;
    } else {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        std::size_t name = 0;
        RecordToJson(value, out, name);
        return out;
    }
}

[[noreturn]] inline void Wrong(const std::string& where, const std::string& wanted) {
    throw JsonShapeError((where.empty() ? std::string("the document") : where) + ": expected " + wanted);
}

template <class I> I WholeNumber(const nlohmann::ordered_json& json, const std::string& where) {
    const std::string range = std::to_string(std::numeric_limits<I>::min()) + " to " +
                              std::to_string(std::numeric_limits<I>::max());
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            return static_cast<I>(n);
        }
    } else if (json.is_number_integer()) {
        const auto n = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (n >= std::numeric_limits<I>::min() && n <= std::numeric_limits<I>::max()) {
                return static_cast<I>(n);
            }
        } else if (n >= 0 && static_cast<std::uint64_t>(n) <= std::numeric_limits<I>::max()) {
            return static_cast<I>(n);
        }
    }
    Wrong(where, "a whole number from " + range);
}

template <class K> K KeyFromText(const std::string& text, const std::string& where) {
    if constexpr (std::same_as<K, std::string>) {
        return text;
    } else {
        try {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            if (used == text.size()) {
                return WholeNumber<K>(nlohmann::ordered_json(n), where);
            }
        } catch (const std::logic_error&) {
        }
        Wrong(where, "keys that are whole numbers");
    }
}

template <class T>
void FromJsonValue(const nlohmann::ordered_json& json, T& value, const std::string& where) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) {
            Wrong(where, "true or false");
        }
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) {
            Wrong(where, "a text");
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Wrong(where, "a number");
        }
        value = json.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        value = WholeNumber<T>(json, where);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(json, where));
    } else if constexpr (IsRecordPointer<T>::value) {
        if (json.is_null()) {
            value = nullptr;
        } else {
            auto record = std::make_shared<typename T::element_type>();
            FromJsonValue(json, *record, where);
            value = std::move(record);
        }
    } else if constexpr (IsDictionary<T>::value) {
        if (!json.is_object()) {
            Wrong(where, "an object");
        }
        value = T{};
        for (const auto& [key, item] : json.items()) {
            const std::string at = where + "." + key;
            auto parsedKey = KeyFromText<std::remove_cvref_t<decltype(value.begin()->first)>>(key, at);
            std::remove_cvref_t<decltype(value.begin()->second)> parsed{};
            FromJsonValue(item, parsed, at);
            if (value.ContainsKey(parsedKey)) {
                Wrong(at, "each key once");
            }
            value.Add(std::move(parsedKey), std::move(parsed));
        }
    } else if constexpr (Sequence<T>) {
        if (!json.is_array()) {
            Wrong(where, "a list");
        }
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            FromJsonValue(json[i], item, where + "[" + std::to_string(i) + "]");
            value.push_back(std::move(item));
        }
    } else {
        if (!json.is_object()) {
            Wrong(where, "an object");
        }
        RecordFromJson(json, value, where);
    }
}

} // namespace JsonDetail

template <class T> nlohmann::ordered_json ToJson(const T& record) {
    return JsonDetail::ToJsonValue(record);
}

// Members the document lacks keep their default values; unknown members are
// ignored. Throws JsonShapeError.
template <class T> T FromJson(const nlohmann::ordered_json& json) {
    T record{};
    JsonDetail::FromJsonValue(json, record, "");
    return record;
}

} // namespace Corvane::Serialization
