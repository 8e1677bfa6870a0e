#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "ui/windows/widgets/banners/BannerData.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The events' banners for a host that shows banners through the window
// kit's carousel: the framework's show requests as kit creation data, its
// hide requests by banner id, and the visible banners of both kinds as kit
// records. The game's menu uses the events' own banner area instead.
class ClientEventsBannersProvider final : public VaneUI::Banners::IBannersProvider {
public:
    // `events` is the running framework; it outlives the provider.
    explicit ClientEventsBannersProvider(EventsController& events);

    Base::Event<const VaneUI::Banners::BannerCreationData&>& OnBannerShowRequest() { return _onShow; }
    Base::Event<const VaneUI::Banners::VaneBannerId&>& OnBannerHideRequest() { return _onHide; }
    std::vector<std::shared_ptr<const VaneUI::Banners::BannerCreationData>> GetVisibleBanners() const;

private:
    EventsController* _eventsController;
    Base::Event<const VaneUI::Banners::BannerCreationData&> _onShow;
    Base::Event<const VaneUI::Banners::VaneBannerId&> _onHide;
    Base::Subscription _showRequests;
    Base::Subscription _hideRequests;
};

} // namespace Corvane::Tallyrun::Events::Core
