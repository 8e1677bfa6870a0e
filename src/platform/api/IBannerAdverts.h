#pragma once

#include "base/EnumNames.h"

#include <cstdint>
#include <string>

namespace Corvane::Platform {

// Where the advert banner is drawn over the app. The native side takes the
// member's name in upper case.
enum class VaneBannerPosition : std::int32_t { bottom = 0, top = 1 };

constexpr auto EnumNames(VaneBannerPosition) {
    return std::to_array<Base::EnumName<VaneBannerPosition>>(
        {{VaneBannerPosition::bottom, "bottom"}, {VaneBannerPosition::top, "top"}});
}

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
