#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

namespace Corvane::Tallyrun::Boosters::Views {

// Fades a booster button's active frame in or out. Nothing in the game
// calls it yet.
class BoosterViewActivationAnimator final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BoosterViewActivationAnimator>& d);

    Engine::Handle<Engine::Image> _activeFrame;

    // True while a fade runs.
    bool IsAnimationActive() const { return _isAnimationActive; }
    // The frame's colour to opaque over `duration` seconds; nothing without a frame.
    void ActivateWithAnimation(float duration);
    // The same towards transparent; the tween, or none without a frame.
    Engine::Tween DeactivateWithAnimation(float duration);

private:
    Engine::Tween Fade(float alpha, float duration);

    bool _isAnimationActive = false;
};

// Part of the add button's template; it does nothing.
class UtilAddInterAnimFixer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<UtilAddInterAnimFixer>& d) {
        d.Base<Engine::Behaviour>();
    }
};

} // namespace Corvane::Tallyrun::Boosters::Views
