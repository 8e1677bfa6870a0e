#pragma once

#include "base/Exceptions.h"
#include "core/runtime/StatusBarStyle.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/controller/EventsAdapters.h"
#include "session/api/platform/IVaneUtils.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Binding {

// What a window that has just opened asks of the device's status bar.
struct OpenedWindowStatusBar {
    bool IsLoadingScreen = false;
    bool WantsStatusBar = false;
    Corvane::Core::StatusBarStyle Style = Corvane::Core::StatusBarStyle::Default;
};

// The windows the events open theirs in, the way to the main menu, and the
// way back to the win screen (one window back). It also keeps the device's
// status bar in step with each window that opens.
class EventsAdapterUi final : public Core::IEventsAdapterUi {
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

    // Throws InvalidOperationException while no scene with windows is open.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        if (VaneUI::IWindowsManager* manager =
                _services->WindowsManager ? _services->WindowsManager() : nullptr) {
            return *manager;
        }
        throw Base::InvalidOperationException("No scene with windows is open.");
    }
    void OpenStartScreen() override {
        if (_services->OpenMainMenu) {
            _services->OpenMainMenu();
        }
    }
    void ReturnToWinScreen() override {
        if (_services->Back) {
            _services->Back();
        }
    }

private:
    const EventsBindingServices* _services;
    std::shared_ptr<Platform::IVaneUtils> _utils;
};

} // namespace Corvane::Tallyrun::Events::Binding
