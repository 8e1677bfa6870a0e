#include "storage/serialization/SerializationDescription.h"

#include "storage/serialization/TypeCode.h"

namespace Corvane::Serialization {

bool SerializationDescriptionClassField::IsCollection() const {
    return Id == TypeCode::Array || Id == TypeCode::List || Id == TypeCode::Dictionary;
}

bool SerializationDescriptionClassField::IsDefaultTypeField() const { return Id >= TypeCode::FirstDefault; }

const SerializationDescriptionClass* SerializationDescription::GetClass(std::uint8_t marker) const {
    for (const SerializationDescriptionClass& described : Classes) {
        if (described.Id == marker) {
            return &described;
        }
    }
    return nullptr;
}

bool SerializationDescription::TryGetClass(std::uint8_t marker, SerializationDescriptionClass& found) const {
    if (const SerializationDescriptionClass* described = GetClass(marker)) {
        found = *described;
        return true;
    }
    found = {};
    return false;
}

} // namespace Corvane::Serialization
