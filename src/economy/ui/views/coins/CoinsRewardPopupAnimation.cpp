/*
 * Runs two animations side by side: the counter's slide, a tween held here, and the popup's own
 * animation, which is handed both callbacks. Completion therefore follows the popup and not the
 * slide. Without a popup the callbacks run at once, the show or hide logic before the completion.
 */
#include "economy/ui/views/coins/CoinsRewardPopupAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Coins {

void CoinsRewardPopupAnimation::DescribeCopy(Engine::CopyDescription<CoinsRewardPopupAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CoinsRewardPopupAnimation::_popup)
        .Reference(&CoinsRewardPopupAnimation::_counterTransform)
        .Field(&CoinsRewardPopupAnimation::CoinsCounterAnimationEnabled);
}

void CoinsRewardPopupAnimation::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    Engine::RectTransform* counter = _counterTransform.Get();
    if (counter && CoinsCounterAnimationEnabled) {
        _counter.Kill();
        // Read before the counter is lifted, since it is the goal of the slide: a counter at (-20,
        // -30) jumps to (-20, 0) and comes down to (-20, -30).
        const Engine::Vector2 place = counter->anchoredPosition();
        counter->SetAnchoredPosition({place.x, 0});
        _counter = Engine::Tweens::AnchoredPosition(counter, place, CounterAnimationDuration);
        _counter.SetEase(Engine::Ease::OutCubic).SetLink(gameObject());
    }
    if (UiElements::VanePopupAnimation* popup = _popup.Get()) {
        popup->PlayShow(std::move(showLogic), std::move(onComplete));
    } else {
        if (showLogic)
            showLogic();
        if (onComplete)
            onComplete();
    }
    OnPlayShow();
}

void CoinsRewardPopupAnimation::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    Engine::RectTransform* counter = _counterTransform.Get();
    if (counter && CoinsCounterAnimationEnabled) {
        // A show still sliding is stopped first, or two tweens would write the same position. The
        // new one starts from wherever the counter has got to.
        _counter.Kill();
        _counter = Engine::Tweens::AnchoredPositionY(counter, 0, CounterAnimationDuration);
        _counter.SetEase(Engine::Ease::OutCubic).SetLink(gameObject());
    }
    if (UiElements::VanePopupAnimation* popup = _popup.Get()) {
        popup->PlayHide(std::move(hideLogic), std::move(onComplete));
    } else {
        if (hideLogic)
            hideLogic();
        if (onComplete)
            onComplete();
    }
}

void CoinsRewardPopupAnimation::OnDestroy() {
    _counter.Kill();
}

} // namespace Corvane::Tallyrun::Coins
