#pragma once

#include <cstdint>

namespace Corvane::Serialization {

// The 18 bytes after a container's version byte. Readers use only
// DescriptionLength; the rest is written for other consumers.
struct SerializationHeader {
    static constexpr std::int32_t Size = 18;

    std::uint16_t PayloadType = 0;
    std::uint16_t PayloadVersion = 0;
    std::uint32_t DescriptionPointer = 0;
    std::uint16_t DescriptionLength = 0;
    std::uint32_t ContentPointer = 0;
    std::uint32_t ContentLength = 0;

    bool operator==(const SerializationHeader&) const = default;
};

} // namespace Corvane::Serialization
