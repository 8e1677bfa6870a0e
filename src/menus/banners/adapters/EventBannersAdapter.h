#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "menus/banners/BannersDataTimeBased.h"
#include "menus/banners/kit/IBannerAdapter.h"

#include <vector>

namespace Corvane::Tallyrun::Events {
class IClientEventsBannersController;
class IEventBannerHolder;
} // namespace Corvane::Tallyrun::Events

namespace Corvane::Tallyrun::UI::Banners::Events {

class EventBannerHolder;

// The events' banners: one holder slot per running event, made when the
// events framework first shows the event and gone when it hides it. Holders
// of one start date get increasing priorities in creation order; the shift
// is never reset.
class EventBannersAdapter : public Engine::Behaviour, public BannerScrolling::IBannerAdapter {
public:
    static void DescribeCopy(Engine::CopyDescription<EventBannersAdapter>& d) { d.Base<Engine::Behaviour>(); }

    // `area` must outlive the adapter; new holders go under `container`.
    void Initialize(const BannersDataTimeBased& data, Tallyrun::Events::IClientEventsBannersController& area,
                    Engine::RectTransform* container);

    // The framework's holder provider.
    Tallyrun::Events::IEventBannerHolder* BannerHolderProvider(std::int32_t eventType, std::int32_t eventId,
                                                               std::uint32_t startDate);
    // The live holders in creation order.
    const std::vector<EventBannerHolder*>& CreatedBanners() const { return _createdBanners; }

    Base::Event<BannerScrolling::IBannerContainer&>& BannerShown() override { return _bannerShown; }
    Base::Event<BannerScrolling::IBannerContainer&>& BannerHidden() override { return _bannerHidden; }
    void InitHide() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    BannerScrolling::IBannerContainer* GetTargetBanner() override;

protected:
    void OnDestroy() override;

private:
    void OnHolderDestroyed(EventBannerHolder& holder);

    Tallyrun::Events::IClientEventsBannersController* _area = nullptr;
    Engine::RectTransform* _container = nullptr;
    BannersDataTimeBased _bannerData;
    std::uint32_t _bannerIndexShift = 0;
    std::vector<EventBannerHolder*> _createdBanners;
    std::vector<Base::Subscription> _holderSubscriptions;
    Base::Subscription _areaShown;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerShown;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerHidden;
};

} // namespace Corvane::Tallyrun::UI::Banners::Events
