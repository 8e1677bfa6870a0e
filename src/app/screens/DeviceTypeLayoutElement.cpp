/*
 * Applies a list of device-dependent minimum sizes to a layout element, choosing each value when
 * Apply runs.
 */
#include "app/screens/DeviceTypeLayoutElement.h"

#include "app/screens/DeviceSpecificPick.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"

namespace Corvane::Tallyrun {

void DeviceTypeLayoutElement::DescribeCopy(Engine::CopyDescription<DeviceTypeLayoutElement>& d) {
    d.Base<DeviceSpecificComponent>().Field(&DeviceTypeLayoutElement::_overrides);
}

void DeviceTypeLayoutElement::Apply() {
    // Looked up on demand, so an element missing at waking can still be found at the next
    // orientation change.
    if (!_layoutElement.Get()) {
        _layoutElement = gameObject()->GetComponent<Engine::LayoutElement>();
    }
    Engine::LayoutElement* element = _layoutElement.Get();
    if (!element) {
        return;
    }
    using Name = LayoutElementPropertyInfo::PropertyName;
    // Entries apply in list order, so with two MinWidth entries of 100 and 120 the width ends at
    // 120.
    for (const LayoutElementPropertyInfo& info : _overrides) {
        const float picked = PickForDevice(info.value, info.valueTablet, info.valueTabletLandscape);
        if (info.name == Name::MinWidth) {
            element->SetMinWidth(picked);
        } else if (info.name == Name::MinHeight) {
            element->SetMinHeight(picked);
        }
    }
}

} // namespace Corvane::Tallyrun
