/*
 * Lists the events whose banner may stand in the main menu and passes on requests to show or hide
 * one. The list is worked out afresh from the processor's events on each call, while the requests
 * go out through two event objects. Both carry the event type's id beside the event's own.
 */
#include "events/croco_quest/ui/SubControllerBanner.h"

#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestEventsProcessor.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/framework/ui/banners/EventKitBannerTemplates.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> visible;
    if (!_processor) {
        return visible;
    }
    constexpr auto disappeared = static_cast<std::uint64_t>(CrocoQuestEventFlags::BannerDisappearShown);
    for (const auto& event : _processor->Events()) {
        // The null test has to come first, as the other two read the event. The flag is tested as
        // one bit, so other flags do not hide the banner.
        if (!event || !event->IsCanShowBanner() || (event->MetaData().Flags & disappeared) != 0) {
            continue;
        }
        // An event without a banner name is still listed, with an empty name.
        visible.push_back(std::make_shared<const Core::BannerRequestMeta>(
            Core::BannerRequestMeta{Constants::Module::EventTypeId, event->EventId(),
                                    event->Banner().value_or(std::string()), event->MetaData().StartDate}));
    }
    return visible;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::string& view) {
    _bannerRequestShow.Invoke(Constants::Module::EventTypeId, eventId, startDate,
                              Core::EventKitBannerTemplates::BannerPrototype(view));
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _bannerRequestHide.Invoke(Constants::Module::EventTypeId, eventId);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
