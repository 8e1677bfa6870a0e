#pragma once

#include "base/Exceptions.h"
#include "core/runtime/StatusBarStyle.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/ui/WinScreenWindows.h"
#include "session/api/platform/IVaneUtils.h"

#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Tallyrun::Events::Binding {

// What a window that has just opened asks of the device's status bar.
struct OpenedWindowStatusBar {
    bool IsLoadingScreen = false;
    bool WantsStatusBar = false;
    Corvane::Core::StatusBarStyle Style = Corvane::Core::StatusBarStyle::Default;
};

// The windows the events open theirs in (the menu scene's; the game
// scene's for a screen opened from a result card, see WinScreenWindows.h),
// the way to the main menu, and the way back to the win screen (one window
// back). It also keeps the device's status bar in step with each window
// that opens.
class EventsAdapterUi final : public Core::IEventsAdapterUi, public Core::IEventsAdapterWinScreen {
public:
    // The services outlive the adapter; `utils` may be null (the status bar
    // is then left alone).
    EventsAdapterUi(const EventsBindingServices& services, std::shared_ptr<Platform::IVaneUtils> utils)
        : _services(&services), _utils(std::move(utils)) {}

    // The shell calls this for every window the windows manager opens: the
    // loading screen shows the bar dark, any other window shows it in its
    // own style or hides it. A show repeats only after a hide.
    void OnWindowOpened(const OpenedWindowStatusBar& window) {
        if (!_utils) {
            return;
        }
        if (!window.IsLoadingScreen && !window.WantsStatusBar) {
            _utils->HideStatusBar();
            return;
        }
        if (!_utils->IsStatusBarShowLastInvoke()) {
            _utils->ShowStatusBar();
        }
        _utils->SetStatusBar(window.IsLoadingScreen ? Corvane::Core::StatusBarStyle::Dark : window.Style);
    }

    // The game scene's windows, handed over as it starts; a new hand-over
    // ends what an earlier one served.
    void SetWinScreenWindows(Core::WinScreenWindows windows) {
        _winScreen = std::move(windows);
        _servesWinScreen = false;
    }
    bool OpenFromWinScreen(const std::function<bool()>& open) override;

    // Throws InvalidOperationException while no scene with windows is open
    // for the events.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        if (VaneUI::IWindowsManager* manager = MenuWindows()) {
            return *manager;
        }
        if (VaneUI::IWindowsManager* manager = WinScreenManager()) {
            return *manager;
        }
        throw Base::InvalidOperationException("No scene with windows is open.");
    }
    void OpenStartScreen() override {
        if (_services->OpenMainMenu) {
            _services->OpenMainMenu();
        }
    }
    // Back over the result screen's windows while they serve a screen opened
    // from a card; else the services' way back.
    void ReturnToWinScreen() override {
        if (!MenuWindows() && WinScreenManager() && _winScreen.Back) {
            _winScreen.Back();
        } else if (_services->Back) {
            _services->Back();
        }
    }

private:
    VaneUI::IWindowsManager* MenuWindows() const {
        return _services->WindowsManager ? _services->WindowsManager() : nullptr;
    }
    // The result screen's windows while they serve a card's screen: during
    // its opening, then until the result window is on top again.
    VaneUI::IWindowsManager* WinScreenManager();

    const EventsBindingServices* _services;
    std::shared_ptr<Platform::IVaneUtils> _utils;
    Core::WinScreenWindows _winScreen;
    bool _servesWinScreen = false;
    bool _openingFromWinScreen = false;
};

} // namespace Corvane::Tallyrun::Events::Binding
