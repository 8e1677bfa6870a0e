#pragma once

#include "engine/Color.h"

namespace Corvane::Engine {
class Button;
class GameObject;
} // namespace Corvane::Engine

// The one back button of the event screens and the tournament screens.
namespace Corvane::Tallyrun::Events::Core::EventKit {

// The chip behind the arrow when a screen names none: dark and
// translucent, so it reads on any picture.
inline constexpr Engine::Color BackButtonChip{0, 0, 0, 0.25f};

// Makes `slot` (an object the screen has placed and named; its path is the
// one the screen's callers press) the back button: a `chip` with
// the game's back arrow, white, in its middle half, pointing left. It has
// no text of its own, so a window that mirrors itself for a right-to-left
// language turns the arrow to point right on the right-hand side, as the
// game's header does. Answers the button for the screen to listen to.
Engine::Button* BackButton(Engine::GameObject* slot, Engine::Color chip = BackButtonChip);

} // namespace Corvane::Tallyrun::Events::Core::EventKit
