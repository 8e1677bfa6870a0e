#pragma once

#include "engine/Vector2.h"
#include "ui/windows/IWindowTransition.h"

namespace Corvane::VaneUI {

// Names the motion of the window that moves: FromLeftToRight rightwards,
// FromRightToLeft leftwards, Down upwards and DownUp downwards.
enum class CSwipeAnimationType { FromLeftToRight = 0, FromRightToLeft = 1, Down = 2, DownUp = 3 };

// The offset at which a window moving that way is off a screen of that size
// on the side it comes from; the opposite offset is where it leaves to. Any
// other value moves nothing.
Engine::Vector2 SwipeEntryOffset(CSwipeAnimationType type, Engine::Vector2 size);

// What both swipe transitions hold: reusable for any number of transitions;
// they need a running engine host.
class SwipeTransition : public IWindowTransition {
public:
    SwipeTransition(CSwipeAnimationType animationType, float duration)
        : _animationType(animationType), _duration(duration) {}

protected:
    CSwipeAnimationType _animationType;
    float _duration;
};

} // namespace Corvane::VaneUI
