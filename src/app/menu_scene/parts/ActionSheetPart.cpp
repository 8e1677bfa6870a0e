#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "app/screens/ActionSheetTemplates.h"
#include "app/screens/ActionSheetWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "session/preparation/RestartManager.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The continue-or-restart sheet of an event level and of the main menu's
// restart.
void AddActionSheetWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) {
    ActionSheetTemplates::AddTo(windows);
}

// The main menu offers the sheet while the stage restart is on.
void BindActionSheet(MenuSceneServices& s) {
    if (!s.Menu || !s.Restart) {
        return;
    }
    s.Menu->IsStageRestartEnabled = [restart = s.Restart] { return restart->IsEnabled(); };
    s.Menu->OpenContinueOrRestart = [windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows)](
                                        Engine::RectTransform* anchor, std::function<void()> newGame,
                                        std::function<void()> restartStage) {
        if (VaneUI::WindowsManager* manager = windows.Get()) {
            ActionSheetWindowController::Open(*manager, anchor, std::move(newGame), std::move(restartStage),
                                              "main_menu_new_game");
        }
    };
}

} // namespace

const MenuScenePart ActionSheetPart{AddActionSheetWindows, BindActionSheet};

} // namespace Corvane::Tallyrun::MenuScene
