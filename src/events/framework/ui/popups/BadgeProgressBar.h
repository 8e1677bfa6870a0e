#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"

namespace Corvane::Engine {
class Image;
}

namespace Corvane::Tallyrun::Events::Core {

// The ring round an avatar badge: a radially filled bar, a dot fixed at the
// ring's start and a dot at its moving end. Initialize reads the bar's fill
// direction and origin; SetProgress then shows a value in [0, 1], holding
// anything short of full at 0.975 so that an almost won avatar never looks
// won. Missing parts are skipped.
class BadgeProgressBar : public Engine::Behaviour {
public:
    static constexpr float _VisualProgressLimit = 0.975f;

    static void DescribeCopy(Engine::CopyDescription<BadgeProgressBar>& d);

    Engine::Handle<Engine::Image> _background, _loadingBar, _dotStatic, _dotDynamic;

    void Initialize();
    void SetProgress(float value);
    // The moving dot's angle in degrees at `amount` of the ring.
    float GetAngle(float amount) const;
    // The front is the bar and both dots; otherwise the background.
    void SetColor(Engine::Color colour, bool isFront);
    void SetActive(bool isActive);

    float ShownProgress() const { return _shown; }
    float StartAngle() const { return _startAngle; }

private:
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 180;
    float _shown = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
