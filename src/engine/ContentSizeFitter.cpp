#include "engine/ContentSizeFitter.h"

#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

void ContentSizeFitter::DescribeCopy(CopyDescription<ContentSizeFitter>& d) {
    d.Base<Behaviour>().Field(&ContentSizeFitter::_fit);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = _fit[axis];
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform* rt = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Corvane::Engine
