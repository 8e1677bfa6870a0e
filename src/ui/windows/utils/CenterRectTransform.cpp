/*
 * Recomputes the rectangle's anchored y from two border rectangles whenever either border's
 * anchored y has moved by 0.01 or more since the last pass. x is left as it is.
 */
#include "ui/windows/utils/CenterRectTransform.h"

#include "engine/RectTransform.h"

#include <cmath>

namespace Corvane::VaneUI {

void CenterRectTransform::DescribeCopy(Engine::CopyDescription<CenterRectTransform>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CenterRectTransform::_topBorder)
        .Reference(&CenterRectTransform::_bottomBorder);
}

void CenterRectTransform::Center() {
    if (!_topBorder || !_bottomBorder)
        return;
    const float a = _topBorder->anchoredPosition().y;
    const float b = _bottomBorder->anchoredPosition().y;
    if (std::abs(a - _previousTop) < 0.01f && std::abs(b - _previousBottom) < 0.01f)
        return;
    _previousTop = a;
    _previousBottom = b;
    Engine::RectTransform* rect = rectTransform();
    auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent());
    if (!parent)
        return;
    const float height = parent->rect().height;
    // Both edges are measured from the parent's bottom. With height 1000 and borders 100 high,
    // pivots centred, at y 50 (anchor 0) and -50 (anchor 1), lower is 100 and upper 900; the
    // middle, 500, becomes 0 for anchorMin.y 0.5.
    const float lower = b + height * _bottomBorder->anchorMin().y +
                        _bottomBorder->rect().height * (1 - _bottomBorder->pivot().y);
    const float upper =
        a + height * _topBorder->anchorMax().y - _topBorder->rect().height * (1 - _topBorder->pivot().y);
    rect->SetAnchoredPosition(
        {rect->anchoredPosition().x, lower + (upper - lower) / 2 - height * rect->anchorMin().y});
}

} // namespace Corvane::VaneUI
