/*
 * Declares the size queries by axis and wraps each in a width and a height form that only fixes
 * the axis argument.
 */
#pragma once

namespace Corvane::Engine {

class RectTransform;

// The sizes a node asks of the layout, from its layout elements.
namespace LayoutUtility {

// Axis 0 is horizontal and any other value is read as vertical. `rect` must not be null. A node
// whose live elements give no answer gets 0.
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
inline float GetMinWidth(const RectTransform* rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform* rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetFlexibleWidth(const RectTransform* rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetMinHeight(const RectTransform* rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform* rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleHeight(const RectTransform* rect) {
    return GetFlexibleSize(rect, 1);
}

} // namespace LayoutUtility

} // namespace Corvane::Engine
