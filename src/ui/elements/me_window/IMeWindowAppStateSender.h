#pragma once

#include "base/Event.h"
#include "ui/elements/TabBarButtonType.h"
#include "ui/elements/me_window/MeWindowElementSettings.h"

namespace Corvane::UiElements {

class MeWindowController;

// The host's side of the Me window: it supplies the elements and answers
// taps, sounds and back. The window knows nothing of what elements mean.
class IMeWindowAppStateSender {
public:
    virtual ~IMeWindowAppStateSender() = default;
    // Raised when what the elements show may have changed; the window lays
    // its controls out again (it adds or drops elements only at Open).
    virtual Base::Event<>& RequestUpdate() = 0;
    // Called at every Open; the controller's toast is usable already.
    virtual MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) = 0;
    virtual void OnTabBarClick(TabBarButtonType type) = 0;
    virtual void OnClickSound() = 0;
    // Leave the window: the back key with no page to close.
    virtual void OnBack() = 0;
};

} // namespace Corvane::UiElements
