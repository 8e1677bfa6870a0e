/*
 * Sets the screen's sleep timeout from the kind of window that just opened. Init stores two
 * callbacks and subscribes to opened windows; each one is reduced to a kind, from which
 * OnWindowOpened picks the timeout, applies it and then tells the listeners of Applied.
 */
#include "app/context/SleepTimeoutController.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/tutorial/TutorialWindowController.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun {

namespace {

// Classes derived from either controller count as that kind too.
OpenedWindowKind KindOf(const VaneUI::IWindowController& window) {
    if (dynamic_cast<const GameUi::GameWindowController*>(&window)) {
        return OpenedWindowKind::Game;
    }
    if (dynamic_cast<const GameUi::TutorialWindowController*>(&window)) {
        return OpenedWindowKind::Tutorial;
    }
    return OpenedWindowKind::Other;
}

} // namespace

SleepTimeoutController& SleepTimeoutController::Instance() {
    return Core::Runtime::Current().GetOrCreate<SleepTimeoutController>();
}

// Both arguments are checked before either is stored, so a throw leaves an earlier setup working.
void SleepTimeoutController::Init(AutoLockSetting isAutoLock, ScreenTimeout applyTimeout) {
    if (!isAutoLock) {
        throw Base::ArgumentNullException("userProfileManager");
    }
    if (!applyTimeout) {
        throw Base::ArgumentNullException("applyTimeout");
    }
    _isAutoLock = std::move(isAutoLock);
    _applyTimeout = std::move(applyTimeout);
    _windowOpened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
            if (window) {
                OnWindowOpened(KindOf(*window));
            }
        });
}

void SleepTimeoutController::OnWindowOpened(OpenedWindowKind window) {
    // While disabled, the screen keeps the timeout last applied.
    if (!_isEnabled || !_applyTimeout) {
        return;
    }
    std::int32_t timeout = SleepTimeout::SystemSetting;
    // A Game window with auto-lock off gives NeverSleep; with auto-lock on it gives SystemSetting.
    // For Other the setting is not even read.
    if (window != OpenedWindowKind::Other && !_isAutoLock()) {
        timeout = SleepTimeout::NeverSleep;
    }
    _applyTimeout(timeout);
    _applied.Invoke(timeout);
}

} // namespace Corvane::Tallyrun
