#pragma once

#include <cstdint>

namespace Corvane::BannerScrolling {

// What places a banner in the strip and in the show history.
struct BannerData {
    // Sorts the strip, ascending from left to right.
    std::uint32_t OrderPriority = 0;
    // Remembered together with the last banner.
    std::uint32_t FocusPriority = 0;
    // The banner's identity in the show history; 0 is an anonymous banner,
    // which counts as already shown.
    std::int32_t Hash = 0;

    virtual ~BannerData() = default;
};

} // namespace Corvane::BannerScrolling
