/*
 * Clears the window manager's escape action when the splash controller is initialised.
 */
#include "menus/windows/SplashWindowController.h"

#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus {

void SplashWindowController::OnInit() {
    Manager()->SetOnEscape(nullptr);
}

} // namespace Corvane::Tallyrun::Menus
