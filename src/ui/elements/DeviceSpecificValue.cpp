#include "ui/elements/DeviceSpecificValue.h"

namespace Corvane::UiElements {

void DeviceSpecificGridLayoutSettings::Apply(Engine::GridLayoutGroup& grid) const {
    grid.SetPadding(Value().padding);
    grid.SetSpacing(Value().spacing);
    grid.SetCellSize(Value().cellSize);
    grid.SetStartCorner(Value().startCorner);
    grid.SetChildAlignment(Value().childAlignment);
    grid.SetStartAxis(Value().startAxis);
    grid.SetConstraint(Value().constraint);
    grid.SetConstraintCount(Value().constraintCount);
}

void DeviceSpecificLayoutElementSettings::Apply(Engine::LayoutElement& element) const {
    element.SetMinWidth(Value().minWidth);
    element.SetPreferredWidth(Value().preferredWidth);
    element.SetFlexibleWidth(Value().flexibleWidth);
    element.SetMinHeight(Value().minHeight);
    element.SetPreferredHeight(Value().preferredHeight);
    element.SetFlexibleHeight(Value().flexibleHeight);
    element.SetLayoutPriority(Value().layoutPriority);
}

void DeviceSpecificLayoutGroupSettings::Apply(Engine::HorizontalOrVerticalLayoutGroup& group) const {
    group.SetSpacing(Value().spacing);
    group.SetPadding(Value().padding);
    group.SetChildControlWidth(Value().childControlWidth);
    group.SetChildControlHeight(Value().childControlHeight);
    group.SetChildForceExpandWidth(Value().childForceExpandWidth);
    group.SetChildForceExpandHeight(Value().childForceExpandHeight);
}

void DeviceSpecificRectTransform::Apply(Engine::RectTransform& rect) const {
    rect.SetAnchorMin(Value().anchorMin);
    rect.SetAnchorMax(Value().anchorMax);
    rect.SetPivot(Value().pivot);
    rect.SetSizeDelta(Value().sizeDelta);
    rect.SetAnchoredPosition(Value().anchoredPosition);
}

} // namespace Corvane::UiElements
