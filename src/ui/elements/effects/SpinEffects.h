#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::UiElements {

// A steady clockwise spin, one turn per `_cycleTime`, from the zero angle
// each time it is enabled; unscaled time.
class LoaderRotationAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LoaderRotationAnimation>& d);

    float _cycleTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Engine::Sequence> _sequence;
};

// A clock hand that jumps a quarter turn clockwise each
// `_quarterDelay` + `_quarterDuration` seconds, from 12 o'clock each time it
// is enabled.
class DynamicTimer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DynamicTimer>& d);

    Engine::Handle<Engine::RectTransform> _arrowDynamic;
    float _quarterDuration = 0.3f;
    float _quarterDelay = 0.7f;
    Engine::Ease _quarterEase = Engine::Ease::OutSine;
    bool _isIndependentUpdate = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Engine::Sequence> _animationSequence;
};

} // namespace Corvane::UiElements
