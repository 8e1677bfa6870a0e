#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Serialization {

// One type descriptor of a described field: the type code and, for arrays and
// lists, the element descriptor, for dictionaries the key and the value.
struct SerializationDescriptionClassField {
    std::uint8_t Id = 0;    // type code
    std::uint8_t Index = 0; // field index; 0 in nested descriptors
    std::vector<SerializationDescriptionClassField> Subfields;

    bool IsCollection() const;
    bool IsDefaultTypeField() const;
    bool operator==(const SerializationDescriptionClassField&) const = default;
};

struct SerializationDescriptionClass {
    std::uint8_t Id = 0;
    std::uint8_t FieldCount = 0;
    std::vector<SerializationDescriptionClassField> Fields; // in content order

    bool operator==(const SerializationDescriptionClass&) const = default;
};

// The described classes of one container, in block order. Lives for one read.
struct SerializationDescription {
    std::vector<SerializationDescriptionClass> Classes;

    // The first class with this id, or null.
    const SerializationDescriptionClass* GetClass(std::uint8_t marker) const;
    // A copy of the first class with this id; none when there is none.
    std::optional<SerializationDescriptionClass> TryGetClass(std::uint8_t marker) const;
};

} // namespace Corvane::Serialization
