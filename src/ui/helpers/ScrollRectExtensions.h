#pragma once

#include "engine/Vector2.h"

namespace Corvane::Engine {
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

// Normalised scroll positions (0 to 1 on each axis) that bring a point or an
// element of a scrolled list into view. The view's content must be set and
// sit directly inside its viewport (the content's parent); positions are in
// the content's local units, measured from its lower-left corner.
namespace Corvane::Tallyrun::UI::ScrollRectExtensions {

// Puts `position` in the middle of the viewport as far as the content can
// move, clamped to 0..1; on an axis where the content fits, the view's
// current position on that axis.
Engine::Vector2 CalculateNormalizedScrollPosition(const Engine::ScrollRect& scroll, Engine::Vector2 position);
// The normalised change for a move of `delta` content units; 0 on an axis
// where the content fits.
Engine::Vector2 CalculateNormalizedScrollPositionDelta(const Engine::ScrollRect& scroll,
                                                       Engine::Vector2 delta);
// The position that centres the target element's rectangle.
Engine::Vector2 CalculateNormalizedScrollPosition(const Engine::ScrollRect& scroll,
                                                  const Engine::RectTransform& target);
// The vertical position at which the target's centre sits at the viewport's
// top edge, moved by `offset`.
float CalculateNormalizedScrollPositionAtTop(const Engine::ScrollRect& scroll,
                                             const Engine::RectTransform& target, float offset);

} // namespace Corvane::Tallyrun::UI::ScrollRectExtensions
