#include "menus/windows/LoaderWindowView.h"

namespace Corvane::Tallyrun::Menus {

void LoaderWindowView::OnUnsubscribe() {
    if (StoreLoader* loader = _storeLoader.Get()) {
        loader->Hide();
    }
}

} // namespace Corvane::Tallyrun::Menus
