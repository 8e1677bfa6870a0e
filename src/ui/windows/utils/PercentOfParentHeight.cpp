/*
 * Turns a percentage, the parent's height and a safe area's bottom border into one anchored y.
 * Changed percentages, the safe area's applied event and orientation changes all lead to Place,
 * which recomputes everything and makes the subscriptions it needs.
 */
#include "ui/windows/utils/PercentOfParentHeight.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/utils/SafeAreaBorders.h"

namespace Corvane::VaneUI {

void PercentOfParentHeight::DescribeCopy(Engine::CopyDescription<PercentOfParentHeight>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&PercentOfParentHeight::_percent)
        .Reference(&PercentOfParentHeight::_safeArea)
        .Field(&PercentOfParentHeight::_changeOnLandscape)
        .Field(&PercentOfParentHeight::_percentOnLandscape);
}

void PercentOfParentHeight::SetPercent(float value) {
    if (value == _percent)
        return;
    _percent = value;
    Place();
}

void PercentOfParentHeight::SetPercentOnLandscape(float value) {
    if (value == _percentOnLandscape)
        return;
    _percentOnLandscape = value;
    Place();
}

void PercentOfParentHeight::SetChangeOnLandscape(bool value) {
    if (value == _changeOnLandscape)
        return;
    _changeOnLandscape = value;
    // Only the switch-off is handled here; when switched on, Place subscribes through Follow.
    if (!value)
        _orientationSubscription.Reset();
    Place();
}

// Subscribes at most once, and looks for the manager again on later calls while none was found.
void PercentOfParentHeight::Follow() {
    if (_orientationSubscription.Active())
        return;
    if (!_windowsManager)
        _windowsManager = GetComponentInParent<IWindowsManager>();
    if (!_windowsManager)
        return;
    _orientationSubscription =
        _windowsManager->OrientationChanged().Subscribe([this](VaneScreenOrientation) { Place(); });
}

void PercentOfParentHeight::Place() {
    // Until the safe area has applied, the rectangle is placed without its border, then placed
    // again on the event. The Active check stops repeated calls from subscribing twice.
    if (_safeArea && !_safeArea->IsApplied() && !_appliedSubscription.Active()) {
        _appliedSubscription = _safeArea->Applied().Subscribe([this] {
            _appliedSubscription.Reset();
            Place();
        });
    }
    float percent = _percent;
    if (_changeOnLandscape) {
        Follow();
        if (_windowsManager && !Matches(_windowsManager->Orientation(), VaneScreenOrientation::Portrait))
            percent = _percentOnLandscape;
    }
    Engine::RectTransform* rect = rectTransform();
    auto* parent = dynamic_cast<Engine::RectTransform*>(transform()->parent());
    if (!parent)
        return;
    const float height = parent->rect().height;
    float y = percent * height / 100.0f;
    if (_safeArea && _safeArea->IsApplied() && _safeArea->Bottom())
        y += _safeArea->Bottom()->rect().height;
    // Subtracting the anchor's height converts from the parent's bottom to anchored units: 25
    // percent of 800 plus a border of 34 gives 234, or -166 for anchorMin.y 0.5.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y - height * rect->anchorMin().y});
}

// Both callbacks capture this object, so neither may stay subscribed after it is destroyed.
void PercentOfParentHeight::OnDestroy() {
    _appliedSubscription.Reset();
    _orientationSubscription.Reset();
}

} // namespace Corvane::VaneUI
