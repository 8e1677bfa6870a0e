/*
 * Hides the spinner when the window unsubscribes, if a loader is set, and lists that loader in the
 * view's copy description.
 */
#include "menus/windows/LoaderWindowView.h"

namespace Corvane::Tallyrun::Menus {

void LoaderWindowView::DescribeCopy(Engine::CopyDescription<LoaderWindowView>& d) {
    d.Base<VaneUI::AbstractWindowView>().Reference(&LoaderWindowView::_storeLoader);
}

void LoaderWindowView::OnUnsubscribe() {
    if (StoreLoader* loader = _storeLoader.Get()) {
        loader->Hide();
    }
}

} // namespace Corvane::Tallyrun::Menus
