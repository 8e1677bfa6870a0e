#pragma once

#include "ui/runtime/BaseSceneController.h"

namespace Corvane::Tallyrun {

// The splash while start-up finishes (the scene's windows, built with the
// scene, show it); then the menu, or the tutorial's game on a first run.
class BootstrapSceneController final : public BaseSceneController {
protected:
    Engine::Routine StartRoutine() override;
};

} // namespace Corvane::Tallyrun
