/*
 * Puts the sprite handed in as page data on the icon, then lets the base page show itself and give
 * the height.
 */
#include "events/shared/ui/EventTutorialAppIconPage.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Shared {

void EventTutorialAppIconPage::DescribeCopy(Engine::CopyDescription<EventTutorialAppIconPage>& d) {
    d.Base<Core::CommonTutorialSliderPage>().Reference(&EventTutorialAppIconPage::_icon);
}

float EventTutorialAppIconPage::ShowAndGetHeight(const std::any& specificData) {
    // The pointer form gives null instead of throwing when the data is empty or of another type; a
    // null sprite pointer is caught separately below.
    const auto* icon = std::any_cast<std::shared_ptr<Engine::Sprite>>(&specificData);
    if (Engine::Image* image = _icon.Get()) {
        const bool shown = icon && *icon;
        image->gameObject()->SetActive(shown);
        if (shown) {
            image->SetSprite(*icon);
            image->SetColor(Engine::Color::white());
        }
    }
    // The overload without arguments, so this does not call itself.
    return ShowAndGetHeight();
}

} // namespace Corvane::Tallyrun::Events::Shared
