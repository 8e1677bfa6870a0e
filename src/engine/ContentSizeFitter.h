#pragma once

#include "engine/Behaviour.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutSetting.h"

namespace Corvane::Engine {

// Sizes its own rect to the min or preferred size of its layout elements.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    static void DescribeCopy(CopyDescription<ContentSizeFitter>& d);

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode v) { SetLayoutSetting(*this, _fit[0], v); }
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode v) { SetLayoutSetting(*this, _fit[1], v); }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Corvane::Engine
