#include "events/framework/binding/EventsAdapterUi.h"

namespace Corvane::Tallyrun::Events::Binding {

bool EventsAdapterUi::OpenFromWinScreen(const std::function<bool()>& open) {
    VaneUI::IWindowsManager* windows = _winScreen.Windows ? _winScreen.Windows() : nullptr;
    if (!windows || MenuWindows()) {
        return open();
    }
    _servesWinScreen = true;
    // Set back however the opening ends: one that opened nothing, or threw,
    // leaves the result window on top and served by nobody.
    struct Restore {
        EventsAdapterUi& Self;
        bool WasOpening;
        bool Opened = false;
        ~Restore() {
            Self._openingFromWinScreen = WasOpening;
            Self._servesWinScreen = Opened;
        }
    } restore{*this, std::exchange(_openingFromWinScreen, true)};
    restore.Opened = open();
    return restore.Opened;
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
