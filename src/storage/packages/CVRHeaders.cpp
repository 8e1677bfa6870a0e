/*
 * Turns the package's three fixed-size records, the file header and the category and resource
 * table entries, into structs and back. Each record is read and written at the same offsets, so a
 * change to one direction needs the same change in the other. The comparers treat two entries as
 * the same when their name hashes match, whatever their remaining fields hold.
 */
#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"

#include "base/ByteReader.h"

namespace Corvane::CVR {

using Base::ReadUInt16At;
using Base::ReadUInt32At;
using Base::WriteUInt16At;
using Base::WriteUInt32At;

CVRFileHeader CVRFileHeader::FromBytes(const std::uint8_t* bytes) {
    const std::span<const std::uint8_t> field(bytes, Size);
    CVRFileHeader header;
    header.resource_definition = ReadUInt16At(field, 0);
    header.format_verison = ReadUInt16At(field, 2);
    header.data_type = field[4];
    header.categories_count = ReadUInt32At(field, 5);
    header.resources_count = ReadUInt32At(field, 9);
    return header;
}

void CVRFileHeader::ToBytes(std::uint8_t* bytes) const {
    const std::span<std::uint8_t> field(bytes, Size);
    WriteUInt16At(field, 0, resource_definition);
    WriteUInt16At(field, 2, format_verison);
    field[4] = data_type;
    WriteUInt32At(field, 5, categories_count);
    WriteUInt32At(field, 9, resources_count);
}

CVRCategoryHeader CVRCategoryHeader::FromBytes(const std::uint8_t* bytes) {
    const std::span<const std::uint8_t> field(bytes, Size);
    // The hash fills bytes 0 to 3 and the count bytes 4 and 5, so a category count is at most
    // 65535.
    return CVRCategoryHeader(ReadUInt32At(field, 0), ReadUInt16At(field, 4));
}

void CVRCategoryHeader::ToBytes(std::uint8_t* bytes) const {
    const std::span<std::uint8_t> field(bytes, Size);
    WriteUInt32At(field, 0, hash_name);
    WriteUInt16At(field, 4, count);
}

CVRResourceHeader CVRResourceHeader::FromBytes(const std::uint8_t* bytes) {
    const std::span<const std::uint8_t> field(bytes, Size);
    // Three 32-bit fields at 0, 4 and 8 make up the 12 bytes of an entry.
    return CVRResourceHeader(ReadUInt32At(field, 0), ReadUInt32At(field, 4), ReadUInt32At(field, 8));
}

void CVRResourceHeader::ToBytes(std::uint8_t* bytes) const {
    const std::span<std::uint8_t> field(bytes, Size);
    WriteUInt32At(field, 0, hash_name);
    WriteUInt32At(field, 4, offset);
    WriteUInt32At(field, 8, length);
}

bool CvrCategoryHeaderComparer::Equals(const CVRCategoryHeader* x, const CVRCategoryHeader* y) {
    // A null pointer equals nothing, not even another null.
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrCategoryHeaderComparer::GetHashCode(const CVRCategoryHeader& obj) {
    // The cast keeps all 32 bits, so different hashes stay different; 0xFFFFFFFF comes out as -1.
    return static_cast<std::int32_t>(obj.hash_name);
}

bool CvrResourceHeaderComparer::Equals(const CVRResourceHeader* x, const CVRResourceHeader* y) {
    // Offset and length are left out, so two entries with one hash count as duplicates even when
    // they point at different data.
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrResourceHeaderComparer::GetHashCode(const CVRResourceHeader& obj) {
    return static_cast<std::int32_t>(obj.hash_name);
}

} // namespace Corvane::CVR
