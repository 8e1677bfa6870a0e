#pragma once

#include "engine/Color.h"

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Placeholders {

// A screen-filling canvas scaled from the phone's 375x667 reference, with a
// background of `color`; its root lies in the active scene.
Engine::RectTransform* MakeScreen(const char* name, Engine::Color color);
// A solid rectangle under `parent`, centred at `position` (reference pixels
// from the parent's centre).
Engine::RectTransform* MakeBlock(const char* name, Engine::Transform* parent, Engine::Color color,
                                 float width, float height, float x, float y);

} // namespace Corvane::Tallyrun::Placeholders
