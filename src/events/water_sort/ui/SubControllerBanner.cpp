/*
 * Offers the menu's banner strip the water sort events that may be shown, in two ways. The strip
 * can pull the whole list, or it hears a show request when an event launches. Both ways pass the
 * same visibility test and use the same template lookup; hide requests skip both.
 */
#include "events/water_sort/ui/SubControllerBanner.h"

#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// The record is tested first, and both callers rely on that: they read MetaData()->StartDate
// afterwards without a test of their own.
bool MayShowBanner(IWaterSortEvent& event) {
    const WaterSortEventMetaDataModel* meta = event.MetaData();
    return meta && event.IsCanShowFullUi() && !event.IsTerminated() &&
           !meta->HasFlag(WaterSortEventFlags::BannerDisappearShown);
}

} // namespace

SubControllerBanner::SubControllerBanner(WaterSortController& controller, PrototypeOf prototypeOf)
    : _controller(controller), _prototypeOf(std::move(prototypeOf)) {
    // Of the three launch arguments only the middle one, the event id, is used.
    _launched = _controller.EventsProcessor().EventLaunched().Subscribe(
        [this](std::uint32_t, std::uint32_t eventId, std::uint32_t) { RequestShowBanner(eventId); });
}

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> visible;
    for (const auto& event : _controller.Processor().Events()) {
        if (!event || !MayShowBanner(*event)) {
            continue;
        }
        // The strip builds each device's banner from the phone template's variants.
        const auto view = GetBannerTemplate(event.get(), _controller.Bundles(), false);
        // An event without a template is left out of the list rather than listed with an empty
        // view.
        if (view) {
            visible.push_back(std::make_shared<const Core::BannerRequestMeta>(
                Core::BannerRequestMeta{WaterSortConstants::EventTypeId, event->EventId(), view->Path,
                                        event->MetaData()->StartDate}));
        }
    }
    return visible;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId) {
    const auto event = _controller.EventsProcessor().GetEvent(eventId);
    if (!event || !MayShowBanner(*event)) {
        return;
    }
    const auto view = GetBannerTemplate(event.get(), _controller.Bundles(), false);
    // The lookup function itself may be empty. Without a view, a lookup or a prototype, no request
    // is sent and the caller is not told.
    Core::EventBannerBase* prototype = view && _prototypeOf ? _prototypeOf(view->Path) : nullptr;
    if (prototype) {
        _bannerRequestShow.Invoke(WaterSortConstants::EventTypeId, eventId, event->MetaData()->StartDate,
                                  prototype);
    }
}

// Needs no event lookup, so a banner can still be hidden when its event is no longer found or may
// no longer be shown.
void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _bannerRequestHide.Invoke(WaterSortConstants::EventTypeId, eventId);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
