#pragma once

#include "events/water_sort/ui/IWaterSortBannerEvent.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;
class WaterSortEvent;

// A running event of the controller as its menu banner sees it. Holds the
// event while the banner uses it; the controller outlives both.
class WaterSortBannerEventSource final : public IWaterSortBannerEvent {
public:
    // Null when the controller holds no event of this id.
    static std::shared_ptr<IWaterSortBannerEvent> Find(WaterSortController& controller,
                                                       std::uint32_t eventId);

    WaterSortBannerEventSource(WaterSortController& controller, std::shared_ptr<WaterSortEvent> ev)
        : _controller(controller), _event(std::move(ev)) {}

    bool IsActive() const override;
    bool IsFinished() const override;
    bool IsTerminated() const override;
    std::uint32_t FinishDate() const override;
    std::string FormattedMoves() const override;
    bool WasBannerShown() const override;
    std::optional<WaterSortBannerSprites> BannerData() override;
    Base::Event<>& StateChanged() override;
    Base::Event<>* MovesChanged() override;
    std::optional<Engine::Color> ThemeColor(std::string_view key, bool fromBannerThemes) const override;
    Core::EventsTimerBehaviour* Timers() override;
    Core::SubControllerLocalization* Texts() override;
    void BannerConfigured(const std::string& bannerType) override;
    void BannerFocusChanged(bool isFocus) override;
    void BannerShown(const std::string& bannerType) override;
    void BannerHidden() override;
    void BannerClicked(const std::string& bannerType) override;

private:
    WaterSortController& _controller;
    std::shared_ptr<WaterSortEvent> _event;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
