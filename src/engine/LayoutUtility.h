#pragma once

namespace Corvane::Engine {

class RectTransform;

// The sizes a node asks of the layout, from its layout elements.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

// Runs layout now on a subtree: inputs children first, then sizes parents first.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

} // namespace Corvane::Engine
