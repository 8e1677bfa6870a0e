#pragma once

#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Readable JSON of any record, walked from its trait table: members by their
// names, a record's own fields first as on the wire, dictionaries as objects
// (numeric keys as texts), a null record pointer as null. The field names
// come from `Names`, a list the caller gives per record in the same order as
// the trait table (base last). For the tools that print and write records.
//
// The walk is here; what it does to a document is in RecordJson.cpp, so a
// unit that converts records parses the whole JSON library only when it
// works on the document itself.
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

using Document = nlohmann::ordered_json;

// The document type, named through T so that the templates returning one
// need the whole library only where they are instantiated.
template <class T> struct DocumentOf { using Type = Document; };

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

// Writing: each Set* replaces `out`.
void SetNull(Document& out);
void SetBool(Document& out, bool value);
void SetSigned(Document& out, std::int64_t value);
void SetUnsigned(Document& out, std::uint64_t value);
void SetFloat(Document& out, double value);
void SetText(Document& out, const std::string& value);
void SetObject(Document& out);
void SetList(Document& out);
// The member `key` of the object `out`, null when it is new.
Document& Member(Document& out, const std::string& key);
// A null element appended to the list `out`.
Document& Append(Document& out);

// Reading: each Read* throws JsonShapeError at `where` when the document is
// not of the wanted kind.
[[noreturn]] void Wrong(const std::string& where, const std::string& wanted);
bool ReadBool(const Document& json, const std::string& where);
std::string ReadText(const Document& json, const std::string& where);
float ReadFloat(const Document& json, const std::string& where);
double ReadDouble(const Document& json, const std::string& where);
std::int64_t ReadSigned(const Document& json, const std::string& where, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Document& json, const std::string& where, std::uint64_t max);
// A dictionary key in its text form.
std::int64_t SignedKey(const std::string& text, const std::string& where, std::int64_t min, std::int64_t max);
std::uint64_t UnsignedKey(const std::string& text, const std::string& where, std::uint64_t max);
bool IsNull(const Document& json);
void RequireObject(const Document& json, const std::string& where);
void RequireList(const Document& json, const std::string& where);
// The member `key` of an object, none when it has none.
const Document* Find(const Document& object, const char* key);
std::size_t Count(const Document& list);
const Document& Element(const Document& list, std::size_t index);
// An object's members in document order.
std::vector<std::pair<std::string, const Document*>> Members(const Document& object);

template <class T> void ToJsonValue(const T& value, Document& out);
template <class T> void FromJsonValue(const Document& json, T& value, const std::string& where);

template <class T> void RecordToJson(const T& record, Document& out, std::size_t& name) {
    RecordTraits<T>::Fields.Apply([&](const auto&... field) {
        (ToJsonValue(record.*(field.Pointer), Member(out, FieldNames<T>::Names[name++])), ...);
    });
    if constexpr (HasBase<T>) {
        using B = typename RecordTraits<T>::Base;
        std::size_t baseName = 0;
        RecordToJson<B>(record, out, baseName);
    }
}

template <class T> void RecordFromJson(const Document& json, T& record, const std::string& where) {
    std::size_t name = 0;
    const auto one = [&](const auto& field) {
        const char* key = FieldNames<T>::Names[name++];
        if (const Document* found = Find(json, key)) {
            FromJsonValue(*found, record.*(field.Pointer), where.empty() ? key : where + "." + key);
        }
    };
    RecordTraits<T>::Fields.Apply([&](const auto&... field) { (one(field), ...); });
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

template <class I> void SetNumber(Document& out, I value) {
    if constexpr (std::is_signed_v<I>) {
        SetSigned(out, value);
    } else {
        SetUnsigned(out, value);
    }
}

template <class T> void ToJsonValue(const T& value, Document& out) {
    if constexpr (std::same_as<T, bool>) {
        SetBool(out, value);
    } else if constexpr (std::same_as<T, std::string>) {
        SetText(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        SetFloat(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        SetNumber(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        SetNumber(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsRecordPointer<T>::value) {
        if (value) {
            ToJsonValue(*value, out);
        } else {
            SetNull(out);
        }
    } else if constexpr (IsDictionary<T>::value) {
        SetObject(out);
        for (const auto& [key, item] : value) {
            ToJsonValue(item, Member(out, KeyText(key)));
        }
    } else if constexpr (Sequence<T>) {
        SetList(out);
        for (const auto& item : value) {
            ToJsonValue(item, Append(out));
        }
    } else {
        SetObject(out);
        std::size_t name = 0;
        RecordToJson(value, out, name);
    }
}

template <class I> I WholeNumber(const Document& json, const std::string& where) {
    if constexpr (std::is_signed_v<I>) {
        return static_cast<I>(
            ReadSigned(json, where, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
    } else {
        return static_cast<I>(ReadUnsigned(json, where, std::numeric_limits<I>::max()));
    }
}

template <class K> K KeyFromText(const std::string& text, const std::string& where) {
    if constexpr (std::same_as<K, std::string>) {
        return text;
    } else if constexpr (std::is_signed_v<K>) {
        return static_cast<K>(
            SignedKey(text, where, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
    } else {
        return static_cast<K>(UnsignedKey(text, where, std::numeric_limits<K>::max()));
    }
}

template <class T> void FromJsonValue(const Document& json, T& value, const std::string& where) {
    if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json, where);
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json, where);
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(json, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadDouble(json, where));
    } else if constexpr (std::is_integral_v<T>) {
        value = WholeNumber<T>(json, where);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(json, where));
    } else if constexpr (IsRecordPointer<T>::value) {
        if (IsNull(json)) {
            value = nullptr;
        } else {
            auto record = std::make_shared<typename T::element_type>();
            FromJsonValue(json, *record, where);
            value = std::move(record);
        }
    } else if constexpr (IsDictionary<T>::value) {
        RequireObject(json, where);
        value = T{};
        for (const auto& [key, item] : Members(json)) {
            const std::string at = where + "." + key;
            auto parsedKey = KeyFromText<std::remove_cvref_t<decltype(value.begin()->first)>>(key, at);
            std::remove_cvref_t<decltype(value.begin()->second)> parsed{};
            FromJsonValue(*item, parsed, at);
            if (value.ContainsKey(parsedKey)) {
                Wrong(at, "each key once");
            }
            value.Add(std::move(parsedKey), std::move(parsed));
        }
    } else if constexpr (Sequence<T>) {
        RequireList(json, where);
        value.clear();
        const std::size_t count = Count(json);
        for (std::size_t i = 0; i < count; ++i) {
            typename T::value_type item{};
            FromJsonValue(Element(json, i), item, where + "[" + std::to_string(i) + "]");
            value.push_back(std::move(item));
        }
    } else {
        RequireObject(json, where);
        RecordFromJson(json, value, where);
    }
}

} // namespace JsonDetail

// The record's document in `out`, which it replaces: for a unit that only
// passes the document on.
template <class T> void ToJson(const T& record, nlohmann::ordered_json& out) {
    JsonDetail::ToJsonValue(record, out);
}

// Needs the whole library where it is called, as its result does.
template <class T> typename JsonDetail::DocumentOf<T>::Type ToJson(const T& record) {
    typename JsonDetail::DocumentOf<T>::Type out;
    JsonDetail::ToJsonValue(record, out);
    return out;
}

// Members the document lacks keep their default values; unknown members are
// ignored. Throws JsonShapeError.
template <class T> T FromJson(const nlohmann::ordered_json& json) {
    T record{};
    JsonDetail::FromJsonValue(json, record, "");
    return record;
}

} // namespace Corvane::Serialization
