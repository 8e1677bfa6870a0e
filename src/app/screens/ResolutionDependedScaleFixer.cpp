/*
 * Divides a rectangle's size by its canvas's scale on the axes chosen in Setup. Awake fills the
 * handles, then Start calls Fix if the flag asks for it; other code may also call Fix itself.
 * Until Awake has found the rectangle, Fix returns without a change.
 */
#include "app/screens/ResolutionDependedScaleFixer.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

#include <algorithm>

namespace Corvane::Tallyrun {

// _rectTransform isn't listed, since Awake takes it from the object's own game object.
void ResolutionDependedScaleFixer::DescribeCopy(Engine::CopyDescription<ResolutionDependedScaleFixer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ResolutionDependedScaleFixer::_canvasScaler)
        .Field(&ResolutionDependedScaleFixer::_fixVertical)
        .Field(&ResolutionDependedScaleFixer::_fixHorizontal)
        .Field(&ResolutionDependedScaleFixer::_autoFixOnStart);
}

void ResolutionDependedScaleFixer::Setup(bool fixVertical, bool fixHorizontal, bool autoFixOnStart,
                                         Engine::CanvasScaler* canvasScaler) {
    _fixVertical = fixVertical;
    _fixHorizontal = fixHorizontal;
    _autoFixOnStart = autoFixOnStart;
    // Null keeps a scaler set earlier, and Awake looks one up only when none is set.
    if (canvasScaler) {
        _canvasScaler = canvasScaler;
    }
}

void ResolutionDependedScaleFixer::Awake() {
    if (!_canvasScaler.Get()) {
        _canvasScaler = GetComponentInParent<Engine::CanvasScaler>();
    }
    _rectTransform = gameObject()->rectTransform();
}

void ResolutionDependedScaleFixer::Start() {
    if (_autoFixOnStart) {
        Fix();
    }
}

// Each call starts from the present size, so calls add up: height 6 at scale 2 gives 3, then 1.5,
// then 1, where the minimum holds it.
void ResolutionDependedScaleFixer::Fix() {
    Engine::CanvasScaler* scaler = _canvasScaler.Get();
    Engine::RectTransform* rect = _rectTransform.Get();
    if (!scaler || !rect) {
        return;
    }
    const float scale = Utils::ScreenUtils::GetScaleForExpandMode(*scaler);
    using Axis = Engine::RectTransform::Axis;
    if (_fixVertical) {
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, std::max(1.0f, rect->rect().height / scale));
    }
    if (_fixHorizontal) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, std::max(1.0f, rect->rect().width / scale));
    }
}

} // namespace Corvane::Tallyrun
