#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

namespace Corvane::Engine {
class Image;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A ring filled radially, with a dot at the start of the ring and one at the
// end of the fill. A nearly full ring keeps a visible gap; the dots show
// only once there is something to see. Main thread.
class EventPreparationRadialProgressBar final : public Engine::Behaviour {
public:
    static constexpr float VisualProgressMin = 0.001f;
    static constexpr float VisualProgressMax = 0.999f;

    static void DescribeCopy(Engine::CopyDescription<EventPreparationRadialProgressBar>& d);

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _loadingBar; // filled radially
    Engine::Handle<Engine::Transform> _dotStatic;
    Engine::Handle<Engine::Transform> _dotDynamic;
    bool _showDotWithoutProgress = true;

    // Reads the loading bar's direction and origin; due before SetProgress.
    void Setup();
    void SetProgress(float value);
    void SetActiveDots(bool active);
    float FillAmount() const;

private:
    bool _isClockwise = true;
    int _origin = 0; // bottom 0, right 1, top 2, left 3
    float _startAngle = 180;
};

} // namespace Corvane::Tallyrun::Events::Preparation
