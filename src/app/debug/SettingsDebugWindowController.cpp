/*
 * Connects the debug window's view to a page controller that it owns. Subscribing wires the ways
 * back and then the page; unsubscribing releases the escape handler, while the view drops its own
 * listeners.
 */
#include "app/debug/SettingsDebugWindowController.h"

#include "app/context/ProjectServices.h"
#include "app/debug/SettingsDebugController.h"
#include "l10n/LocalizationControllerBase.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun {

// The services are given in the order of the struct's fields; the two profile managers may be
// null.
SettingsDebugWindowController::SettingsDebugWindowController()
    : _controller(std::make_unique<SettingsDebugController>(SettingsDebugController::Services{
          FindService<Data::GameProfileManager>(), FindService<Data::UserProfileManager>(),
          FindService<Localization::LocalizationController>()})) {}

// Defined here, where SettingsDebugController is a complete type, as the unique_ptr needs to
// delete it.
SettingsDebugWindowController::~SettingsDebugWindowController() = default;

void SettingsDebugWindowController::OnSubscribe() {
    SettingsDebugWindowView* view = View();
    if (!view)
        return;
    const auto back = [this] { Manager()->Back(); };
    if (view->BackButton)
        view->BackButton->Subscribe(back);
    Manager()->SetOnEscape(back);
    if (view->Content) {
        // The page's labels and switches are read once its controller is
        // connected: a window shows before it subscribes.
        view->Content->Subscribe(*_controller);
        view->Content->OnShow();
    }
}

void SettingsDebugWindowController::OnUnsubscribe() {
    // The handler holds this controller's pointer, so it must not outlive the subscription.
    Manager()->SetOnEscape(nullptr);
}

} // namespace Corvane::Tallyrun
