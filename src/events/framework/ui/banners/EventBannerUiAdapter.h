#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/banners/EventBannerBase.h"

#include <cstdint>

namespace Corvane::VaneUI::Banners {
class VaneBannerViewBase;
}

namespace Corvane::Tallyrun::Events::Core {

// A window kit's banner view as the events' banner area drives it: it sits
// on the view's object, initialises the view with its banner id when the
// area configures it, and passes show, hide, focus and subscription on.
class EventBannerUiAdapter final : public EventBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<EventBannerUiAdapter>& d);

    // The event type, and the framework's banner system id.
    std::uint32_t SubSystemId = 0;
    std::uint32_t SystemId = 0;

    // The kit view on this object; null before Configure or when there is none.
    VaneUI::Banners::VaneBannerViewBase* BannerView() const { return _bannerView; }

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    VaneUI::Banners::VaneBannerViewBase* _bannerView = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
