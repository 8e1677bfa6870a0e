#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "events/framework/api/IClientEventsBannersController.h"
#include "events/framework/controller/SubControllerBannersAdapter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventBannerBase;
class EventsController;
struct BannerRequestMeta;

// The events' side of the main menu's banner area: it turns the modules'
// show and hide requests into banners, one per event, each made from its
// template in a holder slot that the game makes, and shows, hides and
// subscribes them with the area. Requests are heard only while the area is
// shown; a later show drops the banners no longer visible and shows the
// visible ones by start date, earliest first. Main thread.
class ClientEventsBannersController final : public IClientEventsBannersController {
public:
    // `events` is the running framework; it outlives the area.
    explicit ClientEventsBannersController(EventsController& events) : _events(&events) {}
    ~ClientEventsBannersController() override;
    ClientEventsBannersController(const ClientEventsBannersController&) = delete;
    ClientEventsBannersController& operator=(const ClientEventsBannersController&) = delete;

    // Keeps the provider; from then on the framework's requests are heard.
    void Initialize(HolderProvider provider) override;
    Base::Event<std::int32_t, std::int32_t, std::uint32_t, IEventBannerHolder&>& OnBannerShown() override {
        return _onBannerShown;
    }
    void OnShow(bool unloadAssets) override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // What the area holds nothing of any longer is let go; there is no asset
    // cache here, so this only clears the pending mark.
    void DoUnloadResources() { _isNeedUnloadResources = false; }

    // What a show does past its checks: drops the banners not in `visible`
    // at once and shows the listed ones, earliest start first.
    void ShowVisible(SubControllerBannersAdapter::BannerList visible);

    bool IsShown() const { return _isShown; }
    bool IsSubscribed() const { return _isSubscribed; }
    // The live banner of an event; null when none.
    EventBannerBase* Banner(std::uint32_t eventType, std::uint32_t eventId) const;
    std::size_t BannerCount() const { return _banners.size(); }

private:
    using BannerKey = std::pair<std::uint32_t, std::uint32_t>;
    // A banner's template: the module's prototype object or a registered name.
    struct BannerTemplate {
        const EventBannerBase* Prototype = nullptr;
        const std::string* Name = nullptr;
    };

    void CreateAndShow(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                       const BannerTemplate& view);
    EventBannerBase* Create(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                            const BannerTemplate& view);
    void HideBanner(std::uint32_t eventType, std::uint32_t eventId);
    void StopListening();

    std::map<BannerKey, Engine::Handle<EventBannerBase>> _banners;
    HolderProvider _bannerHolderProvider;
    EventsController* _events;
    // The framework once initialised: requests before Initialize are not heard.
    EventsController* _eventsController = nullptr;
    bool _isShown = false;
    bool _isSubscribed = false;
    bool _isNeedUnloadResources = false;
    std::shared_ptr<char> _life = std::make_shared<char>();
    Base::Subscription _showRequests;
    Base::Subscription _hideRequests;
    Base::Event<std::int32_t, std::int32_t, std::uint32_t, IEventBannerHolder&> _onBannerShown;
};

} // namespace Corvane::Tallyrun::Events::Core
