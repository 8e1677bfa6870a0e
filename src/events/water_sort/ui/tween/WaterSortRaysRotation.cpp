/*
 * Turns the object with one endless tween that is created on the first enable, paused on disable
 * and killed on destruction.
 */
#include "events/water_sort/ui/tween/WaterSortRaysRotation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortRaysRotation::DescribeCopy(Engine::CopyDescription<WaterSortRaysRotation>& d) {
    d.Base<Engine::Behaviour>().Field(&WaterSortRaysRotation::_degreePerSecond);
}

WaterSortRaysRotation::~WaterSortRaysRotation() {
    _tween.Kill();
}

void WaterSortRaysRotation::OnEnable() {
    // A paused tween is resumed, not rebuilt, so the rotation goes on from its current angle.
    if (_tween.IsActive()) {
        _tween.Play();
        return;
    }
    // Each loop adds its turn to the last, so the angle keeps growing.
    _tween = Engine::Tweens::LocalRotationZ(transform(), _degreePerSecond, 1, Engine::RotateMode::MultiTurn)
                 .SetRelative()
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Incremental)
                 .SetLink(gameObject());
}

void WaterSortRaysRotation::OnDisable() {
    _tween.Pause();
}

void WaterSortRaysRotation::OnDestroy() {
    _tween.Kill();
    // Emptied so that no handle to the killed tween is kept.
    _tween = {};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
