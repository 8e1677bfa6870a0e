#pragma once

#include "engine/LayoutGroup.h"
#include "engine/LayoutSetting.h"

namespace Corvane::Engine {

// Lays the children out in a row or a column with spacing. With child
// control a child's size is set from its min, preferred and flexible sizes;
// with force expand every child counts as flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void DescribeCopy(CopyDescription<HorizontalOrVerticalLayoutGroup>& d);

    float spacing() const { return _spacing; }
    void SetSpacing(float v) { SetLayoutSetting(*this, _spacing, v); }
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool v) { SetLayoutSetting(*this, _forceExpand[0], v); }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool v) { SetLayoutSetting(*this, _forceExpand[1], v); }
    bool childControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool v) { SetLayoutSetting(*this, _control[0], v); }
    bool childControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool v) { SetLayoutSetting(*this, _control[1], v); }
    bool childScaleWidth() const { return _useScale[0]; }
    void SetChildScaleWidth(bool v) { SetLayoutSetting(*this, _useScale[0], v); }
    bool childScaleHeight() const { return _useScale[1]; }
    void SetChildScaleHeight(bool v) { SetLayoutSetting(*this, _useScale[1], v); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float _spacing = 0;
    bool _forceExpand[2] = {true, true};
    bool _control[2] = {true, true};
    bool _useScale[2] = {false, false};
};

} // namespace Corvane::Engine
