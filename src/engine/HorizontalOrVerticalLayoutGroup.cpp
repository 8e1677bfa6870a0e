#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Engine {

void HorizontalOrVerticalLayoutGroup::DescribeCopy(CopyDescription<HorizontalOrVerticalLayoutGroup>& d) {
    d.Base<LayoutGroup>()
        .Field(&HorizontalOrVerticalLayoutGroup::_spacing)
        .Field(&HorizontalOrVerticalLayoutGroup::_forceExpand)
        .Field(&HorizontalOrVerticalLayoutGroup::_control)
        .Field(&HorizontalOrVerticalLayoutGroup::_useScale);
}

namespace {

float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(v, hi));
}

} // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!_control[axis]) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (_forceExpand[axis]) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (_useScale[axis]) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool control = _control[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            const float scaleFactor = _useScale[axis] ? child->localScale()[axis] : 1.0f;
            const float required = Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, required * scaleFactor);
            if (control) {
                SetChildAlongAxisWithSize(child, axis, startOffset, required, scaleFactor);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0, 1);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float scaleFactor = _useScale[axis] ? child->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxisWithSize(child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
        }
        pos += childSize * scaleFactor + _spacing;
    }
}

} // namespace Corvane::Engine
