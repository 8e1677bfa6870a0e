/*
 * Carries a value's JSON document to CBOR and back, turning the JSON library's exceptions into
 * SerializationException.
 */
#include "core/data/ObjectSerializer.h"

#include "core/data/SerializationException.h"

#include <nlohmann/json.hpp>

namespace Corvane::DataManagement {

Bytes ObjectSerializer::Serialize(const DataValue& value) {
    try {
        return nlohmann::json::to_cbor(value.Document());
    } catch (const nlohmann::json::exception& e) {
        throw SerializationException(e.what());
    }
}

void ObjectSerializer::Deserialize(std::span<const std::uint8_t> bytes, DataSlot& slot) {
    nlohmann::json document;
    try {
        document = nlohmann::json::from_cbor(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        throw SerializationException(e.what());
    }
    // Outside the try, so an exception from fitting the document to the slot's type reaches the
    // caller unchanged.
    slot.SetFromDocument(document);
}

} // namespace Corvane::DataManagement
