/*
 * Picks the banner template of a book event and passes show and hide requests on to whoever
 * listens to the two request events. GetBanner is the single gate: both a show request and the
 * visible list go through it, so neither names a template that is not registered. The list of
 * shown ids changes only in OnShowBanner and OnHideBanner, not when a request is sent.
 */
#include "events/book_story/ui/SubControllerBanner.h"

#include "engine/TemplateRegistry.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {

std::optional<std::string> SubControllerBanner::GetBanner(BookStoryEvent& event) const {
    if (!event.CanShowBanner()) {
        return std::nullopt;
    }
    const auto data = event.Packages().GetBannerData();
    if (!data) {
        return std::nullopt;
    }
    // A tablet whose package names no tablet template falls back to the phone one.
    const bool tablet = _isTablet && _isTablet() && !data->BannerTabletPath.empty();
    std::string view = tablet ? data->BannerTabletPath : data->BannerPhonePath;
    if (!Engine::TemplateRegistry::Find(view)) {
        return std::nullopt;
    }
    return view;
}

void SubControllerBanner::RequestShowBanner(BookStoryEvent& event) {
    // The mark comes from OnShowBanner, so a request that led to no banner can be made again.
    if (IsShown(event.EventId())) {
        return;
    }
    const auto view = GetBanner(event);
    if (!view) {
        return;
    }
    _bannerRequestShow.Invoke(Constants::EventTypeId, event.EventId(), event.Progress().StartTime(),
                              Core::EventKitBannerTemplates::BannerPrototype(*view));
}

// Sent without looking at the shown ids; the id stays listed until OnHideBanner.
void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _bannerRequestHide.Invoke(Constants::EventTypeId, eventId);
}

// Adding an id once at most keeps the list free of duplicates when a show is reported twice.
void SubControllerBanner::OnShowBanner(BookStoryEvent& event) {
    if (!IsShown(event.EventId())) {
        _shownBannersIds.push_back(event.EventId());
    }
}

void SubControllerBanner::OnHideBanner(BookStoryEvent& event) {
    std::erase(_shownBannersIds, event.EventId());
}

bool SubControllerBanner::IsShown(std::uint32_t eventId) const {
    return std::ranges::find(_shownBannersIds, eventId) != _shownBannersIds.end();
}

// Goes by what each event may show now and does not look at the shown ids, so a banner already on
// screen is listed too. Empty before Bind.
std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> visible;
    if (!_controller) {
        return visible;
    }
    for (BookStoryEvent* event : _controller->Processor().EventList()) {
        if (auto view = GetBanner(*event)) {
            visible.push_back(std::make_shared<const Core::BannerRequestMeta>(Core::BannerRequestMeta{
                Constants::EventTypeId, event->EventId(), std::move(*view), event->Progress().StartTime()}));
        }
    }
    return visible;
}

} // namespace Corvane::Tallyrun::Events::BookStory
