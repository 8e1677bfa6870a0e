/*
 * Keeps the state that the layout passes of a group share: the children found in the width
 * calculation and the minimum, preferred and flexible totals of both axes. Derived groups fill the
 * totals and use the placement helpers, while the size getters pass the totals on to whoever lays
 * out the group itself. That lets groups nest, as a parent group reads a child group like any
 * other element.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutSetting.h"
#include "engine/RectOffset.h"
#include "engine/TextAnchor.h"

#include <vector>

namespace Corvane::Engine {

class RectTransform;

// Base of the layout groups: collects the children that take part (active,
// not ignoring layout) and offers the placement helpers.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void DescribeCopy(CopyDescription<LayoutGroup>& d);

    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset v) { SetLayoutSetting(*this, _padding, v); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor v) { SetLayoutSetting(*this, _childAlignment, v); }

    // Only collects the children. A derived group that overrides this must call it before using
    // rectChildren().
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }
    // Lower than the default of LayoutElement, whose set values therefore win on the same object.
    int layoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;

    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Index 0 is horizontal and 1 vertical; other values would write past the arrays. A negative
    // flexible total counts as unset.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the top-left corner of this rect (x right, y down).
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1) const;
    void SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size,
                                   float scaleFactor = 1) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    // Borrowed pointers, valid only while those children live; each width calculation replaces
    // them.
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

} // namespace Corvane::Engine
