#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The timing function cubic-bezier(X1, Y1, X2, Y2) of an event animation.
struct CommonCurveSettings {
    float X1 = 0.25f, Y1 = 0.1f, X2 = 0.25f, Y2 = 1;
};

// A gift box that wiggles: every `_delay` seconds it turns `_cycles` times
// to ±`_targetAngle` (first away from the side of its start angle) and back
// to the start angle; disabled it rests at the start angle.
class CommonEventsGiftBox : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsGiftBox>& d);

    Engine::Handle<Engine::RectTransform> _box;
    float _startAngle = 9;
    float _targetAngle = 12;
    float _delay = 3;
    float _duration = 0.1f;
    int _cycles = 6;
    CommonCurveSettings _curveSettings;

    void SetStartAngle(float angle);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Play();
    void Stop();

    Engine::Sequence _sequence;
    std::shared_ptr<const Engine::EaseCurve> _curve;
};

} // namespace Corvane::Tallyrun::Events::Core
