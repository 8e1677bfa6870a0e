#pragma once

#include <cstdint>
#include <string>

// Resource names in a Levels package. Variant 0 keeps the short names.
namespace Corvane::Tallyrun::Events::BookStory::PathHelper {

inline std::string GetBalancePath(std::uint32_t variant) {
    return variant == 0 ? std::string("balance") : "balance_" + std::to_string(variant);
}

inline std::string GetSegmentPath(std::uint32_t variant, std::uint32_t segment) {
    return variant == 0 ? "segment" + std::to_string(segment)
                        : "segment_" + std::to_string(variant) + "_" + std::to_string(segment);
}

} // namespace Corvane::Tallyrun::Events::BookStory::PathHelper
