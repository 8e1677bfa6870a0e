#pragma once

#include "platform/api/IBannerAdverts.h"

namespace Corvane::Platform {

// No advert module: the banner never shows.
class NoBannerAdverts final : public IBannerAdverts {
public:
    bool IsBannerShown() const override { return false; }
    void ShowBanner(VaneBannerPosition, const std::string&) override {}
    void HideBanner() override {}
};

} // namespace Corvane::Platform
