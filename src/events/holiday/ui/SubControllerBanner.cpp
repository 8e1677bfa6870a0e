/*
 * Decides which banner template an event may show and passes show and hide requests to the
 * framework's banner provider. Requests and state are separate: RequestShowBanner and
 * RequestHideBanner only invoke the provider, while OnShowBanner and OnHideBanner maintain the
 * list of shown ids that IsShown searches. GetBanner is the shared gate for single requests and
 * for the full list.
 */
#include "events/holiday/ui/SubControllerBanner.h"

#include "events/framework/ui/banners/EventKitBannerTemplates.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/ui/HolidayTemplates.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

std::optional<std::string> SubControllerBanner::GetBanner(PreparationEvent& event) const {
    if (!event.CanShowBanner()) {
        return std::nullopt;
    }
    // An empty std::function throws when called, so it is tested first; without one the phone
    // banner is chosen.
    return event.Packages().GetBanner(_isTablet && _isTablet());
}

void SubControllerBanner::RequestShowBanner(PreparationEvent& event) {
    // The id enters the list in OnShowBanner, not here, so a request alone does not count as
    // shown.
    if (IsShown(event.EventId())) {
        return;
    }
    const auto view = GetBanner(event);
    if (!view) {
        return;
    }
    _controller->ProviderBanner().BannerRequestShow().Invoke(
        PreparationEvent::EventTypeId, event.EventId(), event.Data().StartTime(),
        Core::EventKitBannerTemplates::BannerPrototype(*view));
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _controller->ProviderBanner().BannerRequestHide().Invoke(PreparationEvent::EventTypeId, eventId);
}

void SubControllerBanner::OnShowBanner(PreparationEvent& event) {
    // Keeps ids unique when the same event is reported shown twice.
    if (!IsShown(event.EventId())) {
        _shownBannersIds.push_back(event.EventId());
    }
}

void SubControllerBanner::OnHideBanner(PreparationEvent& event) {
    // Does nothing for an id that is not listed.
    std::erase(_shownBannersIds, event.EventId());
}

bool SubControllerBanner::IsShown(std::uint32_t eventId) const {
    return std::ranges::find(_shownBannersIds, eventId) != _shownBannersIds.end();
}

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() const {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> visible;
    SubControllerProcessor* processor = _controller->Processor();
    if (!processor) {
        return visible;
    }
    for (const auto& event : processor->Events()) {
        // Filters by GetBanner alone; the shown ids play no part here.
        if (auto view = GetBanner(*event)) {
            visible.push_back(std::make_shared<const Core::BannerRequestMeta>(
                Core::BannerRequestMeta{PreparationEvent::EventTypeId, event->EventId(), std::move(*view),
                                        event->Data().StartTime()}));
        }
    }
    return visible;
}

} // namespace Corvane::Tallyrun::Events::Preparation
