#include "ui/runtime/BaseSceneController.h"

namespace Corvane::Tallyrun {

void BaseSceneController::Start() { StartCoroutine(StartRoutine()); }

void BaseSceneController::OnDestroy() {
    if (_actual == this) {
        _actual = nullptr;
    }
}

Engine::Routine BaseSceneController::StartRoutine() {
    _actual = this;
    InitializeUI();
    co_yield nullptr;
}

} // namespace Corvane::Tallyrun
