/*
 * Keeps one slot per runtime pointing at the scene controller that started last, filled by the
 * start routine and emptied on destruction.
 */
#include "ui/runtime/BaseSceneController.h"

#include "core/runtime/Runtime.h"

namespace Corvane::Tallyrun {

namespace {
struct Actual {
    BaseSceneController* Controller = nullptr;
};
BaseSceneController*& ActualSlot() {
    return Core::Runtime::Current().GetOrCreate<Actual>().Controller;
}
} // namespace

BaseSceneController* BaseSceneController::ActualSceneController() {
    return ActualSlot();
}

void BaseSceneController::Start() {
    StartCoroutine(StartRoutine());
}

void BaseSceneController::OnDestroy() {
    // Another controller may have taken the slot already; clearing it unconditionally would lose
    // that newer one.
    if (ActualSlot() == this) {
        ActualSlot() = nullptr;
    }
}

Engine::Routine BaseSceneController::StartRoutine() {
    ActualSlot() = this;
    InitializeUI();
    co_yield nullptr;
}

} // namespace Corvane::Tallyrun
