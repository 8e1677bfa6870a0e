#pragma once

#include "base/Subscription.h"
#include "ui/runtime/BaseSceneController.h"

#include <memory>

namespace Corvane::Tallyrun {

class DeepLinkController;
class IMenuSceneWindows;

// The menu scene: takes the arguments the last scene left, prepares the
// default game, opens the first window and, one frame later, routes the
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
