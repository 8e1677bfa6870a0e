#pragma once

namespace Corvane::BannerScrolling {

// How the strip is sized on one kind of screen.
struct BannerScrollSettings {
    // Least left and right padding of the strip.
    int PaddingHorizontal = 16;
    float Spacing = 12;
    bool DynamicReferencedBannersCount = false;
    // Banners on screen when the count is not dynamic.
    int ReferencedBannersCount = 2;
    // Upper limit when it is.
    int MaxReferencedBannersCount = 4;
    float BannerPreferredWidthHorizontal = 160;
    float BannerHeight = 96;
};

} // namespace Corvane::BannerScrolling
