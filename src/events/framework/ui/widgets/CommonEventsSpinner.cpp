#include "events/framework/ui/widgets/CommonEventsSpinner.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsSpinner::Stop() {
    _sequence.Kill();
    _sequence = {};
    transform()->SetLocalEulerAngles({0, 0, 0});
}

void CommonEventsSpinner::OnEnable() {
    Stop();
    using namespace Engine;
    const float half = _cycleTime / 2;
    _sequence = Tweens::NewSequence();
    _sequence
        .Append(Tweens::LocalRotationZ(transform(), -180, half, RotateMode::MultiTurn).SetEase(Ease::Linear))
        .Append(Tweens::LocalRotationZ(transform(), -360, half, RotateMode::MultiTurn).SetEase(Ease::Linear));
    _sequence.SetLoops(-1, LoopType::Restart).SetIgnoreTimeScale().SetLink(gameObject());
}

void CommonEventsSpinner::OnDisable() {
    Stop();
}

} // namespace Corvane::Tallyrun::Events::Core
