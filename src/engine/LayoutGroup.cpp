/*
 * Implements what the layout groups share: picking the children that take part, storing the totals
 * of each axis and turning positions into anchors and offsets. A derived group first collects the
 * children, then stores its totals, and places the children once its own rect has its size.
 */
#include "engine/LayoutGroup.h"

#include "engine/ILayoutElement.h"
#include "engine/LayoutQueries.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

void LayoutGroup::DescribeCopy(CopyDescription<LayoutGroup>& d) {
    d.Base<Behaviour>().Field(&LayoutGroup::_padding).Field(&LayoutGroup::_childAlignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // The cast is unchecked, so the children of a layout group must be RectTransforms.
        auto* child = static_cast<RectTransform*>(t->GetChild(i));
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        // An ignored child adds nothing to the totals and is not moved by the group.
        const bool ignored = LayoutQueries::IgnoresLayout(child->gameObject());
        if (!ignored) {
            _rectChildren.push_back(child);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // Negative when the content is too large; any alignment other than 0 then moves the start
    // back, and centred content sticks out equally beyond the padding on both sides.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    SetChildAlongAxisWithSize(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size,
                                            float scaleFactor) const {
    // Both anchors go to the same corner, so that sizeDelta is the plain size and the offset
    // counts from there.
    rect->SetAnchorMin(Vector2::up());
    rect->SetAnchorMax(Vector2::up());
    // Only the component of this axis is replaced; the other belongs to the other pass.
    Vector2 sd = rect->sizeDelta();
    sd[axis] = size;
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                         : -pos - size * (1 - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

} // namespace Corvane::Engine
