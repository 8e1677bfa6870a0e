#pragma once

#include "storage/packages/CVRHeaderBase.h"

#include <cstddef>
#include <cstdint>

namespace Corvane::CVR {

// One entry of the resource table (12 bytes): where the resource's data lies,
// counted from the data start, and its size as the caller receives it
// (after decompression).
struct CVRResourceHeader : CVRHeaderBase {
    static constexpr std::size_t Size = 12;

    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    CVRResourceHeader() = default;
    explicit CVRResourceHeader(std::uint32_t hashName, std::uint32_t offset_ = 0, std::uint32_t length_ = 0)
        : CVRHeaderBase(hashName), offset(offset_), length(length_) {}

    static CVRResourceHeader FromBytes(const std::uint8_t* bytes);
    void ToBytes(std::uint8_t* bytes) const;
};
// Equality by hash for hash sets of resource headers, as for categories.
struct CvrResourceHeaderComparer {
    static bool Equals(const CVRResourceHeader* x, const CVRResourceHeader* y);
    static std::int32_t GetHashCode(const CVRResourceHeader& obj);

    std::size_t operator()(const CVRResourceHeader& obj) const { return obj.hash_name; }
    bool operator()(const CVRResourceHeader& x, const CVRResourceHeader& y) const {
        return x.hash_name == y.hash_name;
    }
};

} // namespace Corvane::CVR
