#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Tallyrun::UI {

// Turns its object about z at `_degreePerSecond` without end while enabled
// (negative: clockwise); disabling pauses the turn where it is and enabling
// resumes it. The turn dies with the object. Main thread.
class RotatingObject : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RotatingObject>& d);
    ~RotatingObject() override;

    float _degreePerSecond = 180;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween _tween;
};

} // namespace Corvane::Tallyrun::UI
