/*
 * Answers which banners may be visible by walking the processor's events afresh on every call, and
 * passes show and hide requests on through two events. It stores no banner list, so a change in an
 * event's flags shows at the next call.
 */
#include "events/snakes_and_ladders/ui/SubControllerBanner.h"

#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SubControllerProcessor.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

std::vector<std::shared_ptr<const Core::BannerRequestMeta>> SubControllerBanner::GetVisibleBanners() {
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> visible;
    constexpr auto disappeared = static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::BannerDisappearShown);
    for (const auto& event : _processor.Events()) {
        // The flag is tested as a bit, so other flags set beside it make no difference. Null
        // entries are skipped too.
        if (!event || !event->IsCanShowFullUi() || (event->MetaData().Flags & disappeared) != 0) {
            continue;
        }
        // An event without a view is still listed, with an empty view name.
        visible.push_back(std::make_shared<const Core::BannerRequestMeta>(Core::BannerRequestMeta{
            Constants::Common::EventTypeId, event->EventId(), event->BannerView().value_or(std::string()),
            event->MetaData().StartDate}));
    }
    return visible;
}

void SubControllerBanner::RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                            const std::optional<std::string>& view) {
    // The request goes out even without a view or a resolver, with a null prototype.
    Core::EventBannerBase* prototype = view && _prototypeOf ? _prototypeOf(*view) : nullptr;
    _bannerRequestShow.Invoke(Constants::Common::EventTypeId, eventId, startDate, prototype);
}

void SubControllerBanner::RequestHideBanner(std::uint32_t eventId) {
    _bannerRequestHide.Invoke(Constants::Common::EventTypeId, eventId);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
