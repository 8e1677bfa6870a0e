#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The sheet's two templates, registered as the phone and tablet variants of
// "ActionSheetWindowView": a bottom panel over a dimmed background, and a
// popover panel with an arrow.
namespace Corvane::Tallyrun::ActionSheetTemplates {

void Register();
// Lets a scene's windows manager open the sheet.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::ActionSheetTemplates
