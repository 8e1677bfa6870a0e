#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/controller/IBannerMetaConversions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The framework's door to the events' banners on the main screen: it joins
// the show and hide requests and the visible banners of every type, in the
// types' order, and leaves out the types that are temporarily disabled (their
// requests are dropped silently). Banners come in two kinds, the modules'
// own and the window kit's; with the events UI's conversions each kind's
// requests and lists also carry the other kind's banners (without them each
// kind carries its own). The records are the events UI's: they are only
// handed on here.
class SubControllerBannersAdapter {
public:
    using BannerList = std::vector<std::shared_ptr<const BannerRequestMeta>>;
    using NewBannerList = std::vector<std::shared_ptr<const BannerCreationData>>;

    explicit SubControllerBannersAdapter(EventsController& controller) : _controller(&controller) {}

    // Once, after the events processor: listens to every type's requests.
    void Initialize();
    // The events UI's conversions between the two kinds.
    void SetConversions(std::shared_ptr<const IBannerMetaConversions> conversions) {
        _conversions = std::move(conversions);
    }

    // None while the framework holds no types.
    std::optional<BannerList> GetVisibleBanners() const;
    // The same for the types' banners of the newer kind.
    std::optional<NewBannerList> GetVisibleBannersNew() const;

    IEventTypeProviderBanner::BannerShowEvent& BannerRequestShow() { return _bannerRequestShow; }
    IEventTypeProviderUiBanner::NewBannerShowEvent& NewBannerRequestShow() { return _newBannerRequestShow; }
    IEventTypeProviderBanner::BannerHideEvent& BannerRequestHide() { return _bannerRequestHide; }

private:
    bool IsTemporarilyDisabled(std::uint32_t eventType) const;
    void OnBannerRequestShow(std::uint32_t type, std::uint32_t id, std::uint32_t startDate,
                             EventBannerBase* view);
    void OnNewBannerRequestShow(std::uint32_t type, const std::shared_ptr<const BannerCreationData>& data);

    EventsController* _controller;
    std::shared_ptr<const IBannerMetaConversions> _conversions;
    std::vector<Base::Subscription> _subscriptions;
    IEventTypeProviderBanner::BannerShowEvent _bannerRequestShow;
    IEventTypeProviderUiBanner::NewBannerShowEvent _newBannerRequestShow;
    IEventTypeProviderBanner::BannerHideEvent _bannerRequestHide;
};

} // namespace Corvane::Tallyrun::Events::Core
