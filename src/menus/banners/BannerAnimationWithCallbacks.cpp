/*
 * Shows and hides one banner object by animating its scale and the alpha of its canvas group. Show
 * and Hide either start a tween or go straight to the matching Complete step, which sets the final
 * state and then runs the callback. One tween and one callback are held at a time, so a new call
 * replaces both.
 */
#include "menus/banners/BannerAnimationWithCallbacks.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Corvane::Tallyrun::UI::Banners {

BannerAnimationWithCallbacks::BannerAnimationWithCallbacks(Engine::GameObject* banner,
                                                           Engine::CanvasGroup* canvasGroup,
                                                           BannerScrolling::IBannerContainer& container)
    : _banner(banner), _canvasGroup(canvasGroup), _container(container) {
    // Without a given group the banner's children are searched; if none turns up, Show only scales
    // and Hide is immediate.
    if (!_canvasGroup && _banner) {
        _canvasGroup = _banner->GetComponentInChildren<Engine::CanvasGroup>(true);
    }
}

void BannerAnimationWithCallbacks::RunCallback() {
    // The member is emptied before the call, so a callback that starts another Show or Hide can
    // store its own without losing it.
    if (auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

void BannerAnimationWithCallbacks::Show(bool animated, std::function<void()> callback) {
    _sequence = {};
    // A callback still pending from an earlier Show or Hide is dropped here without being run.
    _callback = std::move(callback);
    if (!_banner || !animated) {
        _bannerShown(_container);
        CompleteShow();
        return;
    }
    _banner->SetActive(true);
    Engine::Transform* transform = _banner->transform();
    transform->SetLocalScale({0.5f, 0.5f, 0.5f});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.15f);
        _canvasGroup->SetBlocksRaycasts(false);
        sequence.Insert(0, Engine::Tweens::Alpha(_canvasGroup, 1, ShowAnimationTime));
    }
    // Of the 0.3 s, the first 0.21 s take the scale from 0.5 to 1.05 and the last 0.09 s bring it
    // back to 1.
    sequence.Insert(0, Engine::Tweens::LocalScale(transform, 1.05f, ShowAnimationTime * 0.7f));
    sequence.Insert(ShowAnimationTime * 0.7f,
                    Engine::Tweens::LocalScale(transform, 1.0f, ShowAnimationTime * 0.3f));
    sequence.SetEase(Engine::Ease::Linear);
    sequence.SetLink(_banner);
    sequence.OnComplete([this] { CompleteShow(); });
    _sequence = sequence;
    _bannerShown(_container);
}

void BannerAnimationWithCallbacks::CompleteShow() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetBlocksRaycasts(true);
    }
    if (_banner) {
        _banner->SetActive(true);
        _banner->transform()->SetLocalScale({1, 1, 1});
    }
    _sequence = {};
    RunCallback();
}

void BannerAnimationWithCallbacks::Hide(bool animated, std::function<void()> callback) {
    _sequence = {};
    _callback = std::move(callback);
    if (!_banner || !_banner->activeSelf() || !animated || !_canvasGroup) {
        CompleteHide();
        return;
    }
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetAlpha(1);
    _sequence = Engine::Tweens::Alpha(_canvasGroup, 0, HideAnimationTime)
                    .SetEase(Engine::Ease::InOutQuad)
                    .SetIgnoreTimeScale(true)
                    .SetLink(_banner)
                    .OnComplete([this] { CompleteHide(); });
}

void BannerAnimationWithCallbacks::CompleteHide() {
    if (_canvasGroup) {
        _canvasGroup->SetBlocksRaycasts(true);
        _canvasGroup->SetAlpha(0);
    }
    if (_banner) {
        _banner->SetActive(false);
    }
    // Listeners are told once the object is off, and before the callback runs.
    _bannerHidden(_container);
    _sequence = {};
    RunCallback();
}

} // namespace Corvane::Tallyrun::UI::Banners
