/*
 * Turns a progress value into the fill of a radial image and the rotation of a dot that follows
 * the fill's end. Setup derives the start angle from the image's own settings, and SetProgress
 * measures from that angle, so a change to the image's origin or direction needs another Setup.
 */
#include "events/holiday/ui/steps/EventPreparationRadialProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
void Rotate(Engine::Transform* dot, float degrees) {
    if (dot) {
        dot->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
    }
}
} // namespace

void EventPreparationRadialProgressBar::DescribeCopy(
    Engine::CopyDescription<EventPreparationRadialProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationRadialProgressBar::_background)
        .Reference(&EventPreparationRadialProgressBar::_loadingBar)
        .Reference(&EventPreparationRadialProgressBar::_dotStatic)
        .Reference(&EventPreparationRadialProgressBar::_dotDynamic)
        .Field(&EventPreparationRadialProgressBar::_showDotWithoutProgress);
}

void EventPreparationRadialProgressBar::Setup() {
    if (_loadingBar) {
        _isClockwise = _loadingBar->fillClockwise();
        _origin = _loadingBar->fillOrigin();
    }
    // A quarter turn per origin step: bottom gives 180, right 270, top 360 and left 450, which is
    // the same direction as 90.
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    Rotate(_dotStatic.Get(), _startAngle);
    Rotate(_dotDynamic.Get(), _startAngle);
    SetActiveDots(_showDotWithoutProgress);
}

void EventPreparationRadialProgressBar::SetProgress(float value) {
    // A value of 0.9995 is drawn as 0.999 and keeps the gap, while one within 0.0001 of 1 closes
    // the ring.
    if (std::abs(value - 1) > 0.0001f && value > VisualProgressMax) {
        value = VisualProgressMax;
    }
    if (_loadingBar) {
        _loadingBar->SetFillAmount(value);
    }
    // Clockwise is the negative direction: from a start of 180, a quarter filled puts the dot at
    // 180 - 90 = 90.
    Rotate(_dotDynamic.Get(), _isClockwise ? _startAngle - 360 * value : _startAngle + 360 * value);
    SetActiveDots(value > VisualProgressMin);
}

void EventPreparationRadialProgressBar::SetActiveDots(bool active) {
    for (Engine::Transform* dot : {_dotStatic.Get(), _dotDynamic.Get()}) {
        if (dot) {
            dot->gameObject()->SetActive(active);
        }
    }
}

float EventPreparationRadialProgressBar::FillAmount() const {
    return _loadingBar ? _loadingBar->fillAmount() : 0;
}

} // namespace Corvane::Tallyrun::Events::Preparation
