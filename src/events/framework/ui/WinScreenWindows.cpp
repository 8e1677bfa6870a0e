/*
 * Opens an event's screen through the UI adapter when that also implements
 * IEventsAdapterWinScreen.
 */
#include "events/framework/ui/WinScreenWindows.h"

#include "events/framework/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::Core {

bool OpenFromWinScreen(SubControllerUi& ui, const std::function<bool()>& open) {
    // Casting a null adapter gives null, so before Initialize `open` simply runs.
    if (auto* door = dynamic_cast<IEventsAdapterWinScreen*>(ui.AdapterUi())) {
        return door->OpenFromWinScreen(open);
    }
    return open();
}

} // namespace Corvane::Tallyrun::Events::Core
