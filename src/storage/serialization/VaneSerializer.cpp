#include "storage/serialization/VaneSerializer.h"

#include "base/ByteReader.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "storage/serialization/Analytics.h"
#include "storage/serialization/TypeCode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Corvane::Serialization {

namespace {

// Costs past this are all alike: far beyond any budget, and safe to add and
// multiply by a count without overflow.
constexpr std::uint64_t CostCap = std::uint64_t{1} << 62;

std::uint64_t AddCost(std::uint64_t a, std::uint64_t b) {
    return std::min(CostCap, a + b);
}

std::uint64_t MultiplyCost(std::uint64_t count, std::uint64_t each) {
    if (count != 0 && each > CostCap / count) {
        return CostCap;
    }
    return std::min(CostCap, count * each);
}

[[noreturn]] void ThrowOverBudget() {
    throw Base::FormatException(
        "[Serializer] The description asks for more values than the container can hold");
}

// The byte offset of position within a buffer of size bytes, when count
// bytes fit from there; otherwise the out-of-range error.
std::size_t CheckedOffset(std::size_t size, std::int32_t position, std::size_t count, const char* operation) {
    if (position < 0 || static_cast<std::size_t>(position) > size ||
        count > size - static_cast<std::size_t>(position)) {
        throw Base::ArgumentOutOfRangeException(
            "position", Base::Format("{0} {1} bytes at position {2} passes the end of the buffer ({3} bytes)",
                                     operation, count, position, size));
    }
    return static_cast<std::size_t>(position);
}

void Move(std::int32_t& position, std::size_t count) {
    position = static_cast<std::int32_t>(static_cast<std::size_t>(position) + count);
}

// The fields themselves go through the base's little-endian reader and
// writer; the record format reports a position past the end in its own words
// first.
template <class U> void WriteLittleEndian(WriteBuffer buffer, std::int32_t& position, U value) {
    const std::size_t offset = CheckedOffset(buffer.size(), position, sizeof(U), "Writing");
    if constexpr (sizeof(U) == 1) {
        buffer[offset] = value;
    } else if constexpr (sizeof(U) == 2) {
        Base::WriteUInt16At(buffer, offset, value);
    } else if constexpr (sizeof(U) == 4) {
        Base::WriteUInt32At(buffer, offset, value);
    } else {
        Base::WriteUInt64At(buffer, offset, value);
    }
    Move(position, sizeof(U));
}

template <class U> U ReadLittleEndian(ReadBuffer buffer, std::int32_t& position) {
    const std::size_t offset = CheckedOffset(buffer.size(), position, sizeof(U), "Reading");
    U value = 0;
    if constexpr (sizeof(U) == 1) {
        value = buffer[offset];
    } else if constexpr (sizeof(U) == 2) {
        value = Base::ReadUInt16At(buffer, offset);
    } else if constexpr (sizeof(U) == 4) {
        value = Base::ReadUInt32At(buffer, offset);
    } else {
        value = Base::ReadUInt64At(buffer, offset);
    }
    Move(position, sizeof(U));
    return value;
}

void DeserializeFieldAt(SerializationDescriptionClassField& field, ReadBuffer buffer, std::int32_t& position,
                        int depth) {
    if (depth > ReadLimits::MaxDepth) {
        throw Base::FormatException(
            Base::Format("[Serializer] Type descriptor nests deeper than {0} levels at position {1}",
                         ReadLimits::MaxDepth, position));
    }
    field.Id = VaneSerializer::DeserializeByte(buffer, position);
    int nested = 0;
    if (VaneSerializer::IsCollection(field.Id, nested)) {
        field.Subfields.resize(static_cast<std::size_t>(nested));
        for (SerializationDescriptionClassField& subfield : field.Subfields) {
            DeserializeFieldAt(subfield, buffer, position, depth + 1);
        }
    }
}

const SerializationDescriptionClass& ClassToSkip(std::uint8_t classId,
                                                 const SerializationDescription& description) {
    const SerializationDescriptionClass* described = description.GetClass(classId);
    if (described == nullptr) {
        throw Base::Exception(Base::Format("{0}.{1} Try skip unknown type with id: '{2}'", "VaneSerializer",
                                           "SkipCustomTypeItem", classId));
    }
    return *described;
}

} // namespace

std::uint64_t ReadLimits::BudgetFor(std::size_t containerBytes) {
    return AddCost(BudgetBase, MultiplyCost(containerBytes, BudgetPerByte));
}

