#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/LittleEndian.h"

namespace Corvane::CVR {

using namespace LittleEndian;

CVRFileHeader CVRFileHeader::FromBytes(const std::uint8_t* bytes) {
    CVRFileHeader header;
    header.resource_definition = ReadU16(bytes);
    header.format_verison = ReadU16(bytes + 2);
    header.data_type = bytes[4];
    header.categories_count = ReadU32(bytes + 5);
    header.resources_count = ReadU32(bytes + 9);
    return header;
}

void CVRFileHeader::ToBytes(std::uint8_t* bytes) const {
    WriteU16(bytes, resource_definition);
    WriteU16(bytes + 2, format_verison);
    bytes[4] = data_type;
    WriteU32(bytes + 5, categories_count);
    WriteU32(bytes + 9, resources_count);
}

CVRCategoryHeader CVRCategoryHeader::FromBytes(const std::uint8_t* bytes) {
    return CVRCategoryHeader(ReadU32(bytes), ReadU16(bytes + 4));
}

void CVRCategoryHeader::ToBytes(std::uint8_t* bytes) const {
    WriteU32(bytes, hash_name);
    WriteU16(bytes + 4, count);
}

CVRResourceHeader CVRResourceHeader::FromBytes(const std::uint8_t* bytes) {
    return CVRResourceHeader(ReadU32(bytes), ReadU32(bytes + 4), ReadU32(bytes + 8));
}

void CVRResourceHeader::ToBytes(std::uint8_t* bytes) const {
    WriteU32(bytes, hash_name);
    WriteU32(bytes + 4, offset);
    WriteU32(bytes + 8, length);
}

bool CvrCategoryHeaderComparer::Equals(const CVRCategoryHeader* x, const CVRCategoryHeader* y) {
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrCategoryHeaderComparer::GetHashCode(const CVRCategoryHeader& obj) {
    return static_cast<std::int32_t>(obj.hash_name);
}

bool CvrResourceHeaderComparer::Equals(const CVRResourceHeader* x, const CVRResourceHeader* y) {
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrResourceHeaderComparer::GetHashCode(const CVRResourceHeader& obj) {
    return static_cast<std::int32_t>(obj.hash_name);
}

} // namespace Corvane::CVR
