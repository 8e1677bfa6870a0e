#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The main menu's view template, made in code: one tree for phones and
// tablets, its column centred and as wide as a phone; a tablet has a view
// per orientation.
namespace Corvane::Tallyrun::Menus::MainMenuTemplate {

// The view's drawn pictures; a missing one shows as a plain shape.
struct Sprites {
    // White, tinted: the coins counter's coin and the best score's trophy.
    std::shared_ptr<Engine::Sprite> Coin;
    std::shared_ptr<Engine::Sprite> Trophy;
    // The game's icon, in its own colours.
    std::shared_ptr<Engine::Sprite> Icon;
    // A white rounded panel, sliced, for the buttons.
    std::shared_ptr<Engine::Sprite> Panel;
};

// Registers the builder for MainMenuWindowView (a second call replaces the
// first).
void Register(Sprites sprites = {});
// Adds the template to the scene's registry, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::Menus::MainMenuTemplate
