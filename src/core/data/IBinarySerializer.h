#pragma once

#include "core/data/DataValue.h"

#include <optional>
#include <span>

namespace Corvane::DataManagement {

// Values to byte arrays and back.
class IBinarySerializer {
public:
    virtual ~IBinarySerializer() = default;

    // Nullopt when the value cannot be serialized.
    template <typename T> std::optional<Bytes> Serialize(const T& data) const {
        return SerializeValue(TypedDataValue<T>(data));
    }
    // Absent bytes, or bytes that cannot be read, give the default.
    template <typename T> T Deserialize(const std::optional<Bytes>& bytes, T defaultValue) const {
        if (!bytes) {
            return defaultValue;
        }
        TypedDataSlot<T> slot;
        if (!DeserializeValue(*bytes, slot)) {
            return defaultValue;
        }
        return slot.Take();
    }

    virtual std::optional<Bytes> SerializeValue(const DataValue& value) const = 0;
    virtual bool DeserializeValue(std::span<const std::uint8_t> bytes, DataSlot& slot) const = 0;
};

} // namespace Corvane::DataManagement
