#pragma once

#include "base/Subscription.h"
#include "ui/runtime/BaseSceneController.h"

#include <memory>

namespace Corvane::Tallyrun {

class DeepLinkController;
class IMenuSceneWindows;
namespace Data {
class MainWindowArgs;
}

// The menu scene: takes the arguments the last scene left, prepares the
// default game, opens the first window (the event screen of an event game
// the player comes back from, else the main menu) and, one frame later, routes the
// kept deep link; a link that came while a popup covered the main menu is
// routed once the main menu is on top again. The windows are those the scene's context bound; without
// them the scene opens none.
class MenuSceneController final : public BaseSceneController {
public:
    void OnUnload() override;
    VaneUI::IWindowsManager* WindowsManager() const override;

protected:
    Engine::Routine StartRoutine() override;
    void OnDestroy() override;

private:
    // The event screen of the event game the player comes back from; false
    // when there is none to open (no event game, a finished team race, an
    // event that ended meanwhile), and the main menu opens.
    bool OpenEventScreen(const Data::MainWindowArgs& args);
    // Back from a day's game, the calendar over the main menu.
    void OpenCalendarAfterDay(const Data::MainWindowArgs& args);
    // Waits (a few frames at most) for the main menu to take input again,
    // then routes the kept link.
    Engine::Routine RouteKeptLinkRoutine();

private:
    std::shared_ptr<DeepLinkController> _deepLinks;
    std::shared_ptr<IMenuSceneWindows> _windows;
    Base::Subscription _windowClosed;
    bool _routing = false;
};

} // namespace Corvane::Tallyrun
