#pragma once

#include <cstdint>
#include <functional>

namespace Corvane::Extensions {

// The engine's shared random number source: a uniform integer in a
// half-open range, seeded by nothing the program controls. The engine layer
// may install its own; tests install a fixed one.
class SharedRandom {
public:
    using Source = std::function<std::int32_t(std::int32_t minInclusive, std::int32_t maxExclusive)>;

    SharedRandom() = delete;

    // minInclusive <= result < maxExclusive (minInclusive when the range is empty).
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Returns the previous source; an empty one restores the default.
    static Source SetSource(Source source);
};

} // namespace Corvane::Extensions
