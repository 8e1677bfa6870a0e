#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A shine picture that fades in over 0.4 s each time it is enabled, then
// pulses between full alpha and `_pulsationAlpha` every
// `_pulsationDuration` for as long as it stays enabled. Main thread.
class EventPreparationItemShine final : public Engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.4f;
    static void DescribeCopy(Engine::CopyDescription<EventPreparationItemShine>& d);

    Engine::Handle<Engine::Image> _image;
    float _pulsationDuration = 1;
    float _pulsationAlpha = 0.5f;

    Engine::Image* Image() const { return _image.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Kill();
    Engine::Tween _sowSequence;
    Engine::Tween _loopSequence;
};

} // namespace Corvane::Tallyrun::Events::Preparation