ReadLimits::ReadLimits(std::size_t bufferSize) : _budget(BudgetFor(bufferSize)) {}

void ReadLimits::Enter() {
    if (++_depth > MaxDepth) {
        --_depth;
        throw Base::FormatException(
            Base::Format("[Serializer] Records and collections nest deeper than {0} levels", MaxDepth));
    }
}

void ReadLimits::Spend(std::uint64_t values) {
    Require(values);
    _budget -= values;
}

void ReadLimits::Require(std::uint64_t values) const {
    if (values > _budget) {
        ThrowOverBudget();
    }
}

void ReadLimits::Expect(std::uint64_t count, const SerializationDescriptionClassField& element,
                        const SerializationDescription& description) {
    if (count != 0) {
        Require(MultiplyCost(count, LeastCost(element, description)));
    }
}

void ReadLimits::ExpectClass(std::uint8_t classId, const SerializationDescription& description) {
    Require(LeastClassCost(classId, description));
}

std::uint64_t ReadLimits::LeastCost(const SerializationDescriptionClassField& field,
                                    const SerializationDescription& description) {
    // A collection may be empty and a primitive has no fields: only a record
    // has a cost of its own.
    return field.Id < TypeCode::FirstDefault ? LeastClassCost(field.Id, description) : 0;
}

std::uint64_t ReadLimits::LeastClassCost(std::uint8_t classId, const SerializationDescription& description) {
    switch (_known[classId]) {
    case Known::Yes:
        return _leastCost[classId];
    case Known::Working:
        return 0; // a class that holds itself: the read fails on depth anyway
    case Known::No:
        break;
    }
    const SerializationDescriptionClass* described = description.GetClass(classId);
    if (described == nullptr) {
        return 0; // the read fails on the missing class
    }
    _known[classId] = Known::Working;
    std::uint64_t cost = described->Fields.size();
    for (const SerializationDescriptionClassField& field : described->Fields) {
        cost = AddCost(cost, LeastCost(field, description));
    }
    _known[classId] = Known::Yes;
    _leastCost[classId] = cost;
    return cost;
}

// --- primitives -----------------------------------------------------------

void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, bool value) {
    WriteLittleEndian<std::uint8_t>(buffer, position, value ? 1 : 0);
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::uint8_t value) {
    WriteLittleEndian<std::uint8_t>(buffer, position, value);
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::int16_t value) {
    WriteLittleEndian<std::uint16_t>(buffer, position, static_cast<std::uint16_t>(value));
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::uint16_t value) {
    WriteLittleEndian<std::uint16_t>(buffer, position, value);
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::int32_t value) {
    WriteLittleEndian<std::uint32_t>(buffer, position, static_cast<std::uint32_t>(value));
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::uint32_t value) {
    WriteLittleEndian<std::uint32_t>(buffer, position, value);
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::int64_t value) {
    WriteLittleEndian<std::uint64_t>(buffer, position, static_cast<std::uint64_t>(value));
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::uint64_t value) {
    WriteLittleEndian<std::uint64_t>(buffer, position, value);
}
void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, float value) {
    WriteLittleEndian<std::uint32_t>(buffer, position, std::bit_cast<std::uint32_t>(value));
}

bool VaneSerializer::DeserializeBool(ReadBuffer buffer, std::int32_t& position) {
    return ReadLittleEndian<std::uint8_t>(buffer, position) == 1;
}
std::uint8_t VaneSerializer::DeserializeByte(ReadBuffer buffer, std::int32_t& position) {
    return ReadLittleEndian<std::uint8_t>(buffer, position);
}
std::int16_t VaneSerializer::DeserializeShort(ReadBuffer buffer, std::int32_t& position) {
    return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>(buffer, position));
}
std::uint16_t VaneSerializer::DeserializeUShort(ReadBuffer buffer, std::int32_t& position) {
    return ReadLittleEndian<std::uint16_t>(buffer, position);
}
std::int32_t VaneSerializer::DeserializeInt(ReadBuffer buffer, std::int32_t& position) {
    return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(buffer, position));
}
std::uint32_t VaneSerializer::DeserializeUInt(ReadBuffer buffer, std::int32_t& position) {
    return ReadLittleEndian<std::uint32_t>(buffer, position);
}
std::int64_t VaneSerializer::DeserializeLong(ReadBuffer buffer, std::int32_t& position) {
    return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>(buffer, position));
}
std::uint64_t VaneSerializer::DeserializeULong(ReadBuffer buffer, std::int32_t& position) {
    return ReadLittleEndian<std::uint64_t>(buffer, position);
}
float VaneSerializer::DeserializeFloat(ReadBuffer buffer, std::int32_t& position) {
    return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>(buffer, position));
}

