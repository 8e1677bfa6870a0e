/*
 * Adds the rate-us prompt's windows to the scene and points the project's adapter at the scene's
 * window manager, or does nothing when the project has no adapter.
 */
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "platform/ui/rateus/RateUsTemplates.h"
#include "platform/ui/rateus/RateUsUiAdapter.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The rate-us prompt, where the project has the module.
void AddRateUsWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    if (!s.RateUsUi) {
        return;
    }
    Platform::RateUsTemplates::Register({ScenePanelSprite(s.Assets), SceneSprite(s.Assets, "star")});
    Platform::RateUsTemplates::AddTo(windows);
    // Windows comes from SceneFrame::Make, so the frame must exist first.
    s.RateUsUi->SetWindowsManager(s.Windows);
}

} // namespace

const GameScenePart RateUsPart{AddRateUsWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
