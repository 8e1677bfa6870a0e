/*
 * Matches a rectangle's width and height to the device by choosing one of three stored sizes.
 * OnAwake finds the rectangle and applies the first size, and orientation changes apply again
 * through the same handle.
 */
#include "app/screens/DeviceSpecificRectSize.h"

#include "app/screens/DeviceSpecificPick.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun {

void DeviceSpecificRectSize::DescribeCopy(Engine::CopyDescription<DeviceSpecificRectSize>& d) {
    d.Base<DeviceSpecificComponent>()
        .Field(&DeviceSpecificRectSize::_phone)
        .Field(&DeviceSpecificRectSize::_tablet)
        .Field(&DeviceSpecificRectSize::_tabletLand);
}

void DeviceSpecificRectSize::Setup(Engine::Vector2 phone, Engine::Vector2 tablet,
                                   Engine::Vector2 tabletLand) {
    _phone = phone;
    _tablet = tablet;
    _tabletLand = tabletLand;
}

void DeviceSpecificRectSize::OnAwake() {
    _rect = gameObject()->rectTransform();
    Apply();
}

void DeviceSpecificRectSize::Apply() {
    // An empty handle, as before waking or after the rectangle is destroyed, makes this do
    // nothing.
    if (Engine::RectTransform* rect = _rect.Get()) {
        rect->SetSizeDelta(PickForDevice(_phone, _tablet, _tabletLand));
    }
}

} // namespace Corvane::Tallyrun
