#pragma once

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The daily win and lose screens' templates, for the game scene.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate {

void Register();
void AddTo(VaneUI::UiSceneSettings& settings);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenTemplate
