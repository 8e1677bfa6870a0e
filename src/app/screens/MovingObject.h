#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/EaseCurve.h"

#include <memory>

namespace Corvane::Tallyrun {

// An entry slide: at start the object jumps `offset` units up and, after
// `delay` seconds, eases back down over `time` seconds on unscaled time.
// Destroying it kills the slide where it stands.
class MovingObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<MovingObject>& d);

    // Authored in templates; a null curve eases linearly.
    void Setup(float delay, float time, float offset, std::shared_ptr<const Engine::EaseCurve> curve);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float _delay = 0.3f;
    float _time = 1;
    float _offset = 300;
    std::shared_ptr<const Engine::EaseCurve> _curve;
};

} // namespace Corvane::Tallyrun
