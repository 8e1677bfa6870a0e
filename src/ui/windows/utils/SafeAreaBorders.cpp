/*
 * Turns the device's safe area into the thickness of up to four border rectangles. SetFullScreen
 * supplies the size to measure against, Start applies once if told to, and LateUpdate applies
 * again when SafeAreaMeasure reports a changed device. A finished apply marks the component as
 * applied and raises the base class's event.
 */
#include "ui/windows/utils/SafeAreaBorders.h"

#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::VaneUI {

void SafeAreaBorders::DescribeCopy(Engine::CopyDescription<SafeAreaBorders>& d) {
    d.Base<SafeAreaBase>()
        .Reference(&SafeAreaBorders::_fullScreen)
        .Reference(&SafeAreaBorders::_top)
        .Reference(&SafeAreaBorders::_bottom)
        .Reference(&SafeAreaBorders::_left)
        .Reference(&SafeAreaBorders::_right)
        .Field(&SafeAreaBorders::_autoApply);
}

void SafeAreaBorders::SetFullScreen(Engine::RectTransform* fullScreen) {
    _fullScreen = fullScreen;
    // Measure keeps a size it has already taken, so without this the old rectangle's size would
    // stay.
    _measure.Forget();
    if (_fullScreen)
        _measure.Measure(_fullScreen->rect().size());
}

void SafeAreaBorders::SetBorders(Engine::RectTransform* top, Engine::RectTransform* bottom,
                                 Engine::RectTransform* left, Engine::RectTransform* right) {
    _top = top;
    _bottom = bottom;
    _left = left;
    _right = right;
}

void SafeAreaBorders::Start() {
    if (_autoApply)
        ApplyForce();
}

void SafeAreaBorders::LateUpdate() {
    if (_measure.IsInitialized() && _measure.DeviceChanged())
        Apply();
}

void SafeAreaBorders::Apply(bool force) {
    if (!_fullScreen || !_measure.Measure(_fullScreen->rect().size()))
        return;
    const Engine::Vector2 size = _measure.Oriented();
    // Records the area and width that DeviceChanged compares with; otherwise LateUpdate would
    // apply again every frame.
    _measure.TakeArea(force);
    const Engine::Rect scaled = Utils::ScreenUtils::ScaledSafeArea(Engine::Rect{0, 0, size.x, size.y});
    using Axis = Engine::RectTransform::Axis;
    // For a size 2000 high and a scaled area at y 50 with height 1850, the top border gets 2000 -
    // 50 - 1850 = 100 and the bottom one 50.
    if (_top)
        _top->SetSizeWithCurrentAnchors(Axis::Vertical, size.y - scaled.y - scaled.height);
    if (_bottom)
        _bottom->SetSizeWithCurrentAnchors(Axis::Vertical, scaled.y);
    if (_left)
        _left->SetSizeWithCurrentAnchors(Axis::Horizontal, scaled.x);
    if (_right)
        _right->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x - scaled.x - scaled.width);
    _isApplied = true;
    RaiseApplied();
}

} // namespace Corvane::VaneUI
