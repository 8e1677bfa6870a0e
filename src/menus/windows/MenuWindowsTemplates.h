#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The view templates of the menus' small windows, made in code: the restart
// confirmation, the skip-tutorial popup, the loader and the splash.
namespace Corvane::Tallyrun::Menus::MenuWindowsTemplates {

// The pictures; a missing one shows as a plain shape.
struct Sprites {
    // A white rounded panel, sliced, for the cards and buttons.
    std::shared_ptr<Engine::Sprite> Panel;
    // White, tinted: the loader's spinner.
    std::shared_ptr<Engine::Sprite> Spinner;
    // The game's icon, in its own colours.
    std::shared_ptr<Engine::Sprite> Icon;
};

// The loader's backdrop, fade and turn.
inline constexpr float LoaderBackAlpha = 0.5f;
inline constexpr float LoaderFadeSeconds = 0.2f;
inline constexpr float LoaderTurnSeconds = 1.0f;

// Registers every builder (a second call replaces the first).
void Register(Sprites sprites = {});
// Adds the templates each scene opens, for phones and tablets.
void AddMenuWindowsTo(VaneUI::UiSceneSettings& settings);  // restart, loader
void AddSplashTo(VaneUI::UiSceneSettings& settings);       // splash
void AddSkipTutorialTo(VaneUI::UiSceneSettings& settings); // skip tutorial, loader

} // namespace Corvane::Tallyrun::Menus::MenuWindowsTemplates
