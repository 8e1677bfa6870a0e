#pragma once

#include "core/data/IBinarySerializer.h"
#include "core/di/Bindable.h"

namespace Corvane::DataManagement {

// A text becomes its UTF-8 bytes (no length, terminator or byte-order mark),
// a byte array stays itself, every other value becomes the object
// serializer's bytes. Serialization failures in either direction are
// silent: no bytes, or the default; a value of another type than the one
// asked for raises InvalidCastException.
class BinarySerializer : public virtual Core::Bindable, public IBinarySerializer {
public:
    std::optional<Bytes> SerializeValue(const DataValue& value) const override;
    bool DeserializeValue(std::span<const std::uint8_t> bytes, DataSlot& slot) const override;
};

} // namespace Corvane::DataManagement
