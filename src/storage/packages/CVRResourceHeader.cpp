/*
 * Converts a 12-byte resource table entry between bytes and struct at matching offsets, and
 * compares entries by name hash alone.
 */
#include "storage/packages/CVRResourceHeader.h"

#include "base/ByteReader.h"

namespace Corvane::CVR {

using Base::ReadUInt16At;
using Base::ReadUInt32At;
using Base::WriteUInt16At;
using Base::WriteUInt32At;

CVRResourceHeader CVRResourceHeader::FromBytes(const std::uint8_t* bytes) {
    const std::span<const std::uint8_t> field(bytes, Size);
    return CVRResourceHeader(ReadUInt32At(field, 0), ReadUInt32At(field, 4), ReadUInt32At(field, 8));
}

void CVRResourceHeader::ToBytes(std::uint8_t* bytes) const {
    const std::span<std::uint8_t> field(bytes, Size);
    WriteUInt32At(field, 0, hash_name);
    WriteUInt32At(field, 4, offset);
    WriteUInt32At(field, 8, length);
}

bool CvrResourceHeaderComparer::Equals(const CVRResourceHeader* x, const CVRResourceHeader* y) {
    // Two nulls are unequal too, and entries with the same hash but different offsets are equal.
    return x != nullptr && y != nullptr && x->hash_name == y->hash_name;
}

std::int32_t CvrResourceHeaderComparer::GetHashCode(const CVRResourceHeader& obj) {
    // Hashes from 0x80000000 up turn negative: 0xFFFFFFFF becomes -1, with no bits lost.
    return static_cast<std::int32_t>(obj.hash_name);
}

} // namespace Corvane::CVR
