/*
 * Plays a one-time entry slide on the object's own rectangle. Setup stores the timing and curve,
 * Start reads the resting place and launches the tween, and OnDestroy stops it.
 */
#include "app/screens/MovingObject.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun {

void MovingObject::DescribeCopy(Engine::CopyDescription<MovingObject>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&MovingObject::_delay)
        .Field(&MovingObject::_time)
        .Field(&MovingObject::_offset)
        .Field(&MovingObject::_curve);
}

void MovingObject::Setup(float delay, float time, float offset,
                         std::shared_ptr<const Engine::EaseCurve> curve) {
    _delay = delay;
    _time = time;
    _offset = offset;
    _curve = std::move(curve);
}

void MovingObject::Start() {
    Engine::RectTransform* rect = gameObject()->rectTransform();
    // The anchored y differs from the local y by a constant, so the slide
    // moves the local y by the same amounts.
    const Engine::Vector2 rest = rect->anchoredPosition();
    // The resting place is read before this jump, since the tween needs it as its goal: rest y -60
    // with offset 300 starts at 240 and returns to -60.
    rect->SetAnchoredPosition({rest.x, rest.y + _offset});
    Engine::Tween tween = Engine::Tweens::AnchoredPositionY(rect, rest.y, _time);
    tween.SetDelay(_delay).SetIgnoreTimeScale();
    if (_curve) {
        tween.SetEase(_curve);
    } else {
        tween.SetEase(Engine::Ease::Linear);
    }
}

void MovingObject::OnDestroy() {
    // No tween handle is kept, so the slide is found by its target, the same rectangle Start
    // passed in.
    Engine::Tweens::KillTarget(gameObject()->rectTransform(), false);
}

} // namespace Corvane::Tallyrun
