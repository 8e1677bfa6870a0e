#pragma once

#include "ui/runtime/BaseSceneController.h"

#include <memory>

namespace Corvane::Tallyrun {

class DeepLinkController;

// The menu scene: takes the arguments the last scene left, prepares the
// default game, opens the first window and, one frame later, routes the
// kept deep link.
class MenuSceneController final : public BaseSceneController {
public:
    // Whether the main menu is the window on top.
    bool IsMainScreenOnTop() const { return _mainScreenShown; }
    void OnUnload() override;

protected:
    Engine::Routine StartRoutine() override;
    void OnDestroy() override;

private:
    bool _mainScreenShown = false;
    std::shared_ptr<DeepLinkController> _deepLinks;
};

} // namespace Corvane::Tallyrun
