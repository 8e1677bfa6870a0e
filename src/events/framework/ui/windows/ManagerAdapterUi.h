#pragma once

#include "events/framework/contract/EventsAdapters.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core {

// The events' UI adapter over a windows manager alone, for pages and checks
// without the game's screens: opening the start or the win screen does
// nothing. The manager outlives it.
class ManagerAdapterUi final : public IEventsAdapterUi {
public:
    explicit ManagerAdapterUi(VaneUI::IWindowsManager& manager) : _manager(manager) {}
    VaneUI::IWindowsManager& GetWindowsManager() override { return _manager; }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}

private:
    VaneUI::IWindowsManager& _manager;
};

} // namespace Corvane::Tallyrun::Events::Core
