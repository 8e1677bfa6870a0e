/*
 * Holds the parts of the untyped value layer that need the JSON library: the throw helpers, the
 * instantiations for the core types and ObjectSerializer's CBOR coding. A write goes from Document
 * through WriteDocument to to_cbor; a read goes from from_cbor to the slot's SetFromDocument.
 */
#include "core/data/DataValue.h"

#include "core/data/CoreDataValues.h"
#include "core/data/ObjectSerializer.h"
#include "core/data/SerializationException.h"
#include "core/json/JsonForm.h"

#include <nlohmann/json.hpp>

namespace Corvane::DataManagement::Detail {

void ThrowNoJsonForm(const std::type_info& type) {
    throw Base::NotSupportedException(std::string("A value of type ") + type.name() + " has no JSON form.");
}

void ThrowWrongSlotKind(const std::type_info& type, const char* form) {
    throw Base::InvalidOperationException(std::string("A value of type ") + type.name() +
                                          " cannot be kept as " + form + ".");
}

void ThrowDocumentDoesNotFit(const std::type_info& type, const std::exception& cause) {
    throw Base::InvalidCastException(std::string("The stored value cannot be read as type ") + type.name() +
                                     ": " + cause.what());
}

} // namespace Corvane::DataManagement::Detail

namespace Corvane::DataManagement {

nlohmann::json DataValue::Document() const {
    nlohmann::json document;
    WriteDocument(document);
    return document;
}

} // namespace Corvane::DataManagement

// The same list declares these types extern in CoreDataValues.h, so a type added there is also
// instantiated here.
TALLYRUN_CORE_DATA_VALUES(TALLYRUN_MAKE_DATA_VALUE)

namespace Corvane::DataManagement {

Bytes ObjectSerializer::Serialize(const DataValue& value) {
    try {
        // Document is called inside the try so that a JSON library error while the document is
        // built is translated like one from to_cbor.
        return nlohmann::json::to_cbor(value.Document());
    } catch (const nlohmann::json::exception& e) {
        throw SerializationException(e.what());
    }
}

void ObjectSerializer::Deserialize(std::span<const std::uint8_t> bytes, DataSlot& slot) {
    nlohmann::json document;
    try {
        // from_cbor expects exactly one complete value by default, so empty input, a cut-off value
        // and trailing bytes all fail here.
        document = nlohmann::json::from_cbor(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        throw SerializationException(e.what());
    }
    // Kept outside the try: bytes that are not CBOR raise SerializationException, while a
    // well-formed document of the wrong shape raises the slot's own InvalidCastException.
    slot.SetFromDocument(document);
}

} // namespace Corvane::DataManagement
