#include "storage/serialization/SerializationDescription.h"

#include "storage/serialization/TypeCode.h"

namespace Corvane::Serialization {

bool SerializationDescriptionClassField::IsCollection() const {
    return Id == TypeCode::Array || Id == TypeCode::List || Id == TypeCode::Dictionary;
}

bool SerializationDescriptionClassField::IsDefaultTypeField() const {
    return Id >= TypeCode::FirstDefault;
}

const SerializationDescriptionClass* SerializationDescription::GetClass(std::uint8_t marker) const {
    for (const SerializationDescriptionClass& described : Classes) {
        if (described.Id == marker) {
            return &described;
        }
    }
    return nullptr;
}

std::optional<SerializationDescriptionClass>
SerializationDescription::TryGetClass(std::uint8_t marker) const {
    if (const SerializationDescriptionClass* described = GetClass(marker)) {
        return *described;
    }
    return std::nullopt;
}

} // namespace Corvane::Serialization
