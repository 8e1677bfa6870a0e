#pragma once

#include "engine/Color.h"
#include "engine/tween/Tween.h"
#include "ui/elements/VaneTransitionTypes.h"
#include "ui/windows/IWindowTransition.h"

#include <functional>

namespace Corvane::Avatars {

// A window switch that fades the reached (Forward) or left (Back) window's
// blackout in over half the duration, swaps the content, and fades it out
// over the other half. A window without an AvatarsWindowBlackout switches
// at once.
class AvatarsWindowTransitionWithBlackout final : public VaneUI::IWindowTransition {
public:
    AvatarsWindowTransitionWithBlackout(UiElements::VaneTransitionType type, Engine::Color blackoutColor,
                                        float duration);

    // Throws ArgumentOutOfRangeException("type") for a type other than
    // Forward and Back.
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override;

private:
    UiElements::VaneTransitionType _type;
    Engine::Color _blackoutColor;
    float _halfDuration;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Avatars
