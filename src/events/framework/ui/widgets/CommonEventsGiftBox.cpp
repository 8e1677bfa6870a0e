/*
 * Builds one endless tween sequence that rests, swings the box from side to side and returns it to
 * its start angle. Enabling plays it, disabling kills it and restores the angle, and a new start
 * angle rebuilds it while it is active.
 */
#include "events/framework/ui/widgets/CommonEventsGiftBox.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsGiftBox::DescribeCopy(Engine::CopyDescription<CommonEventsGiftBox>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonEventsGiftBox::_box)
        .Field(&CommonEventsGiftBox::_startAngle)
        .Field(&CommonEventsGiftBox::_targetAngle)
        .Field(&CommonEventsGiftBox::_delay)
        .Field(&CommonEventsGiftBox::_duration)
        .Field(&CommonEventsGiftBox::_cycles)
        .Field(&CommonEventsGiftBox::_curveSettings);
}

void CommonEventsGiftBox::OnEnable() {
    // Built once and kept, so later changes to _curveSettings have no effect on this object.
    if (!_curve) {
        const auto& c = _curveSettings;
        _curve = std::make_shared<const Engine::EaseCurve>(
            UiElements::AnimationUtils::CreateCurve(c.X1, c.Y1, c.X2, c.Y2));
    }
    Play();
}

void CommonEventsGiftBox::Play() {
    auto* box = _box.Get();
    if (!box)
        return;
    using namespace Engine;
    box->SetLocalEulerAngles({0, 0, _startAngle});
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(_delay);
    // With the defaults the start is 9, so the turns go to -12, 12, -12, 12, -12, 12 and back to
    // 9: a round lasts 3 + 7 × 0.1 = 3.7 seconds.
    float sign = _startAngle >= 0 ? -1.0f : 1.0f;
    for (int i = 0; i < _cycles; ++i, sign = -sign)
        _sequence.Append(Tweens::LocalRotationZ(box, _targetAngle * sign, _duration).SetEase(_curve));
    _sequence.Append(Tweens::LocalRotationZ(box, _startAngle, _duration).SetEase(_curve));
    // -1 repeats without end; each round ends at the start angle, so the restart doesn't jump.
    _sequence.SetLoops(-1, LoopType::Restart).SetLink(gameObject());
}

void CommonEventsGiftBox::Stop() {
    _sequence.Kill();
    _sequence = {};
    if (auto* box = _box.Get())
        box->SetLocalEulerAngles({0, 0, _startAngle});
}

void CommonEventsGiftBox::SetStartAngle(float angle) {
    _startAngle = angle;
    // The angle and the first turn's side are fixed when the sequence is built, so an active one
    // is rebuilt, beginning again with the delay. Otherwise the angle waits for the next Play.
    if (_sequence.IsActive()) {
        Stop();
        Play();
    }
}

} // namespace Corvane::Tallyrun::Events::Core
