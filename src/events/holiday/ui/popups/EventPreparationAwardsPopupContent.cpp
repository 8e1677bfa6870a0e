/*
 * Takes each showing through three looks, exactly one of them on at a time, all switched by Show:
 * waiting, failed and picture. OnEnable sets the waiting look and puts Request on a delayed call,
 * the bridge answers into OnSprite, and OnSprite picks the final look. _isLoading and _isDisabled
 * carry the state between these calls, and _shown is the sprite that still has to be given back to
 * the bridge.
 */
#include "events/holiday/ui/popups/EventPreparationAwardsPopupContent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/framework/bridges/SubControllerAwards.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationAwardsPopupContent::DescribeCopy(
    Engine::CopyDescription<EventPreparationAwardsPopupContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationAwardsPopupContent::_loading)
        .Reference(&EventPreparationAwardsPopupContent::_noInternet)
        .Reference(&EventPreparationAwardsPopupContent::_image)
        .Field(&EventPreparationAwardsPopupContent::_awards)
        .Field(&EventPreparationAwardsPopupContent::_awardId);
}

void EventPreparationAwardsPopupContent::Awake() {
    _bridge = _awards ? _awards() : nullptr;
    _awardIdValue = _awardId ? _awardId() : 0;
}

void EventPreparationAwardsPopupContent::OnEnable() {
    // Enabled again: the answer of this showing counts (a disable used to
    // keep every later answer away for good).
    _isDisabled = false;
    Show(true, false, false);
    // _isLoading stays set through a disable, so enabling again while a request is pending starts
    // no second one; the pending answer serves the new showing.
    if (_isLoading || !_bridge) {
        return;
    }
    _isLoading = true;
    _nextFrame = Engine::Tweens::DelayedCall(
        0, [this] { Request(); }, false);
}

void EventPreparationAwardsPopupContent::OnDisable() {
    _isDisabled = true;
}

void EventPreparationAwardsPopupContent::OnDestroy() {
    _nextFrame.Kill();
    if (_bridge && _shown) {
        _bridge->ReleaseSprite(_shown);
    }
    _shown.reset();
}

void EventPreparationAwardsPopupContent::Request() {
    // The answer may come after this object is destroyed, so the callback tests the token before
    // touching any member. It holds the token weakly, since a strong copy would keep it from ever
    // expiring.
    const std::weak_ptr<int> alive = _alive;
    _bridge->GetAwardSprite(_awardIdValue,
                            [this, alive](bool success, std::shared_ptr<Engine::Sprite> sprite) {
                                if (alive.expired()) {
                                    return;
                                }
                                OnSprite(success, sprite);
                            });
}

void EventPreparationAwardsPopupContent::OnSprite(bool success,
                                                  const std::shared_ptr<Engine::Sprite>& sprite) {
    // Cleared ahead of every exit below, or the next OnEnable would not ask again.
    _isLoading = false;
    // This sprite never reaches _shown, so OnDestroy would not release it; it goes back here.
    if (_isDisabled) {
        _bridge->ReleaseSprite(sprite);
        return;
    }
    if (!success || !sprite) {
        Show(false, true, false);
        return;
    }
    // The same sprite delivered again is still on display, so only a different earlier one is
    // given back.
    if (_shown && _shown != sprite) {
        _bridge->ReleaseSprite(_shown);
    }
    _shown = sprite;
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(sprite);
    }
    Show(false, false, true);
}

void EventPreparationAwardsPopupContent::Show(bool loading, bool noInternet, bool image) {
    if (Engine::GameObject* view = _loading.Get()) {
        view->SetActive(loading);
    }
    if (Engine::GameObject* view = _noInternet.Get()) {
        view->SetActive(noInternet);
    }
    if (Engine::Image* view = _image.Get()) {
        view->gameObject()->SetActive(image);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
