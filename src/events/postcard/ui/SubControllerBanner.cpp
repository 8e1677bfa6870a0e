/*
 * Lists the banners that may be visible and passes show and hide requests on as events carrying
 * the module's type id. The list is built anew from the event source at each call, so it follows
 * the events' current state.
 */
#include "events/postcard/ui/SubControllerBanner.h"

#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/postcard/module/PostcardConstants.h"

namespace Corvane::Tallyrun::Events::Postcard {

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> banners;
    if (!_events) {
        return banners;
    }
    for (const IPostcardEventParts* ev : _events()) {
        // The flag drops an event even while it may still show its banner.
        if (ev == nullptr || !ev->IsCanShowBanner() ||
            ev->Meta().HasFlag(PostcardEventFlags::BannerDisappearShown)) {
            continue;
        }
        banners.push_back(std::make_shared<const Core::BannerRequestMeta>(Core::BannerRequestMeta{
            Constants::EventTypeId, ev->EventId(), ev->BannerViewPath(), ev->Meta().StartDate}));
    }
    return banners;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::string& bannerView) {
    // The show event fires even when no prototype is found, so its listeners must be ready for
    // null.
    Core::EventBannerBase* prototype = _prototypeOf ? _prototypeOf(bannerView) : nullptr;
    _show.Invoke(Constants::EventTypeId, eventId, startDate, prototype);
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _hide.Invoke(Constants::EventTypeId, eventId);
}

} // namespace Corvane::Tallyrun::Events::Postcard
