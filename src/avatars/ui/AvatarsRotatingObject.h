#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Avatars {

// Turns its object about z at `_degreePerSecond` without end while enabled;
// disabling pauses the turn where it is and enabling resumes it.
class AvatarsRotatingObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsRotatingObject>& d);

    float _degreePerSecond = 180;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween _tween;
};

} // namespace Corvane::Avatars
