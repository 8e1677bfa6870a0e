#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/json/IJsonProvider.h"
#include "core/json/JsonException.h"

namespace Corvane::Json {

// A T's JSON form (declared in core/json/JsonFwd.h), through nlohmann-json's
// conversion: T's to_json and from_json. This is the one header that
// includes the whole JSON library; headers include <nlohmann/json_fwd.hpp>
// and name JsonForm<T> only inside templates, so that just the .cpp files
// that instantiate them (the data providers' typed operations, ToJson and
// FromJson of IJsonProvider) include this header.
template <typename T>
struct JsonForm {
    static constexpr bool Exists = std::is_constructible_v<nlohmann::json, const T&>;

    // Conversion failures come as nlohmann::json::exception.
    static void Write(const T& value, nlohmann::json& document) { document = value; }
    // Throws nlohmann::json::exception when the document is not of T's form.
    static T Read(const nlohmann::json& document) { return document.template get<T>(); }
    // The same, handing that error to `fail` first (which throws its own).
    template <typename Fail>
    static T Read(const nlohmann::json& document, const Fail& fail) {
        try {
            return document.template get<T>();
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
