/*
 * Tests an element's world corners one by one against the scroll view's rectangle and stops at the
 * first that lies inside.
 */
#include "app/screens/VisabilityChecker.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::VisabilityChecker {

bool IsUIElementVisible(const Engine::RectTransform& scrollRectTransform,
                        const Engine::RectTransform& viewStars) {
    const auto scroll = scrollRectTransform.GetWorldCorners();
    const auto element = viewStars.GetWorldCorners();
    return std::ranges::any_of(
        element, [&](const Engine::Vector3& corner) { return IsPointInsideRectangle(corner, scroll); });
}

bool IsPointInsideRectangle(Engine::Vector3 point, const std::array<Engine::Vector3, 4>& rectangleCorners) {
    // Two opposite corners are enough while the rectangle's sides run along the axes. With (0, 0)
    // and (10, 10), the point (10, 5) is inside and (11, 5) is not.
    const Engine::Vector3& bottomLeft = rectangleCorners[0];
    const Engine::Vector3& topRight = rectangleCorners[2];
    return bottomLeft.x <= point.x && point.x <= topRight.x && bottomLeft.y <= point.y &&
           point.y <= topRight.y;
}

} // namespace Corvane::Tallyrun::VisabilityChecker
