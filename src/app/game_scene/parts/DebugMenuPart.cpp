/*
 * Adds the developer's tools to the game scene: the debug menu, the settings debug page and the
 * overlay of pairs on the board. The window templates are handled in the AddWindows round. The
 * overlay is separate: the scene creates and disposes it through two GameScene calls, and _pairs
 * owns it in between. RuntimeDebugMenuController::IsAllowed guards both the settings page and the
 * overlay.
 */
#include "app/debug/RuntimeDebugMenuController.h"
#include "app/debug/RuntimeDebugMenuTemplate.h"
#include "app/debug/SettingsDebugTemplate.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/debug/PairsView.h"
#include "records/user/UserProfileManager.h"
#include "ui/runtime/UpdateProvider.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The developer menu over the game window, which the scene controller opens
// when the remote parameters ask for it, and in the same runs the settings
// debug page that the settings window opens.
void AddDebugMenuWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    // Registered in every run, while the settings page below is registered and added only where
    // the menu is allowed.
    RuntimeDebugMenuTemplate::Register();
    if (RuntimeDebugMenuController::IsAllowed()) {
        SettingsDebugTemplate::RegisterWindow();
        SettingsDebugTemplate::AddWindowTo(windows);
    }
}

} // namespace

const GameScenePart DebugMenuPart{AddDebugMenuWindows, nullptr};

void GameScene::CreatePairsOverlay() {
    const GameSceneServices& s = Services;
    // An overlay that exists is kept, so a second call neither replaces nor doubles it. The cells'
    // scroll content and the update source must be there already, or no overlay is made.
    if (_pairs || !RuntimeDebugMenuController::IsAllowed() || !s.Tree.ScrollCellsContent || !s.Update) {
        return;
    }
    PairsView::Services services;
    services.Receiver = s.ViewReceiver;
    services.GameEvents = s.Events;
    // Looks the cell up at each call and holds the board weakly. The result is null when the board
    // is gone, the id has no cell or the cell has no view. s.Controller must be set before this
    // point, as the weak pointer is taken once.
    services.FindCellView = [controller =
                                 std::weak_ptr(s.Controller)](Gameplay::CellId id) -> Engine::Transform* {
        const auto board = controller.lock();
        CellController* cell = board ? board->GetView(id) : nullptr;
        return cell && cell->View() ? cell->View()->transform() : nullptr;
    };
    services.Update = s.Update;
    // Read once, as the overlay's starting state; without a user profile it starts hidden.
    const bool showPairs = s.UserProfile && s.UserProfile->Dev().ShowPairs();
    _pairs = std::make_unique<PairsView>(showPairs, s.Tree.ScrollCellsContent, std::move(services));
}

void GameScene::DisposePairsOverlay() {
    // Does nothing when there is no overlay, and lets CreatePairsOverlay make a new one
    // afterwards.
    _pairs.reset();
}

} // namespace Corvane::Tallyrun::GameUi
