#pragma once

#include "base/Exceptions.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/controller/EventsAdapters.h"

namespace Corvane::Tallyrun::Events::Binding {

// The windows the events open theirs in, the way to the main menu, and the
// way back to the win screen (one window back).
class EventsAdapterUi final : public Core::IEventsAdapterUi {
public:
    // The services outlive the adapter.
    explicit EventsAdapterUi(const EventsBindingServices& services) : _services(&services) {}

    // Throws InvalidOperationException while no scene with windows is open.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        if (VaneUI::IWindowsManager* manager = _services->WindowsManager ? _services->WindowsManager() : nullptr) {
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
};

} // namespace Corvane::Tallyrun::Events::Binding
