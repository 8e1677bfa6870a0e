#pragma once

#include "core/di/TypeKey.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>

namespace Corvane::Tallyrun::Data {
class GameProfileManager;
}

// Shortcuts over the windows manager that screens and module adapters share.
// Main thread only. Where a manager is an engine object (the scene's
// windows manager is), the waits notice its destruction and stop; any other
// manager must outlive the waits.
namespace Corvane::Tallyrun::UI::WindowsManagerExtensions {

// False when no window is open; otherwise whether the top window has the
// controller's screen id.
bool IsTop(const VaneUI::IWindowsManager& manager, const VaneUI::IWindowController& controller);

// In the menu scene, back to (or open) the main menu. In any other scene the
// main window's arguments become the default game (not back from the game
// screen, no game data) in `profile` (when given) and the menu scene loads.
void OpenMainMenu(VaneUI::IWindowsManager& manager, Data::GameProfileManager* profile);

// Back to the first open result window that is not on top, in this order:
// the game's win screen, the daily challenge's win screen, its lose screen
// (no transition). When none qualifies, one step back.
void ReturnToWinScreen(VaneUI::IWindowsManager& manager);

// With a window of that type open: nothing when it is on top, otherwise back
// to it (no transition). With none open: opens one as a full window.
void BackOrOpen(VaneUI::IWindowsManager& manager, const Core::TypeKey& controllerType);
// False when none is open; otherwise closes it, showing the previous window.
bool CloseIfOpened(VaneUI::IWindowsManager& manager, const Core::TypeKey& controllerType);
// Null when one is open already; otherwise what Open answers.
VaneUI::WindowControllerPtr OpenIfNotOpened(VaneUI::IWindowsManager& manager,
                                            const Core::TypeKey& controllerType, bool isPopup);

template <typename T> void BackOrOpen(VaneUI::IWindowsManager& manager) {
    BackOrOpen(manager, Core::TypeKey::Of<T>());
}
template <typename T> bool CloseIfOpened(VaneUI::IWindowsManager& manager) {
    return CloseIfOpened(manager, Core::TypeKey::Of<T>());
}
template <typename T> std::shared_ptr<T> OpenIfNotOpened(VaneUI::IWindowsManager& manager, bool isPopup) {
    return std::dynamic_pointer_cast<T>(OpenIfNotOpened(manager, Core::TypeKey::Of<T>(), isPopup));
}

// Completes once no popup is on top (`isTopPopup` asks the manager), one
// frame after that; also ends when the manager is destroyed. Ends as
// cancelled when `token` is, at the next frame.
Core::Tasks::Task<> AwaitClosingPopup(VaneUI::IWindowsManager& manager, std::function<bool()> isTopPopup,
                                      Core::Tasks::CancellationToken token = {});
// The same, asking the manager's IsTopPopup.
Core::Tasks::Task<> AwaitClosingPopup(VaneUI::IWindowsManager& manager,
                                      Core::Tasks::CancellationToken token = {});

// Completes one frame after a window of that type closes; a window that
// closed before the call is not noticed. Also ends when the manager is
// destroyed; ends as cancelled when `token` is.
Core::Tasks::Task<> AwaitClosing(VaneUI::IWindowsManager& manager, Core::TypeKey controllerType,
                                 Core::Tasks::CancellationToken token = {});
template <typename T>
Core::Tasks::Task<> AwaitClosing(VaneUI::IWindowsManager& manager,
                                 Core::Tasks::CancellationToken token = {}) {
    return AwaitClosing(manager, Core::TypeKey::Of<T>(), std::move(token));
}

} // namespace Corvane::Tallyrun::UI::WindowsManagerExtensions
