#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The game window's view template, made in code.
namespace Corvane::Tallyrun::GameUi::GameWindowTemplate {

constexpr const char* Name = "GameWindowView";

// The window's drawn pictures; a missing one shows as a plain square of its
// colour.
struct Sprites {
    // The onboarding hands; the fingertip is the hand's pivot, so it lands on
    // the button or cell the hand points at.
    std::shared_ptr<Engine::Sprite> Hand;
    // The best score's trophy, white, tinted gold.
    std::shared_ptr<Engine::Sprite> Trophy;
    // The coins counter's coin, white, tinted gold.
    std::shared_ptr<Engine::Sprite> Coin;
    // The top bar's back arrow (pointing left), settings gear and store bag,
    // white, tinted as the bar's texts; without them the buttons keep typed
    // marks.
    std::shared_ptr<Engine::Sprite> Back;
    std::shared_ptr<Engine::Sprite> Settings;
    std::shared_ptr<Engine::Sprite> Store;
};

// Registers the builder under Name for GameWindowView (once per process is
// enough; a second call replaces the first).
void Register(Sprites sprites = {});
// Adds the template to the scene's registry, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::GameUi::GameWindowTemplate
