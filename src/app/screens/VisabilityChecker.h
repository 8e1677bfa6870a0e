#pragma once

#include "engine/Vector3.h"

#include <array>

namespace Corvane::Engine {
class RectTransform;
}

// Whether an element shows inside a scroll view, by world corners; bounds
// count as inside and z is ignored.
namespace Corvane::Tallyrun::VisabilityChecker {

// At least one of the element's corners lies inside the scroll view's rectangle.
bool IsUIElementVisible(const Engine::RectTransform& scrollRectTransform,
                        const Engine::RectTransform& viewStars);
// `rectangleCorners` are bottom-left, top-left, top-right, bottom-right.
bool IsPointInsideRectangle(Engine::Vector3 point, const std::array<Engine::Vector3, 4>& rectangleCorners);

} // namespace Corvane::Tallyrun::VisabilityChecker
