/*
 * Connects a banner's background and button to the hooks that the base class runs on a state
 * change. Presses and releases arrive through subscriptions kept in the view and go on to the
 * animation actions given at initialization, with _isAnimated pairing a release with its press.
 * The timed variant builds its countdown on initialization, starts it on show and stops it on
 * hide.
 */
#include "ui/windows/widgets/banners/VaneBannerView.h"

#include "ui/windows/widgets/banners/BannerBackgrounds.h"
#include "ui/windows/widgets/banners/VaneBannerButton.h"
#include "ui/windows/widgets/banners/VaneBannerTimer.h"

namespace Corvane::VaneUI::Banners {

void VaneBannerView::DescribeCopy(Engine::CopyDescription<VaneBannerView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneBannerView::BannerBackground)
        .Reference(&VaneBannerView::BannerButton);
}

bool VaneBannerView::IsFirstShow() const {
    // A view without data counts as a first show.
    return !Data() || !Data()->WasShownBefore;
}

void VaneBannerView::OnInitialize(const std::shared_ptr<BannerData>&) {
    if (auto* background = BannerBackground.Get()) {
        background->Init();
    }
}

void VaneBannerView::OnShow() {
    if (auto* background = BannerBackground.Get()) {
        background->ApplyBackground();
    }
}

void VaneBannerView::OnSubscribe() {
    if (auto* button = BannerButton.Get()) {
        // The handlers capture this, so their subscriptions are members that OnUnsubscribe can
        // replace with empty ones.
        _click = button->onClick().Subscribe([this] { OnButtonClick(); });
        _down = button->OnPointerDownAction().Subscribe([this] { OnPointerDownButtonAction(); });
        _up = button->OnPointerUpAction().Subscribe([this] { OnPointerUpButtonAction(); });
    }
}

void VaneBannerView::OnUnsubscribe() {
    _click = {};
    _down = {};
    _up = {};
}

void VaneBannerView::OnPointerDownButtonAction() {
    _clicked = false;
    // A second press before the release must not start the down animation again.
    if (_isAnimated) {
        return;
    }
    if (OnBannerDownAnimationAction) {
        OnBannerDownAnimationAction([this] { OnAnimationCompleted(); });
    }
    // Set even without a down action, so the release still finds its press. The completion leaves
    // this flag alone; only the release clears it.
    _isAnimated = true;
}

void VaneBannerView::OnPointerUpButtonAction() {
    if (!_isAnimated) {
        return;
    }
    if (OnBannerUpAnimationAction) {
        // The completion is empty, so an action must test it before calling it.
        OnBannerUpAnimationAction({});
    }
    _isAnimated = false;
}

void TimerVaneBannerView::DescribeCopy(Engine::CopyDescription<TimerVaneBannerView>& d) {
    d.Base<VaneBannerView>().Reference(&TimerVaneBannerView::Timer);
}

void TimerVaneBannerView::OnInitialize(const std::shared_ptr<BannerData>& bannerData) {
    VaneBannerView::OnInitialize(bannerData);
    auto* timer = Timer.Get();
    // The cast also gives null for null data, and the timer is then left uninitialized.
    const auto timed = std::dynamic_pointer_cast<VaneBannerTimerData>(bannerData);
    if (timer && timed) {
        // The target is UTC; the countdown subtracts local "now".
        timer->Initialize(
            std::make_shared<TimerData>(timed->TimerTargetDateTime().ToLocalTime(), timed->Localization));
    }
}

void TimerVaneBannerView::OnShow() {
    VaneBannerView::OnShow();
    if (auto* timer = Timer.Get()) {
        timer->StartTimer();
    }
}

void TimerVaneBannerView::OnHide() {
    if (auto* timer = Timer.Get()) {
        timer->StopTimer(false);
    }
}

} // namespace Corvane::VaneUI::Banners
