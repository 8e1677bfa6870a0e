#pragma once

namespace Corvane::BannerScrolling {

class IBannerCountProvider {
public:
    virtual ~IBannerCountProvider() = default;
    // The number of banners meant to fit on screen.
    virtual int GetTargetScreenBannerCount() = 0;
};

} // namespace Corvane::BannerScrolling
