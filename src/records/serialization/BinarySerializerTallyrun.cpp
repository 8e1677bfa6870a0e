/*
 * Connects the save layer's values and slots to BinarySerializerFacade. A write passes on raw
 * bytes or hands over a record; a read goes through the byte-array case, the corruption check and
 * the type check, and only then creates the object.
 */
#include "records/serialization/BinarySerializerTallyrun.h"

#include "records/serialization/BinarySerializerFacade.h"

namespace Corvane::Tallyrun::DataSave {

Base::Result<std::vector<std::uint8_t>, ConversionError>
BinarySerializerTallyrun::Serialize(const DataManagement::DataValue& value) const {
    if (const auto* raw = value.RawBytes()) {
        return *raw;
    }
    return BinarySerializerFacade::TrySerializeObject(value.Type(), value.Object());
}

Base::Result<void, ConversionError>
BinarySerializerTallyrun::Deserialize(const std::vector<std::uint8_t>& stored,
                                      DataManagement::DataSlot& slot) const {
    // Must come before the corruption check: raw bytes may begin with 0, and that check would
    // refuse them.
    if (slot.IsByteArray()) {
        slot.SetFromBytes(stored);
        return {};
    }
    if (auto usable = BinarySerializerFacade::CheckFileCorruption(stored); !usable) {
        return usable;
    }
    if (!BinarySerializerFacade::IsTypeSupportedStatic(slot.Type())) {
        // Asked without an object, so nothing is made for a type with no
        // container.
        return BinarySerializerFacade::TryDeserializeObject(slot.Type(), stored, nullptr);
    }
    // The object is placed in the slot before reading starts, so a failed read can leave it there
    // partly filled.
    return BinarySerializerFacade::TryDeserializeObject(slot.Type(), stored, slot.EmplaceObject());
}

} // namespace Corvane::Tallyrun::DataSave
