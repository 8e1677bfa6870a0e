#include "avatars/ui/AvatarsRotatingObject.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Avatars {

void AvatarsRotatingObject::DescribeCopy(Engine::CopyDescription<AvatarsRotatingObject>& d) {
    d.Base<Engine::Behaviour>().Field(&AvatarsRotatingObject::_degreePerSecond);
}

void AvatarsRotatingObject::OnEnable() {
    if (_tween.IsActive()) {
        _tween.Play();
        return;
    }
    // One relative turn a second, looped incrementally so each loop goes on
    // from where the last ended.
    _tween =
        Engine::Tweens::LocalRotationZ(transform(), _degreePerSecond, 1.0f, Engine::RotateMode::MultiTurn)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental);
}

void AvatarsRotatingObject::OnDisable() {
    if (_tween.IsActive()) {
        _tween.Pause();
    }
}

void AvatarsRotatingObject::OnDestroy() {
    if (_tween.IsActive()) {
        _tween.Kill();
    }
    _tween = {};
}

} // namespace Corvane::Avatars
