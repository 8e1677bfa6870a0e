#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The cup window's template.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupWindowTemplate {

// Registers the window's builder (again: the same one).
void Register();
// Lists the window with a scene's windows, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCupWindowTemplate
