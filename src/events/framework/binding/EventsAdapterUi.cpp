#include "events/framework/binding/EventsAdapterUi.h"

namespace Corvane::Tallyrun::Events::Binding {

bool EventsAdapterUi::OpenFromWinScreen(const std::function<bool()>& open) {
    VaneUI::IWindowsManager* windows = _winScreen.Windows ? _winScreen.Windows() : nullptr;
    if (!windows || MenuWindows()) {
        return open();
    }
    _servesWinScreen = true;
    const bool wasOpening = std::exchange(_openingFromWinScreen, true);
    bool opened = false;
    try {
        opened = open();
    } catch (...) {
        _openingFromWinScreen = wasOpening;
        _servesWinScreen = false;
        throw;
    }
    _openingFromWinScreen = wasOpening;
    // An opening that opened nothing leaves the result window on top.
    _servesWinScreen = opened;
    return opened;
}

VaneUI::IWindowsManager* EventsAdapterUi::WinScreenManager() {
    VaneUI::IWindowsManager* windows =
        _servesWinScreen && _winScreen.Windows ? _winScreen.Windows() : nullptr;
    if (windows && !_openingFromWinScreen && (!_winScreen.IsResultOnTop || _winScreen.IsResultOnTop())) {
        // Back on the result window: what was opened from it is gone.
        windows = nullptr;
    }
    _servesWinScreen = windows != nullptr;
    return windows;
}

} // namespace Corvane::Tallyrun::Events::Binding
