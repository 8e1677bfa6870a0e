#pragma once

namespace Corvane::Platform {

// The screen area kept for the banner, as fractions of the screen: x from
// the left edge, y the distance of the top edge from the top of the screen.
struct BannerRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const BannerRect&) const = default;
};

} // namespace Corvane::Platform
