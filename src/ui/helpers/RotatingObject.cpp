#include "ui/helpers/RotatingObject.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::UI {

void RotatingObject::DescribeCopy(Engine::CopyDescription<RotatingObject>& d) {
    d.Base<Engine::Behaviour>().Field(&RotatingObject::_degreePerSecond);
}

RotatingObject::~RotatingObject() {
    _tween.Kill();
}

void RotatingObject::OnEnable() {
    if (_tween.IsActive()) {
        _tween.Play();
        return;
    }
    // One relative turn a second, looped incrementally so each loop goes on
    // from where the last ended.
    _tween = Engine::Tweens::LocalRotationZ(transform(), _degreePerSecond, 1, Engine::RotateMode::MultiTurn)
                 .SetRelative()
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Incremental)
                 .SetLink(gameObject());
}

void RotatingObject::OnDisable() {
    _tween.Pause();
}

void RotatingObject::OnDestroy() {
    _tween.Kill();
    _tween = {};
}

} // namespace Corvane::Tallyrun::UI
