#include "storage/packages/CVRCategoryHeader.h"

#include "base/ByteReader.h"

namespace Corvane::CVR {

using Base::ReadUInt16At;
using Base::ReadUInt32At;
using Base::WriteUInt16At;
using Base::WriteUInt32At;

CVRCategoryHeader CVRCategoryHeader::FromBytes(const std::uint8_t* bytes) {
    const std::span<const std::uint8_t> field(bytes, Size);
    return CVRCategoryHeader(ReadUInt32At(field, 0), ReadUInt16At(field, 4));
}

void CVRCategoryHeader::ToBytes(std::uint8_t* bytes) const {
    const std::span<std::uint8_t> field(bytes, Size);
    WriteUInt32At(field, 0, hash_name);
    WriteUInt16At(field, 4, count);
}

bool CvrCategoryHeaderComparer::Equals(const CVRCategoryHeader* x, const CVRCategoryHeader* y) {
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrCategoryHeaderComparer::GetHashCode(const CVRCategoryHeader& obj) {
    return static_cast<std::int32_t>(obj.hash_name);
}

} // namespace Corvane::CVR
