#include "ui/helpers/AppIcon.h"

#include "engine/image/Image.h"

namespace Corvane::Tallyrun::UI {

void AppIcon::Awake() {
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetSprite(_iconAndroid);
    }
}

} // namespace Corvane::Tallyrun::UI
