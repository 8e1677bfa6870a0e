#pragma once

#include "base/Event.h"
#include "events/postcard/IPostcardEventParts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// One banner the module asks the menu to show (the framework's banner
// request, without its presentation type).
struct PostcardBannerRequest {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string View; // a builder of Engine::TemplateRegistry
    std::uint32_t StartDate = 0; // unix seconds
    bool operator==(const PostcardBannerRequest&) const = default;
};

// The module's banner requests and the banners it has to show. `events`
// lists the processor's events in order, each valid for the call. Main
// thread.
class SubControllerBanner {
public:
    using Events = std::function<std::vector<const IPostcardEventParts*>()>;
    // (event type, event id, start date, view).
    using ShowRequest = Base::Event<std::uint32_t, std::uint32_t, std::uint32_t, const std::string&>;
    // (event type, event id).
    using HideRequest = Base::Event<std::uint32_t, std::uint32_t>;

    explicit SubControllerBanner(Events events) : _events(std::move(events)) {}

    ShowRequest& BannerRequestShow() { return _show; }
    HideRequest& BannerRequestHide() { return _hide; }
    // Every event that may show its banner and has not shown its
    // disappear banner, in the processor's order.
    std::vector<PostcardBannerRequest> GetVisibleBanners() const;
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate, const std::string& bannerView);
    void RequestHideBanner(std::uint32_t eventId);

private:
    Events _events;
    ShowRequest _show;
    HideRequest _hide;
};

} // namespace Corvane::Tallyrun::Events::Postcard
