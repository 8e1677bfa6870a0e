#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "menus/windows/SettingsWindowsTemplates.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The settings window, where the start-up bound its services.
void AddSettingsWindow(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    if (s.HasSettingsWindow) {
        Menus::SettingsWindowsTemplates::Register();
        Menus::SettingsWindowsTemplates::AddTo(windows);
    }
}

} // namespace

const GameScenePart SettingsWindowPart{AddSettingsWindow, nullptr};

} // namespace Corvane::Tallyrun::GameUi
