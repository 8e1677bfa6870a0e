#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The tutorial window's view template, made in code.
namespace Corvane::Tallyrun::GameUi::TutorialWindowTemplate {

constexpr const char* Name = "TutorialWindowView";
// The skip button's text until a how-to-play tutorial swaps it.
constexpr const char* SkipKey = "tutorial_skip";

// Registers the builder under Name for TutorialWindowView (a second call
// replaces the first). `hand` is the pointing hand, its fingertip the
// pivot; without one the hands are plain squares.
void Register(std::shared_ptr<Engine::Sprite> hand = nullptr);
// Adds the template to the scene's registry, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::GameUi::TutorialWindowTemplate
