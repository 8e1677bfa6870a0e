#pragma once

namespace Corvane::Tallyrun::Events::WaterSort {

// The two advert switch defaults of the module's settings.
struct WaterSortAdvertSettings {
    bool BannerEnableDefaultValue = true;
    bool InterstitialEnableDefaultValue = true;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
