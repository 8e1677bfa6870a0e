#pragma once

#include "storage/serialization/RecordBinding.h"
#include "storage/serialization/RecordCoder.h"

#include <cstdint>

namespace Corvane::Serialization {

// The coder of one record class T, described by RecordTraits<T>: its size,
// its description record, and its bare content (no marker) written or read
// at a position. Nested records and collection elements of record type use
// the same walk, so a record never needs a coder of its own.
template <class T> class GeneratedClass {
    static_assert(
        SerializableRecord<T>,
        "GeneratedClass<T> needs a RecordTraits<T> specialization with Name, ClassId and Fields (see "
        "storage/serialization/RecordTraits.h)");

public:
    GeneratedClass() = delete;

    static constexpr std::uint8_t ClassId = RecordTraits<T>::ClassId;

    static const ClassInfo& Info() {
        ClassInfo& info = Detail::ClassOf<T>();
        info.Prepare();
        return info;
    }

    // Bytes of the record's content.
    static std::int32_t GetSize(const T& record) {
        return static_cast<std::int32_t>(RecordCoder::GetSize(Info(), &record, Detail::ProfileOf<T>()));
    }
    static void GetSize(std::int32_t& size, const T& record) { size += GetSize(record); }

    static void SerializeClass(WriteBuffer buffer, std::int32_t& position, const T& record) {
        RecordCoder::SerializeClass(Info(), buffer, position, &record, Detail::ProfileOf<T>());
    }

    // Reads one record by the container's description; fields it lacks keep
    // their default values.
    static T DeserializeClass(ReadBuffer buffer, std::int32_t& position,
                              const SerializationDescription& description) {
        ReadLimits limits(buffer.size());
        return DeserializeClass(buffer, position, description, limits);
    }
    static T DeserializeClass(ReadBuffer buffer, std::int32_t& position,
                              const SerializationDescription& description, ReadLimits& limits) {
        T record{};
        RecordCoder::DeserializeClass(Info(), buffer, position, description, &record, limits);
        return record;
    }

    // This class's description record alone.
    static void SerializeDescriptionClass(WriteBuffer buffer, std::int32_t& position) {
        RecordCoder::SerializeDescriptionClass(Info(), buffer, position);
    }
    static std::int32_t DescriptionSize() {
        return static_cast<std::int32_t>(Info().DescriptionRecord().size());
    }
};

} // namespace Corvane::Serialization
