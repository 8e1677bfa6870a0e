/*
 * Shows the store loader, if the view has one, and gives escape an empty handler when the window
 * subscribes.
 */
#include "menus/windows/LoaderWindowController.h"

#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus {

void LoaderWindowController::OnSubscribe() {
    Manager()->SetOnEscape([] {});
    if (LoaderWindowView* view = View()) {
        if (StoreLoader* loader = view->GetStoreLoader()) {
            loader->Show();
        }
    }
}

} // namespace Corvane::Tallyrun::Menus
