#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Platform {

// Where the advert banner is drawn over the app.
enum class VaneBannerPosition : std::int32_t { top = 0, bottom = 1 };

// The advert banner that the adverts module draws over the app.
class IBannerAdverts {
public:
    virtual ~IBannerAdverts() = default;

    virtual bool IsBannerShown() const = 0;
    // `placement` names the screen for the adverts' analytics.
    virtual void ShowBanner(VaneBannerPosition position, const std::string& placement) = 0;
    virtual void HideBanner() = 0;
};

} // namespace Corvane::Platform
