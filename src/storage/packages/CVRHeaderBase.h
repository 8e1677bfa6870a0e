#pragma once

#include <cstddef>
#include <cstdint>

namespace Corvane::CVR {

#pragma pack(push, 1)
// The part every table entry starts with: the hash of the entry's name.
struct CVRHeaderBase {
    std::uint32_t hash_name = 0;

    CVRHeaderBase() = default;
    explicit CVRHeaderBase(std::uint32_t hashName) : hash_name(hashName) {}
};

#pragma pack(pop)

static_assert(sizeof(CVRHeaderBase) == 4);

} // namespace Corvane::CVR
