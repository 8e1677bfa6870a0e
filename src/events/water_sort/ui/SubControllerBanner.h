#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;

// The module's side of the main menu's banner strip: the events whose
// banner may be visible now, and a show request as each event launches.
// Main thread; the controller outlives it.
class SubControllerBanner final : public Core::IEventTypeProviderBanner {
public:
    // The prototype banner of a registered template, which the strip
    // copies; null when there is none.
    using PrototypeOf = std::function<Core::EventBannerBase*(const std::string& view)>;

    SubControllerBanner(WaterSortController& controller, PrototypeOf prototypeOf);

    BannerShowEvent& BannerRequestShow() override { return _bannerRequestShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerRequestHide; }
    // The events, in processor order, that may show their full UI, are not
    // terminated and whose banner has not played its disappearing, each
    // with the view of the banner package it uses now.
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    void RequestShowBanner(std::uint32_t eventId);
    void RequestHideBanner(std::uint32_t eventId);

private:
    WaterSortController& _controller;
    PrototypeOf _prototypeOf;
    BannerShowEvent _bannerRequestShow;
    BannerHideEvent _bannerRequestHide;
    Base::Subscription _launched;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
