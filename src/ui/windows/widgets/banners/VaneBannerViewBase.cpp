/*
 * Guards a banner view's state with one flag for each pair of calls, so Hide before Show or
 * Unsubscribe before Subscribe does nothing. The flags don't depend on each other: Show and
 * Subscribe run their hooks even before Initialize, so the order is the caller's to keep.
 */
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

namespace Corvane::VaneUI::Banners {

void VaneBannerViewBase::SetIsFocus(bool value) {
    if (_isFocus != value) {
        // The flag changes before the hook, so the hook sees the new state and a nested call with
        // the same value ends here.
        _isFocus = value;
        OnFocusChanged(value);
    }
}

void VaneBannerViewBase::SetIsScreenActive(bool value) {
    if (_isScreenActive != value) {
        _isScreenActive = value;
        OnScreenStateChange(value);
    }
}

void VaneBannerViewBase::Initialize(std::shared_ptr<BannerData> bannerData,
                                    BannerAnimationAction onBannerDownAnim,
                                    BannerAnimationAction onBannerUpAnim) {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _bannerData = std::move(bannerData);
    // The hook runs before the animations are stored, so it can't use the ones passed in.
    OnInitialize(_bannerData);
    OnBannerDownAnimationAction = std::move(onBannerDownAnim);
    OnBannerUpAnimationAction = std::move(onBannerUpAnim);
}

void VaneBannerViewBase::Show() {
    if (!_isShown) {
        _isShown = true;
        OnShow();
    }
}

void VaneBannerViewBase::Hide() {
    if (_isShown) {
        _isShown = false;
        OnHide();
    }
}

void VaneBannerViewBase::Subscribe() {
    if (!_isSubscribed) {
        _isSubscribed = true;
        OnSubscribe();
    }
}

void VaneBannerViewBase::Unsubscribe() {
    if (_isSubscribed) {
        _isSubscribed = false;
        OnUnsubscribe();
    }
}

void VaneBannerViewBase::OnDestroy() {
    _onBeforeDestroy.Invoke(*this);
}

} // namespace Corvane::VaneUI::Banners
