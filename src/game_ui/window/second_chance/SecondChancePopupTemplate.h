#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The second-chance popup's view template.
namespace Corvane::Tallyrun::GameUi::SecondChancePopupTemplate {

struct Sprites {
    std::shared_ptr<Engine::Sprite> Panel;    // the card and buttons, sliced; may be null
    std::shared_ptr<Engine::Sprite> AddsIcon; // the add booster's icon; may be null
};

void Register(Sprites sprites);
// Adds the popup to the phone and tablet registries.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::GameUi::SecondChancePopupTemplate
