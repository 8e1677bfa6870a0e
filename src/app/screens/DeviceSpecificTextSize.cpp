/*
 * Matches a text's font size to the device by choosing one of three stored sizes. OnAwake must
 * find the text component before Apply can have an effect; later calls reuse that handle.
 */
#include "app/screens/DeviceSpecificTextSize.h"

#include "app/screens/DeviceSpecificPick.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun {

void DeviceSpecificTextSize::DescribeCopy(Engine::CopyDescription<DeviceSpecificTextSize>& d) {
    d.Base<DeviceSpecificComponent>()
        .Field(&DeviceSpecificTextSize::_phone)
        .Field(&DeviceSpecificTextSize::_tablet)
        .Field(&DeviceSpecificTextSize::_tabletLand);
}

void DeviceSpecificTextSize::Setup(float phone, float tablet, float tabletLand) {
    _phone = phone;
    _tablet = tablet;
    _tabletLand = tabletLand;
}

void DeviceSpecificTextSize::OnAwake() {
    _text = gameObject()->GetComponent<Engine::TextComponent>();
    Apply();
}

void DeviceSpecificTextSize::Apply() {
    // An object without a text component leaves the handle empty, and the size is then skipped
    // quietly.
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetFontSize(PickForDevice(_phone, _tablet, _tabletLand));
    }
}

} // namespace Corvane::Tallyrun
