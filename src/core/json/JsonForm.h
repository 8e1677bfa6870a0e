#pragma once

#include "core/json/IJsonProvider.h"
#include "core/json/JsonException.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

namespace Corvane::Json {

namespace Detail {
// The library turns a number into an integer type with a plain cast, which
// is undefined for a value outside the type's range; a file can hold any
// number where an integer was saved. Such a number, or one with a fraction,
// is refused as the library refuses a value of another type.
template <typename T> void CheckFitsInteger(const nlohmann::json& document) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // char and its kin are no standard integer types for std::in_range.
        using Standard =
            std::conditional_t<std::is_signed_v<T>, std::make_signed_t<T>, std::make_unsigned_t<T>>;
        bool fits = true;
        if (document.is_number_float()) {
            const double value = document.template get<double>();
            const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lowest = std::is_signed_v<T> ? -bound : 0.0;
            fits = std::trunc(value) == value && value >= lowest && value < bound;
        } else if (document.is_number_unsigned()) {
            fits = std::in_range<Standard>(document.template get<std::uint64_t>());
        } else if (document.is_number_integer()) {
            fits = std::in_range<Standard>(document.template get<std::int64_t>());
        }
        if (!fits) {
            throw nlohmann::json::out_of_range::create(
                406, "number " + document.dump() + " does not fit the integer type", &document);
        }
    }
}
} // namespace Detail

// A T's JSON form (declared in core/json/JsonFwd.h), through nlohmann-json's
// conversion: T's to_json and from_json. This is the one header that
// includes the whole JSON library; headers include <nlohmann/json_fwd.hpp>
// and name JsonForm<T> only inside templates, so that just the .cpp files
// that instantiate them (the data providers' typed operations, ToJson and
// FromJson of IJsonProvider) include this header.
template <typename T> struct JsonForm {
    static constexpr bool Exists = std::is_constructible_v<nlohmann::json, const T&>;

    // Conversion failures come as nlohmann::json::exception.
    static void Write(const T& value, nlohmann::json& document) { document = value; }
    // Throws nlohmann::json::exception when the document is not of T's form.
    static T Read(const nlohmann::json& document) {
        Detail::CheckFitsInteger<T>(document);
        return document.template get<T>();
    }
    // The same, handing that error to `fail` first (which throws its own).
    template <typename Fail> static T Read(const nlohmann::json& document, const Fail& fail) {
        try {
            return Read(document);
        } catch (const nlohmann::json::exception& e) {
            fail(e);
            throw;
        }
    }

    // IJsonProvider::ToJson: a failed conversion throws JsonException.
    static std::string ToText(const IJsonProvider& json, const T& value) {
        nlohmann::json document;
        try {
            document = value;
        } catch (const nlohmann::json::exception& e) {
            throw JsonException(e.what());
        }
        return json.Write(document);
    }
    // IJsonProvider::FromJson: the parser's and the conversion's failures as
    // they come.
    static T FromText(const IJsonProvider& json, const std::string& text) { return Read(json.Parse(text)); }
};

} // namespace Corvane::Json
