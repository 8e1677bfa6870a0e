#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestEventsProcessor;

// The module's side of the main menu's banner area: its events' show and
// hide requests and the banners that may be visible now. Before Bind no
// banner is visible. Main thread; the processor outlives it.
class SubControllerBanner final : public Core::IEventTypeProviderBanner {
public:
    void Bind(CrocoQuestEventsProcessor& processor) { _processor = &processor; }

    BannerShowEvent& BannerRequestShow() override { return _bannerRequestShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerRequestHide; }
    // One per event, in processor order, that can show its banner and has
    // not played its banner's disappearing.
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    // `view` names the banner's template; an unregistered one gives the
    // area no view.
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate, const std::string& view);
    void RequestHideBanner(std::uint32_t eventId);

private:
    CrocoQuestEventsProcessor* _processor = nullptr;
    BannerShowEvent _bannerRequestShow;
    BannerHideEvent _bannerRequestHide;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
