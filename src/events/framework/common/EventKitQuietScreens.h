#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The banner and screen answers of a module until its screens come: no
// banner listed, no title, no popup, no screen. `Banners` is the banner
// interface the module's events talk to; a module whose events ask for
// banners answers those requests in a subclass through the two events.
template <std::derived_from<IEventTypeProviderBanner> Banners = IEventTypeProviderBanner>
class EventKitQuietScreens : public Banners, public IEventTypeProviderUi {
public:
    using BannerShowEvent = IEventTypeProviderBanner::BannerShowEvent;
    using BannerHideEvent = IEventTypeProviderBanner::BannerHideEvent;
    using IEventTypeProviderUi::OpenEventScreen;

    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const BannerRequestMeta>> GetVisibleBanners() override { return {}; }

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

protected:
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
};

} // namespace Corvane::Tallyrun::Events::Core
