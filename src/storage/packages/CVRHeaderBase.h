#pragma once

#include <cstddef>
#include <cstdint>

namespace Corvane::CVR {

// The part every table entry starts with: the hash of the entry's name.
struct CVRHeaderBase {
    std::uint32_t hash_name = 0;

    CVRHeaderBase() = default;
    explicit CVRHeaderBase(std::uint32_t hashName) : hash_name(hashName) {}
};

} // namespace Corvane::CVR
