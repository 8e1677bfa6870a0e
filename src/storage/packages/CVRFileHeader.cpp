/*
 * Converts the 13-byte package file header between raw bytes and its struct, with the same offsets
 * in both directions so that a header written by one is read back unchanged by the other.
 */
#include "storage/packages/CVRFileHeader.h"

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
    // The single type byte at 4 puts the counts at the odd offsets 5 and 9, and 9 + 4 gives the 13
    // of Size.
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

} // namespace Corvane::CVR
