/*
 * Sizes the splash icon for the device and plays its entrance. Init and ShowLogic both call
 * PlayIcon after their base versions, so the entrance can start twice in a row, and each start
 * replaces the tweens of the one before.
 */
#include "menus/windows/SplashWindowView.h"

#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Menus {

void SplashWindowView::DescribeCopy(Engine::CopyDescription<SplashWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>()
        .Reference(&SplashWindowView::_iconParent)
        .Reference(&SplashWindowView::_iconGroup)
        .Field(&SplashWindowView::_enableAnimation)
        .Reference(&SplashWindowView::_iconRoot);
}

void SplashWindowView::Setup(Engine::RectTransform* iconParent, Engine::CanvasGroup* iconGroup,
                             bool enableAnimation, Engine::Transform* iconRoot) {
    _iconParent = Engine::Handle<Engine::RectTransform>(iconParent);
    _iconGroup = Engine::Handle<Engine::CanvasGroup>(iconGroup);
    _enableAnimation = enableAnimation;
    _iconRoot = Engine::Handle<Engine::Transform>(iconRoot);
}

void SplashWindowView::Init() {
    AbstractWindowView::Init();
    PlayIcon();
}

void SplashWindowView::ShowLogic(std::function<void()> onComplete) {
    AbstractWindowView::ShowLogic(std::move(onComplete));
    PlayIcon();
}

void SplashWindowView::PlayIcon() {
    if (Engine::Transform* root = _iconRoot.Get()) {
        const float scale = Utils::ScreenUtils::IsTablet() ? _TabletScale : _MobileScale;
        // Set before the animation check, so the device size applies even with animation off. It
        // goes on _iconRoot while the tween scales _iconParent, so ending the tween at 1 does not
        // overwrite 0.86 on a phone.
        root->SetLocalScale({scale, scale, scale});
    }
    if (!_enableAnimation) {
        return;
    }
    if (Engine::RectTransform* parent = _iconParent.Get()) {
        // The old tween is stopped before the scale is reset, or two tweens would drive the same
        // transform.
        _animation.Kill();
        parent->SetLocalScale({_MaxScale, _MaxScale, _MaxScale});
        _animation = Engine::Tweens::LocalScale(parent, 1.0f, _Duration);
        _animation.SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::CanvasGroup* group = _iconGroup.Get()) {
        _animationFade.Kill();
        _animationFade = Engine::Tweens::Alpha(group, 1, _Duration);
    }
}

void SplashWindowView::OnDestroy() {
    AbstractWindowView::OnDestroy();
    // Stops both tweens so that neither keeps running for a view that is gone.
    _animation.Kill();
    _animationFade.Kill();
}

} // namespace Corvane::Tallyrun::Menus
