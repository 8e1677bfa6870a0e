/*
 * Ties a holder's life to its view: the view's end destroys the holder's object, and OnDestroy
 * then cleans up and reports.
 */
#include "ui/windows/widgets/banners/VaneBannerHolder.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/elements/UiTweenUtils.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

namespace Corvane::VaneUI::Banners {

void VaneBannerAnimations::SafeKillSequences(bool complete) {
    // Killing a sequence may run callbacks that come back here; the flag turns such a nested call
    // into a no-op.
    if (_isKillingSequences) {
        return;
    }
    _isKillingSequences = true;
    UiElements::UiTweenUtils::SafeKill(_animationSequence, complete);
    UiElements::UiTweenUtils::SafeKill(_moveSequence, complete);
    _animationSequence.reset();
    _moveSequence.reset();
    _isKillingSequences = false;
}

void VaneBannerHolder::DescribeCopy(Engine::CopyDescription<VaneBannerHolder>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneBannerHolder::_selfRt)
        .Reference(&VaneBannerHolder::_contentRt)
        .Reference(&VaneBannerHolder::_canvasCanvasGroup);
}

bool VaneBannerHolder::IsEnabled() const {
    return gameObject()->activeSelf();
}

void VaneBannerHolder::SetIsEnabled(bool value) {
    gameObject()->SetActive(value);
}

void VaneBannerHolder::Initialize(IBannerView* bannerView) {
    // A null view leaves the holder uninitialised, so a later call can still succeed.
    if (_isInitialized || !bannerView) {
        return;
    }
    _bannerView = bannerView;
    _viewDestroyed =
        bannerView->OnBeforeDestroy().Subscribe([this](IBannerView& view) { OnViewDestroy(view); });
    _isInitialized = true;
    _isViewCreated = true;
}

void VaneBannerHolder::OnViewDestroy(IBannerView&) {
    _bannerView = nullptr;
    auto* self = _selfRt.Get();
    // Destroys the object of _selfRt, or the holder's own when that handle is empty.
    Engine::Object::Destroy(self ? self->gameObject() : gameObject());
}

void VaneBannerHolder::OnDestroy() {
    _viewDestroyed = {};
    _bannerView = nullptr;
    _currentState = BannerViewState::Destroying;
    if (_animations) {
        _animations->Dispose();
    }
    // Raised last, so listeners already see the state Destroying and no view.
    _onBeforeDestroy.Invoke(*this);
}

} // namespace Corvane::VaneUI::Banners
