#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {

class BookStoryEvent;
class EventsBookStoryController;

// Which book banners the framework's banner area shows: one show request
// per event while its banner is on screen, and the visible list when the
// area is built. A banner is the registered template its Banner package
// names. Main thread.
class SubControllerBanner final : public Core::IEventTypeProviderBanner {
public:
    // `isTablet` empty: a phone.
    explicit SubControllerBanner(std::function<bool()> isTablet = {}) : _isTablet(std::move(isTablet)) {}
    // Before any request; `controller` outlives this.
    void Bind(EventsBookStoryController& controller) { _controller = &controller; }

    BannerShowEvent& BannerRequestShow() override { return _bannerRequestShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerRequestHide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    // The banner's template name; none when the event may not show one, its
    // package lacks the data or its sets, or no such template is registered.
    std::optional<std::string> GetBanner(BookStoryEvent& event) const;
    void RequestShowBanner(BookStoryEvent& event);
    void RequestHideBanner(std::uint32_t eventId);
    void OnShowBanner(BookStoryEvent& event);
    void OnHideBanner(BookStoryEvent& event);
    bool IsShown(std::uint32_t eventId) const;

private:
    EventsBookStoryController* _controller = nullptr;
    std::function<bool()> _isTablet;
    std::vector<std::uint32_t> _shownBannersIds;
    BannerShowEvent _bannerRequestShow;
    BannerHideEvent _bannerRequestHide;
};

} // namespace Corvane::Tallyrun::Events::BookStory
