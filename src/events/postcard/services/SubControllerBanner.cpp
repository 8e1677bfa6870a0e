/*
 * Turns the processor's events into banner requests in two ways: a full list on demand from
 * GetVisibleBanners, and single show or hide events raised for whoever subscribed. The request
 * methods do not test the list's conditions, so the caller decides when they apply.
 */
#include "events/postcard/services/SubControllerBanner.h"

#include "events/postcard/PostcardConstants.h"

namespace Corvane::Tallyrun::Events::Postcard {

std::vector<PostcardBannerRequest> SubControllerBanner::GetVisibleBanners() const {
    std::vector<PostcardBannerRequest> banners;
    // An empty std::function would throw when called, so no source means no banners.
    if (!_events) {
        return banners;
    }
    for (const IPostcardEventParts* ev : _events()) {
        if (ev == nullptr || !ev->IsCanShowBanner() || ev->Meta().HasFlag(PostcardEventFlags::BannerDisappearShown)) {
            continue;
        }
        banners.push_back({Constants::EventTypeId, ev->EventId(), ev->BannerViewPath(), ev->Meta().StartDate});
    }
    return banners;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::string& bannerView) {
    _show.Invoke(Constants::EventTypeId, eventId, startDate, bannerView);
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _hide.Invoke(Constants::EventTypeId, eventId);
}

} // namespace Corvane::Tallyrun::Events::Postcard
