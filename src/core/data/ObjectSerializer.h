#pragma once

#include "core/data/DataValue.h"

#include <span>

namespace Corvane::DataManagement {

// The general object serializer of the serialized-object providers: a value's
// JSON document written as CBOR (RFC 8949). It restores plain documents into
// the requested type, never arbitrary object graphs. No saved file of the
// game uses this form.
namespace ObjectSerializer {

// Throws SerializationException when the value has no CBOR form.
Bytes Serialize(const DataValue& value);
// Throws SerializationException for bytes that are not one CBOR document,
// and InvalidCastException when the document does not fit the slot's type.
void Deserialize(std::span<const std::uint8_t> bytes, DataSlot& slot);
} // namespace ObjectSerializer

} // namespace Corvane::DataManagement
