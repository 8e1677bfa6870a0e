#pragma once

#include "events/framework/ui/banners/EventKitBannerEventSource.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;
class WaterSortEvent;

// A running event of the controller as its menu banner sees it. Holds the
// event while the banner uses it; the controller outlives both.
class WaterSortBannerEventSource final
    : public Core::EventKitBannerEventSource<IWaterSortBannerEvent, WaterSortController, WaterSortEvent> {
public:
    using EventKitBannerEventSource::EventKitBannerEventSource;

    // Null when the controller holds no event of this id.
    static std::shared_ptr<IWaterSortBannerEvent> Find(WaterSortController& controller,
                                                       std::uint32_t eventId);

    bool IsTerminated() const override;
    std::string FormattedMoves() const override;
    bool WasBannerShown() const override;
    std::optional<WaterSortBannerSprites> BannerData() override;
    Base::Event<>* MovesChanged() override;
    std::optional<Engine::Color> ThemeColor(std::string_view key, bool fromBannerThemes) const override;
    void BannerClicked(const std::string& bannerType) override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
