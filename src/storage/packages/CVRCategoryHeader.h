#pragma once

#include "storage/packages/CVRHeaderBase.h"

#include <cstddef>
#include <cstdint>

namespace Corvane::CVR {

// One entry of the category table (6 bytes).
struct CVRCategoryHeader : CVRHeaderBase {
    static constexpr std::size_t Size = 6;

    std::uint16_t count = 0;

    CVRCategoryHeader() = default;
    explicit CVRCategoryHeader(std::uint32_t hashName, std::uint16_t count_ = 0)
        : CVRHeaderBase(hashName), count(count_) {}

    // `bytes` holds at least Size bytes.
    static CVRCategoryHeader FromBytes(const std::uint8_t* bytes);
    void ToBytes(std::uint8_t* bytes) const;
};

// Equality by hash for hash sets of headers; serves as both the hasher and
// the key comparison of an unordered set. Two absent headers are not equal.
struct CvrCategoryHeaderComparer {
    static bool Equals(const CVRCategoryHeader* x, const CVRCategoryHeader* y);
    // The hash taken as a signed 32-bit value.
    static std::int32_t GetHashCode(const CVRCategoryHeader& obj);

    std::size_t operator()(const CVRCategoryHeader& obj) const { return obj.hash_name; }
    bool operator()(const CVRCategoryHeader& x, const CVRCategoryHeader& y) const {
        return x.hash_name == y.hash_name;
    }
};

} // namespace Corvane::CVR
