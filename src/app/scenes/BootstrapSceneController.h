#pragma once

#include "ui/runtime/BaseSceneController.h"

namespace Corvane::Tallyrun {

// The splash while start-up finishes; then the menu, or the tutorial's game
// on a first run.
class BootstrapSceneController final : public BaseSceneController {
protected:
    Engine::Routine StartRoutine() override;
    void InitializeUI() override;
};

} // namespace Corvane::Tallyrun
