#pragma once

#include "core/json/JsonException.h"
#include "core/json/JsonFwd.h"

#include <exception>
#include <string>

namespace Corvane::Json {

// Records to and from JSON text through one interface, so that the
// serialiser can be swapped. A record type takes part through nlohmann-json's
// conversion: to_json and from_json declared beside the record and defined
// in its .cpp (or, for a record of one .cpp,
//     NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, Field1, Field2)),
// so that members missing from a text keep their defaults and unknown
// members are ignored.
class IJsonProvider {
public:
    virtual ~IJsonProvider() = default;

    // The compact text of a document. Throws JsonException (a text field
    // that is not UTF-8, say).
    virtual std::string Write(const nlohmann::json& document) const = 0;
    // The document a text holds, whatever type it will become: the untyped
    // form of FromJson. Throws JsonException for malformed text.
    virtual nlohmann::json Parse(const std::string& text) const = 0;

    // ToJson and FromJson need core/json/JsonForm.h where they are used.
    template <typename T> std::string ToJson(const T& obj) const { return JsonForm<T>::ToText(*this, obj); }

    // Malformed text or a value of the wrong kind goes to ReadFailed, which
    // throws JsonException here; a provider that reports and goes on instead
    // gives T's empty value.
    template <typename T> T FromJson(const std::string& text) const {
        try {
            return JsonForm<T>::FromText(*this, text);
        } catch (const std::exception&) {
            ReadFailed(std::current_exception());
        }
        return T{};
    }

protected:
    virtual void ReadFailed(std::exception_ptr error) const;
};

} // namespace Corvane::Json
