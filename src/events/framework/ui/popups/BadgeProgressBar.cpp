/*
 * Draws progress as a radial fill with two dots that must stay on the ends of the arc. Initialize
 * has to run before SetProgress, because it turns the bar's fill settings into the start angle
 * that GetAngle counts from. SetProgress then drives the fill, the moving dot and the dots'
 * visibility from one adjusted value.
 */
#include "events/framework/ui/popups/BadgeProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::Core {

namespace {

constexpr float Tolerance = 0.0001f;

void TurnTo(Engine::Image* dot, float degrees) {
    if (dot)
        dot->transform()->SetLocalEulerAngles({0, 0, degrees});
}

void Enable(Engine::Image* dot, bool enabled) {
    if (dot)
        dot->SetEnabled(enabled);
}

} // namespace

void BadgeProgressBar::DescribeCopy(Engine::CopyDescription<BadgeProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BadgeProgressBar::_background)
        .Reference(&BadgeProgressBar::_loadingBar)
        .Reference(&BadgeProgressBar::_dotStatic)
        .Reference(&BadgeProgressBar::_dotDynamic);
}

void BadgeProgressBar::Initialize() {
    if (auto* bar = _loadingBar.Get()) {
        _isClockwise = bar->fillClockwise();
        _origin = bar->fillOrigin();
    }
    // Each origin step is a quarter turn: origin 0 starts at 180 degrees, origin 1 at 270. Without
    // a bar the member defaults apply, which gives 180.
    _startAngle = 180 + 90 * static_cast<float>(_origin);
    TurnTo(_dotStatic.Get(), _startAngle);
    TurnTo(_dotDynamic.Get(), _startAngle);
}

void BadgeProgressBar::SetProgress(float value) {
    // 0.99 is shown as 0.975, while a value within the tolerance of 1 passes unchanged and closes
    // the ring.
    _shown = value > _VisualProgressLimit && std::abs(value - 1) > Tolerance ? _VisualProgressLimit : value;
    if (auto* bar = _loadingBar.Get())
        bar->SetFillAmount(_shown);
    TurnTo(_dotDynamic.Get(), GetAngle(_shown));
    const bool dots = std::abs(_shown) > Tolerance;
    Enable(_dotStatic.Get(), dots);
    Enable(_dotDynamic.Get(), dots);
}

float BadgeProgressBar::GetAngle(float amount) const {
    // Clockwise lowers the angle: from 180, a quarter of the ring gives 180 - 90 = 90, and
    // counter-clockwise gives 270.
    return _isClockwise ? _startAngle - 360 * amount : _startAngle + 360 * amount;
}

void BadgeProgressBar::SetColor(Engine::Color colour, bool isFront) {
    if (!isFront) {
        if (auto* background = _background.Get())
            background->SetColor(colour);
        return;
    }
    for (auto* image : {_loadingBar.Get(), _dotStatic.Get(), _dotDynamic.Get()})
        if (image)
            image->SetColor(colour);
}

void BadgeProgressBar::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

} // namespace Corvane::Tallyrun::Events::Core
