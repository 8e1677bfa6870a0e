/*
 * Fills a tutorial page's picture from type-erased data, then returns the height from the overload
 * without arguments.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersTutorialSliderPage.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersTutorialSliderPage::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersTutorialSliderPage>& d) {
    d.Base<Core::CommonTutorialSliderPage>().Reference(&SnakesAndLaddersTutorialSliderPage::_icon);
}

float SnakesAndLaddersTutorialSliderPage::ShowAndGetHeight(const std::any& specificData) {
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type; such data, like a null sprite, hides the picture.
    const auto* icon = std::any_cast<std::shared_ptr<Engine::Sprite>>(&specificData);
    if (Engine::Image* image = _icon.Get()) {
        const bool shown = icon && *icon;
        image->gameObject()->SetActive(shown);
        if (shown) {
            image->SetSprite(*icon);
            image->SetColor(Engine::Color::white());
        }
    }
    return ShowAndGetHeight();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
