#include "core/data/BinarySerializer.h"

#include "core/data/ObjectSerializer.h"
#include "core/data/SerializationException.h"

namespace Corvane::DataManagement {

std::optional<Bytes> BinarySerializer::SerializeValue(const DataValue& value) const {
    if (const std::string* text = value.Text()) {
        return Bytes(text->begin(), text->end());
    }
    if (const Bytes* raw = value.RawBytes()) {
        return *raw;
    }
    try {
        return ObjectSerializer::Serialize(value);
    } catch (const SerializationException&) {
        return std::nullopt;
    }
}

bool BinarySerializer::DeserializeValue(std::span<const std::uint8_t> bytes, DataSlot& slot) const {
    if (slot.IsByteArray()) {
        slot.SetFromBytes(Bytes(bytes.begin(), bytes.end()));
        return true;
    }
    if (slot.IsText()) {
        slot.SetFromText(std::string(bytes.begin(), bytes.end()));
        return true;
    }
    try {
        ObjectSerializer::Deserialize(bytes, slot);
        return true;
    } catch (const SerializationException&) {
        return false;
    }
}

} // namespace Corvane::DataManagement