// --- strings and byte arrays ----------------------------------------------

void VaneSerializer::SerializeRaw(WriteBuffer buffer, std::int32_t& position, const std::uint8_t* bytes,
                                  std::size_t count) {
    const std::size_t offset = CheckedOffset(buffer.size(), position, count, "Writing");
    if (count > 0) {
        std::memcpy(buffer.data() + offset, bytes, count);
    }
    Move(position, count);
}

void VaneSerializer::DeserializeRaw(ReadBuffer buffer, std::int32_t& position, std::uint8_t* into,
                                    std::size_t count) {
    const std::size_t offset = CheckedOffset(buffer.size(), position, count, "Reading");
    if (count > 0) {
        std::memcpy(into, buffer.data() + offset, count);
    }
    Move(position, count);
}

void VaneSerializer::EnsureAvailable(ReadBuffer buffer, std::int32_t position, std::size_t count) {
    CheckedOffset(buffer.size(), position, count, "Reading");
}

void VaneSerializer::Advance(ReadBuffer buffer, std::int32_t& position, std::size_t count) {
    CheckedOffset(buffer.size(), position, count, "Skipping");
    Move(position, count);
}

void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position, std::string_view value) {
    if (value.size() > static_cast<std::size_t>(Limit)) {
        throw Base::Exception(Base::Format("Try serialize too long string. length (bytes): {0}. limit: {1}",
                                           value.size(), Limit));
    }
    // Room for the count and the bytes first, so a failed write leaves the
    // position where it was.
    CheckedOffset(buffer.size(), position, 2 + value.size(), "Writing");
    WriteLittleEndian<std::uint16_t>(buffer, position, static_cast<std::uint16_t>(value.size()));
    SerializeRaw(buffer, position, reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

void VaneSerializer::Serialize(WriteBuffer buffer, std::int32_t& position,
                               std::span<const std::uint8_t> value) {
    if (value.size() <= static_cast<std::size_t>(Limit)) {
        CheckedOffset(buffer.size(), position, 2 + value.size(), "Writing");
    }
    SerializeCount(buffer, position, value.size(), CollectionKind::ByteArray);
    SerializeRaw(buffer, position, value.data(), value.size());
}

std::string VaneSerializer::DeserializeString(ReadBuffer buffer, std::int32_t& position) {
    std::string value;
    DeserializeString(buffer, position, value);
    return value;
}

void VaneSerializer::DeserializeString(ReadBuffer buffer, std::int32_t& position, std::string& into) {
    // The count is read at a copy, so a failed read leaves the position as
    // it was.
    std::int32_t at = position;
    const std::uint16_t count = DeserializeUShort(buffer, at);
    const std::size_t offset = CheckedOffset(buffer.size(), at, count, "Reading");
    into.assign(reinterpret_cast<const char*>(buffer.data() + offset), count);
    position = at;
    Move(position, count);
}

Bytes VaneSerializer::DeserializeByteArray(ReadBuffer buffer, std::int32_t& position) {
    std::int32_t at = position;
    const std::uint16_t count = DeserializeUShort(buffer, at);
    const std::size_t offset = CheckedOffset(buffer.size(), at, count, "Reading");
    Bytes value(buffer.begin() + static_cast<std::ptrdiff_t>(offset),
                buffer.begin() + static_cast<std::ptrdiff_t>(offset + count));
    position = at;
    Move(position, count);
    return value;
}

void VaneSerializer::GetSize(std::int32_t& size, std::string_view value) {
    size += 2 + static_cast<std::int32_t>(value.size());
}

void VaneSerializer::GetSize(std::int32_t& size, std::span<const std::uint8_t> value) {
    size += 2 + static_cast<std::int32_t>(value.size());
}

// --- header and description -----------------------------------------------

void VaneSerializer::SerializeHeader(WriteBuffer buffer, std::int32_t& position,
                                     const SerializationHeader& header) {
    CheckedOffset(buffer.size(), position, SerializationHeader::Size, "Writing");
    Serialize(buffer, position, header.PayloadType);
    Serialize(buffer, position, header.PayloadVersion);
    Serialize(buffer, position, header.DescriptionPointer);
    Serialize(buffer, position, header.DescriptionLength);
    Serialize(buffer, position, header.ContentPointer);
    Serialize(buffer, position, header.ContentLength);
}

SerializationHeader VaneSerializer::DeserializeHeader(ReadBuffer buffer, std::int32_t& position) {
    SerializationHeader header;
    header.PayloadType = DeserializeUShort(buffer, position);
    header.PayloadVersion = DeserializeUShort(buffer, position);
    header.DescriptionPointer = DeserializeUInt(buffer, position);
    header.DescriptionLength = DeserializeUShort(buffer, position);
    header.ContentPointer = DeserializeUInt(buffer, position);
    header.ContentLength = DeserializeUInt(buffer, position);
    return header;
}

SerializationDescription VaneSerializer::DeserializeDescription(ReadBuffer buffer, std::int32_t& position,
                                                                std::uint16_t length) {
    SerializationDescription description;
    const std::int64_t end = static_cast<std::int64_t>(position) + length;
    while (position < end) {
        description.Classes.push_back(DeserializeDescriptionClass(buffer, position));
    }
    if (position != end) {
        throw Base::FormatException(Base::Format("[Serializer] A class record runs past the description "
                                                 "block of {0} bytes (ends at {1}, block ends at {2})",
                                                 length, position, end));
    }
    return description;
}

SerializationDescriptionClass VaneSerializer::DeserializeDescriptionClass(ReadBuffer buffer,
                                                                          std::int32_t& position) {
    SerializationDescriptionClass described;
    described.Id = DeserializeByte(buffer, position);
    described.FieldCount = DeserializeByte(buffer, position);
    described.Fields.resize(described.FieldCount);
    for (SerializationDescriptionClassField& field : described.Fields) {
        field.Index = DeserializeByte(buffer, position);
        DeserializeDescriptionClassField(field, buffer, position);
    }
    return described;
}

void VaneSerializer::DeserializeDescriptionClassField(SerializationDescriptionClassField& field,
                                                      ReadBuffer buffer, std::int32_t& position) {
    DeserializeFieldAt(field, buffer, position, 0);
}

// --- skipping -------------------------------------------------------------

bool VaneSerializer::IsCollection(std::uint8_t typeCode, int& subdescriptorCount) {
    switch (typeCode) {
    case TypeCode::Array:
    case TypeCode::List:
        subdescriptorCount = 1;
        return true;
    case TypeCode::Dictionary:
        subdescriptorCount = 2;
        return true;
    default:
        subdescriptorCount = 0;
        return false;
    }
}

std::size_t VaneSerializer::PrimitiveWidth(std::uint8_t typeCode) {
    switch (typeCode) {
    case TypeCode::Bool:
    case TypeCode::Byte:
        return 1;
    case TypeCode::Short:
    case TypeCode::UShort:
    case TypeCode::Reserved2:
        return 2;
    case TypeCode::Int:
    case TypeCode::UInt:
    case TypeCode::Float:
        return 4;
    case TypeCode::Long:
    case TypeCode::ULong:
    case TypeCode::Reserved8:
        return 8;
    default:
        return 0;
    }
}

void VaneSerializer::SkipData(ReadBuffer buffer, std::int32_t& position,
                              const SerializationDescriptionClassField& field,
                              const SerializationDescription& description) {
    ReadLimits limits(buffer.size());
    SkipData(buffer, position, field, description, limits);
}

void VaneSerializer::SkipData(ReadBuffer buffer, std::int32_t& position,
                              const SerializationDescriptionClassField& field,
                              const SerializationDescription& description, ReadLimits& limits) {
    // The value's place was paid by the record or collection that holds it.
    if (field.IsCollection()) {
        SkipCollection(buffer, position, field, description, limits);
    } else if (field.Id < TypeCode::FirstDefault) {
        SkipCustomTypeItem(buffer, position, field.Id, description, limits);
    } else {
        SkipDefaultTypeItem(buffer, position, field.Id);
    }
}

void VaneSerializer::SkipData(ReadBuffer buffer, std::int32_t& position,
                              std::span<const SerializationDescriptionClassField> fields,
                              std::size_t startIndex, const SerializationDescription& description,
                              ReadLimits& limits) {
    for (std::size_t i = startIndex; i < fields.size(); ++i) {
        SkipData(buffer, position, fields[i], description, limits);
    }
}

void VaneSerializer::SkipCollection(ReadBuffer buffer, std::int32_t& position,
                                    const SerializationDescriptionClassField& field,
                                    const SerializationDescription& description, ReadLimits& limits) {
    int nested = 0;
    if (!IsCollection(field.Id, nested) || field.Subfields.size() != static_cast<std::size_t>(nested)) {
        throw Base::FormatException(
            Base::Format("[Serializer] Collection descriptor {0} without its element descriptors", field.Id));
    }
    const ReadDepthScope depth(limits);
    const std::uint16_t count = DeserializeUShort(buffer, position);
    if (count == 0) {
        return;
    }
    if (field.Id == TypeCode::Dictionary) {
        limits.Spend(2 * static_cast<std::uint64_t>(count));
        limits.Expect(count, field.Subfields[0], description);
        limits.Expect(count, field.Subfields[1], description);
        for (std::uint16_t i = 0; i < count; ++i) {
            SkipData(buffer, position, field.Subfields[0], description, limits);
            SkipData(buffer, position, field.Subfields[1], description, limits);
        }
        return;
    }
    limits.Spend(count);
    const SerializationDescriptionClassField& element = field.Subfields[0];
    if (element.IsDefaultTypeField() && element.Id != TypeCode::String && !element.IsCollection()) {
        // Fixed-width elements (a byte array among them) go in one step;
        // undefined codes take no bytes.
        Advance(buffer, position, static_cast<std::size_t>(count) * PrimitiveWidth(element.Id));
        return;
    }
    if (element.Id < TypeCode::FirstDefault && ClassToSkip(element.Id, description).Fields.empty()) {
        // Records without fields take no bytes: one level deeper, nothing
        // to step over.
        const ReadDepthScope elements(limits);
        return;
    }
    limits.Expect(count, element, description);
    for (std::uint16_t i = 0; i < count; ++i) {
        SkipData(buffer, position, element, description, limits);
    }
}

void VaneSerializer::SkipDefaultTypeItem(ReadBuffer buffer, std::int32_t& position, std::uint8_t typeCode) {
    if (typeCode == TypeCode::String) {
        Advance(buffer, position, DeserializeUShort(buffer, position));
    } else {
        Advance(buffer, position, PrimitiveWidth(typeCode));
    }
}

void VaneSerializer::SkipCustomTypeItem(ReadBuffer buffer, std::int32_t& position, std::uint8_t classId,
                                        const SerializationDescription& description, ReadLimits& limits) {
    const SerializationDescriptionClass& described = ClassToSkip(classId, description);
    const ReadDepthScope depth(limits);
    limits.Spend(described.Fields.size());
    SkipData(buffer, position, described.Fields, 0, description, limits);
}

// --- collections ----------------------------------------------------------

void VaneSerializer::SerializeCount(WriteBuffer buffer, std::int32_t& position, std::size_t count,
                                    CollectionKind kind) {
    if (count > static_cast<std::size_t>(Limit)) {
        if (kind == CollectionKind::ByteArray) {
            throw Base::Exception(
                Base::Format("Try serialize too long byte[]. length: {0}. limit: {1}", count, Limit));
        }
        const char* name = kind == CollectionKind::List    ? "list"
                           : kind == CollectionKind::Array ? "array"
                                                           : "dictionary";
        throw Base::Exception(
            Base::Format("Try serialize too long {0}. length: {1}. limit: {2}", name, count, Limit));
    }
    Serialize(buffer, position, static_cast<std::uint16_t>(count));
}

// --- reports --------------------------------------------------------------

void VaneSerializer::LogNullRef(std::string_view typeName) {
    // No stack trace is available here; the report carries an empty one.
    Analytics::SendGameHandledException(std::string("[VaneSerializer] NullRef type: ").append(typeName),
                                        Analytics::GameHandledException::serialize_error, std::nullopt, "");
}

void VaneSerializer::LogException(const std::exception_ptr& error) {
    Analytics::SendGameHandledException(
        "[VaneSerializer] Exception:", Analytics::GameHandledException::serialize_error, MessageOf(error),
        "");
}

std::string VaneSerializer::MessageOf(const std::exception_ptr& error) {
    return Base::ExceptionMessage(error);
}

} // namespace Corvane::Serialization
