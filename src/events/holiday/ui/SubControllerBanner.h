#pragma once

#include "events/framework/ui/banners/BannerRequestMeta.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class PreparationEvent;

// Which holiday banners the framework's banner area should show: one
// request per event while its banner is on screen, and the visible list
// when the area is built. Banners are the templates their Banner package
// names. Main thread.
class SubControllerBanner {
public:
    // `controller` outlives this; `isTablet` picks the tablet banner.
    SubControllerBanner(EventPreparationController& controller, std::function<bool()> isTablet)
        : _controller(&controller), _isTablet(std::move(isTablet)) {}

    // The banner's template name; none when the event may not show one or
    // its package lacks the view or its sets.
    std::optional<std::string> GetBanner(PreparationEvent& event) const;
    void RequestShowBanner(PreparationEvent& event);
    void RequestHideBanner(std::uint32_t eventId);
    void OnShowBanner(PreparationEvent& event);
    void OnHideBanner(PreparationEvent& event);
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() const;
    bool IsShown(std::uint32_t eventId) const;

private:
    EventPreparationController* _controller;
    std::function<bool()> _isTablet;
    std::vector<std::uint32_t> _shownBannersIds;
};

} // namespace Corvane::Tallyrun::Events::Preparation
