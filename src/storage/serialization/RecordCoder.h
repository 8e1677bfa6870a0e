#pragma once

#include "storage/serialization/RecordResult.h"
#include "storage/serialization/RecordTables.h"
#include "storage/serialization/SerializationDescription.h"
#include "storage/serialization/VaneSerializer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

// The one generic record coder: sizes, writes and reads records of any class
// by walking its ClassInfo. Records are passed as untyped pointers to objects
// of the class the table describes; GeneratedClass and GeneratedContainer are
// the typed front doors and what callers normally use.
namespace Corvane::Serialization {

namespace RecordCoder {

// Content bytes of one record (no marker). The class must be prepared.
std::size_t GetSize(const ClassInfo& info, const void* record, RecordProfile profile);
void SerializeClass(const ClassInfo& info, WriteBuffer buffer, std::int32_t& position, const void* record,
                    RecordProfile profile);
// Reads one record by the container's description into a record that
// holds its default values. A class the description lacks throws
// ArgumentException "[Serializer] Can't find deserialization description
// for type '<Name>'" in every profile: its bytes cannot be stepped over.
void DeserializeClass(const ClassInfo& info, ReadBuffer buffer, std::int32_t& position,
                      const SerializationDescription& description, void* record, ReadLimits& limits);
// Writes the class's own description record.
void SerializeDescriptionClass(const ClassInfo& info, WriteBuffer buffer, std::int32_t& position);

// A whole container in one buffer of exactly its size. A null record is
// a null root and follows the profile's rule. Throws the limit errors of
// strings and collections, the nesting error, and Exception "[Serializer] A
// container of '<Name>' would hold {1} values in {2} bytes; a reader takes at
// most {3}" past the read budget (ReadLimits): nothing is written that its
// reader would refuse.
std::vector<std::uint8_t> SerializeContainer(const ContainerInfo& container, const void* record);

// The way to a root's container table. Building the table can fail (a
// description over 65,535 bytes, a type nested too deep, two classes under
// one id), so the safe calls build it inside their guard.
struct ContainerSource {
    const ContainerInfo& (*Info)();
    RecordProfile Profile;
};

// The bytes, or SerializeError with the caught exception; ObjectForm
// reports the failure first. Never throws.
RecordResult<std::vector<std::uint8_t>> SerializeContainerSafe(ContainerSource container, const void* record);
void SerializeDescriptionContainer(const ContainerInfo& container, WriteBuffer buffer,
                                   std::int32_t& position);

// Reads a whole container into a record holding its default values.
// Throws NotSupportedException for a version byte other than 1, and
// Exception "<Record>GeneratedContainer. DeserializeContent. wrong marker.
// has: {0}, wait: {1}" for a wrong root marker.
void DeserializeContainer(const ContainerInfo& container, ReadBuffer buffer, void* record);
void DeserializeContent(const ContainerInfo& container, ReadBuffer buffer, std::int32_t& position,
                        const SerializationDescription& description, void* record, ReadLimits& limits);
// ParseError with the caught exception on any failure (the record may
// then hold part of what was read); ObjectForm reports the failure first.
// Never throws.
RecordResult<void> DeserializeContainerSafe(ContainerSource container, ReadBuffer buffer, void* record);
} // namespace RecordCoder

} // namespace Corvane::Serialization
