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

} // namespace Corvane::Tallyrun::UI::RectTransformUtils
