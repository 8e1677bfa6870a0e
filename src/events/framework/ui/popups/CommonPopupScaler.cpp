/*
 * Fits a popup's body to its parent's width and gives the derived scalers their null-tolerant
 * steps for sizing and placing blocks.
 */
#include "events/framework/ui/popups/CommonPopupScaler.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

void CommonPopupScaler::DescribeCopy(Engine::CopyDescription<CommonPopupScaler>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonPopupScaler::_popupRt)
        .Field(&CommonPopupScaler::_minIndent)
        .Field(&CommonPopupScaler::_maxWidth);
}

void CommonPopupScaler::SetHeight(Engine::RectTransform* rt, float height) {
    if (rt)
        rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

void CommonPopupScaler::PlaceAt(Engine::RectTransform* rt, float y) {
    // Anchored y grows upwards, so a distance down is negated; x is kept.
    if (rt)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -y});
}

void CommonPopupScaler::ConfigureWidth(Engine::RectTransform* parent) {
    if (!parent) {
        _width = _maxWidth;
        return;
    }
    // With the default fields a parent 375 wide leaves 343, capped to 327; one 320 wide gives 288.
    _width = std::min(_maxWidth, parent->rect().width - 2 * _minIndent);
    if (auto* body = _popupRt.Get())
        body->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, _width);
}

} // namespace Corvane::Tallyrun::Events::Core
