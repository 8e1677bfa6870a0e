#pragma once

#include "ui/runtime/BaseSceneController.h"

#include <memory>

namespace Corvane::Tallyrun {

class DeepLinkController;
class IMenuSceneWindows;

// The menu scene: takes the arguments the last scene left, prepares the
// default game, opens the first window and, one frame later, routes the
// kept deep link. The windows are those the scene's context bound; without
// them the scene opens none.
class MenuSceneController final : public BaseSceneController {
public:
    void OnUnload() override;

protected:
    Engine::Routine StartRoutine() override;
    void OnDestroy() override;

private:
    std::shared_ptr<DeepLinkController> _deepLinks;
    std::shared_ptr<IMenuSceneWindows> _windows;
};

} // namespace Corvane::Tallyrun
