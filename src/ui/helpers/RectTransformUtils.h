#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::UI::RectTransformUtils {

// The point of `parent`'s local plane under the world point, seen along the
// screen's depth (screen-space canvases draw world units as screen pixels):
// a position for a child anchored at the parent's pivot.
Engine::Vector2 WorldToAnchorPos(Engine::Vector3 pos, const Engine::RectTransform& parent);

// A new pivot with the rectangle left where it is on screen: its position
// moves by its size, as scaled, times the change of pivot.
void SetPivot(Engine::RectTransform& rect, Engine::Vector2 pivot);

} // namespace Corvane::Tallyrun::UI::RectTransformUtils
