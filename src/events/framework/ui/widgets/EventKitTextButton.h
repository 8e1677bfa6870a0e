#pragma once

#include "engine/Color.h"

#include <string_view>

namespace Corvane::Engine {
class Button;
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core::EventKit {

// The plain text buttons of the event screens and their popups: `object`
// (placed and named by the screen) filled with `fill`, taking presses and
// tinting while pressed, its label a white text of `fontSize` centred over
// all of it in a child "Label". The screen adds what its label does more
// (shrinking to fit, turning back in a mirrored window).
struct TextButtonParts {
    Engine::Button* Button = nullptr;
    Engine::TextComponent* Label = nullptr;
};
TextButtonParts TextButton(Engine::GameObject* object, Engine::Color fill, float fontSize,
                           std::string_view text);

} // namespace Corvane::Tallyrun::Events::Core::EventKit
