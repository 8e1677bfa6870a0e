/*
 * Forwards the kit's show, hide and subscribe calls to the wrapped module banner, and keeps the
 * data and animation actions the kit hands over. If the wrapped banner is gone, the calls only
 * update the adapter's own state.
 */
#include "events/framework/ui/banners/EventBannerAdapter.h"

#include "events/framework/ui/banners/EventBannerBase.h"

namespace Corvane::Tallyrun::Events::Core {

void EventBannerAdapter::DescribeCopy(Engine::CopyDescription<EventBannerAdapter>& d) {
    d.Base<Engine::Behaviour>().Reference(&EventBannerAdapter::BannerView);
}

bool EventBannerAdapter::IsFirstShow() const {
    // True until Initialize has supplied data; after that it follows WasShownBefore, so a banner
    // marked as already shown gives false.
    return !(_bannerData && _bannerData->WasShownBefore);
}

void EventBannerAdapter::Initialize(std::shared_ptr<VaneUI::Banners::BannerData> bannerData,
                                    VaneUI::Banners::BannerAnimationAction onBannerDownAnim,
                                    VaneUI::Banners::BannerAnimationAction onBannerUpAnim) {
    _bannerData = std::move(bannerData);
    _onBannerDownAnim = std::move(onBannerDownAnim);
    _onBannerUpAnim = std::move(onBannerUpAnim);
}

void EventBannerAdapter::Show() {
    // Set even when there is no banner to forward to, and without waiting for the banner's show to
    // end.
    _isShown = true;
    if (EventBannerBase* banner = BannerView.Get()) {
        banner->Show(nullptr);
    }
}

void EventBannerAdapter::Hide() {
    _isShown = false;
    if (EventBannerBase* banner = BannerView.Get()) {
        banner->Hide(nullptr);
    }
}

void EventBannerAdapter::Subscribe() {
    if (EventBannerBase* banner = BannerView.Get()) {
        banner->Subscribe();
    }
}

void EventBannerAdapter::Unsubscribe() {
    if (EventBannerBase* banner = BannerView.Get()) {
        banner->Unsubscribe();
    }
}

void EventBannerAdapter::OnDestroy() {
    // Raised before the base's teardown, so listeners get the adapter while it is still whole.
    _onBeforeDestroy(*this);
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Core
