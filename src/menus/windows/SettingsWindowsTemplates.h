#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The settings, sub-settings and about windows' templates.
namespace Corvane::Tallyrun::Menus::SettingsWindowsTemplates {

// Registers the three views in the current runtime; again replaces them.
void Register();
// The three windows, for both device kinds.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::Menus::SettingsWindowsTemplates
