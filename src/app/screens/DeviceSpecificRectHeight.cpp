/*
 * Keeps a rectangle's height matched to the device by choosing among three stored values. Waking,
 * an orientation change and Override all end in Apply, which chooses afresh.
 */
#include "app/screens/DeviceSpecificRectHeight.h"

#include "app/screens/DeviceSpecificPick.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun {

void DeviceSpecificRectHeight::DescribeCopy(Engine::CopyDescription<DeviceSpecificRectHeight>& d) {
    d.Base<DeviceSpecificComponent>()
        .Field(&DeviceSpecificRectHeight::_phone)
        .Field(&DeviceSpecificRectHeight::_tablet)
        .Field(&DeviceSpecificRectHeight::_tabletLand);
}

void DeviceSpecificRectHeight::Setup(float phone, float tablet, float tabletLand) {
    _phone = phone;
    _tablet = tablet;
    _tabletLand = tabletLand;
}

void DeviceSpecificRectHeight::Override(float phone, float tablet, float tabletLand) {
    // A negative value means keep: Override(-1, 100, 0) leaves the phone height, sets the tablet
    // height to 100 and the landscape one to 0.
    if (phone >= 0) {
        _phone = phone;
    }
    if (tablet >= 0) {
        _tablet = tablet;
    }
    if (tabletLand >= 0) {
        _tabletLand = tabletLand;
    }
    Apply();
}

void DeviceSpecificRectHeight::OnAwake() {
    _rect = gameObject()->rectTransform();
    Apply();
}

void DeviceSpecificRectHeight::Apply() {
    // Before OnAwake the handle is empty, so an early Override just stores its values for waking
    // to apply.
    if (Engine::RectTransform* rect = _rect.Get()) {
        rect->SetSizeDelta({rect->sizeDelta().x, PickForDevice(_phone, _tablet, _tabletLand)});
    }
}

} // namespace Corvane::Tallyrun
