/*
 * Drives a banner's visibility, subscription and state, leaving the specific work to On... hooks.
 * Initialize supplies the animation that SetBannerState later uses to show or hide the view. Show
 * only marks the banner as shown and calls its hook, while Hide also moves the state to Hidden.
 */
#include "ui/elements/banners/BaseBanner.h"

#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "ui/elements/banners/DefaultBannerAnimation.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void BannerBase::DescribeCopy(CopyDescription<BannerBase>& d) {
    d.Base<Behaviour>().Reference(&BannerBase::_rootBannerObject).Reference(&BannerBase::_canvasGroup);
}

GameObject* BannerBase::GetRoot() const {
    GameObject* root = _rootBannerObject.Get();
    return root ? root : gameObject();
}

void BannerBase::Initialize(std::shared_ptr<IBannerAnimation> bannerAnimation) {
    if (!_rootBannerObject.Get())
        _rootBannerObject = gameObject();
    _animation = bannerAnimation ? std::move(bannerAnimation)
                                 : std::make_shared<DefaultBannerAnimation>(GetRoot(), _canvasGroup.Get());
    // Runs last, so the hook finds the root and the animation already set.
    OnInitialize();
}

void BannerBase::Show() {
    _isShown = true;
    OnShow();
}

void BannerBase::Hide() {
    _isShown = false;
    // Finalizes the animation before the state changes, so the instant hide below comes after it.
    if (_animation)
        _animation->DoFinalize();
    if (HasView()) {
        SetBannerState(BannerState::Hidden, false, nullptr);
    } else {
        // Without a view only the state is recorded; neither the animation nor OnStateUpdated
        // runs.
        _state = BannerState::Hidden;
    }
}

void BannerBase::Subscribe() {
    if (!CanSubscribe())
        return;
    _isSubscribed = true;
    OnSubscribe();
}

void BannerBase::Unsubscribe() {
    if (!_isSubscribed)
        return;
    _isSubscribed = false;
    OnUnsubscribe();
}

void BannerBase::SetBannerState(BannerState state, bool animated, std::function<void()> callback) {
    // Repeating the current state has no effect at all, and the callback is not called.
    if (state == _state)
        return;
    switch (state) {
    case BannerState::Hidden:
        // Stored before the animation starts, so a callback that runs immediately already sees the
        // new state.
        _state = state;
        AnimateHide(animated, std::move(callback));
        OnStateUpdated();
        break;
    case BannerState::Loading:
        _state = state;
        OnStateUpdated();
        break;
    case BannerState::Active:
    case BannerState::ActiveStub:
        _state = state;
        AnimateShow(animated, std::move(callback));
        OnStateUpdated();
        break;
    default:
        // Checked before storing, so a bad value leaves the banner as it was.
        throw Base::ArgumentOutOfRangeException("state");
    }
}

void BannerBase::AnimateShow(bool animated, std::function<void()> callback) {
    if (_animation)
        _animation->Show(animated, std::move(callback));
}

void BannerBase::AnimateHide(bool animated, std::function<void()> callback) {
    if (_animation)
        _animation->Hide(animated, std::move(callback));
}

void BannerBase::OnEnable() {
    // Enabling the object counts as becoming visible only between Show and Hide.
    if (_isShown)
        OnBecomeVisible();
}

void BannerBase::OnApplicationFocus(bool focus) {
    if (focus && _isSubscribed)
        OnFocused();
}

} // namespace Corvane::UiElements
