/*
 * Connects the popup's two buttons to their actions: subscribing gives the view callbacks bound to
 * this controller, which act on the stored settings.
 */
#include "menus/windows/SkipTutorialWindowController.h"

#include "session/api/ISignalsToGameplaySender.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus {

void SkipTutorialWindowController::OnSubscribe() {
    if (SkipTutorialWindowView* view = View()) {
        view->SubscribeButtons([this] { OnSkip(); }, [this] { OnContinue(); });
    }
}

void SkipTutorialWindowController::OnSkip() {
    if (_settings.SignalsToGameplaySender) {
        _settings.SignalsToGameplaySender->SendTutorialForceComplete();
    }
}

void SkipTutorialWindowController::OnContinue() {
    // The action is optional. Going back happens either way, and after it.
    if (_settings.OnContinue) {
        _settings.OnContinue();
    }
    Manager()->Back();
}

} // namespace Corvane::Tallyrun::Menus
