/*
 * Holds layout sizes as plain stored values that the layout passes read through the element and
 * ignorer interfaces. Nothing is computed here, so a value stays in force until a setter replaces
 * it. The setters hand the component and the field to SetLayoutSetting instead of assigning the
 * field themselves.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutSetting.h"

namespace Corvane::Engine {

// Sizes set by hand for the layout group above: -1 leaves a value unset.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void DescribeCopy(CopyDescription<LayoutElement>& d);

    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { SetLayoutSetting(*this, _ignoreLayout, v); }
    // Both calculations are empty because the sizes are given and don't depend on children.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }
    void SetMinWidth(float v) { SetLayoutSetting(*this, _minWidth, v); }
    void SetPreferredWidth(float v) { SetLayoutSetting(*this, _preferredWidth, v); }
    void SetFlexibleWidth(float v) { SetLayoutSetting(*this, _flexibleWidth, v); }
    void SetMinHeight(float v) { SetLayoutSetting(*this, _minHeight, v); }
    void SetPreferredHeight(float v) { SetLayoutSetting(*this, _preferredHeight, v); }
    void SetFlexibleHeight(float v) { SetLayoutSetting(*this, _flexibleHeight, v); }
    void SetLayoutPriority(int v) { SetLayoutSetting(*this, _layoutPriority, v); }

private:
    bool _ignoreLayout = false;
    // Negative values are skipped when sizes are looked up, so another element on the same object
    // can still supply them, while 0 is a real value.
    float _minWidth = -1, _preferredWidth = -1, _flexibleWidth = -1;
    float _minHeight = -1, _preferredHeight = -1, _flexibleHeight = -1;
    // One above the 0 of a layout group, so a size set here overrides the group's own on the same
    // object.
    int _layoutPriority = 1;
};

} // namespace Corvane::Engine
