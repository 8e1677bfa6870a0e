/*
 * Puts the Android sprite on the Image beside it when the object wakes, and does nothing where
 * there is no Image.
 */
#include "ui/helpers/AppIcon.h"

#include "engine/image/Image.h"

namespace Corvane::Tallyrun::UI {

void AppIcon::DescribeCopy(Engine::CopyDescription<AppIcon>& d) {
    d.Base<Engine::Behaviour>().Field(&AppIcon::_iconAndroid).Field(&AppIcon::_iconIOS);
}

void AppIcon::Awake() {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetSprite(_iconAndroid);
    }
}

} // namespace Corvane::Tallyrun::UI
