#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The game window's view template, made in code.
namespace Corvane::Tallyrun::GameUi::GameWindowTemplate {

constexpr const char* Name = "GameWindowView";

// Registers the builder under Name for GameWindowView (once per process is
// enough; a second call replaces the first).
void Register();
// Adds the template to the scene's registry, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::GameUi::GameWindowTemplate
