/*
 * Stands between the touch listener and the board's inputs: each listener event is raised again as
 * the provider's own through Forward, which checks the lock.
 */
#include "game_ui/board/input/InputProvider.h"

#include "engine/Input.h"
#include "session/api/ISignalsToViewReceiver.h"

namespace Corvane::Tallyrun::GameUi {

InputProvider::InputProvider(InputListener& listener,
                             const std::shared_ptr<Gameplay::ISignalsToViewReceiver>& signals) {
    if (signals) {
        // The last signal wins and locks are not counted: blocked, blocked, unblocked leaves the
        // input enabled.
        _blockUi = signals->SubscribeBlockUi([this](bool blocked) { _isEnabled = !blocked; });
    }
    _down = listener.Down().Subscribe([this](Engine::PointerEventData& e) { Forward(_onPointerDown, e); });
    _up = listener.Up().Subscribe([this](Engine::PointerEventData& e) { Forward(_onPointerUp, e); });
    _beginDrag = listener.BeginDrag().Subscribe(
        [this](Engine::PointerEventData& e) { Forward(_onPointerBeginDrag, e); });
    _drag = listener.Drag().Subscribe([this](Engine::PointerEventData& e) { Forward(_onPointerDrag, e); });
    _endDrag =
        listener.EndDrag().Subscribe([this](Engine::PointerEventData& e) { Forward(_onPointerEndDrag, e); });
    // This is an engine-wide setting, not one of this provider alone.
    Engine::Input::SetMultiTouchEnabled(false);
}

void InputProvider::Dispose() {
    _blockUi.Reset();
    _down.Reset();
    _up.Reset();
    _beginDrag.Reset();
    _drag.Reset();
    _endDrag.Reset();
}

void InputProvider::Forward(InputListener::PointerEvent& to, Engine::PointerEventData& e) const {
    // Dropped events are not queued, so nothing is replayed when the lock ends.
    if (_isEnabled) {
        to.Invoke(e);
    }
}

} // namespace Corvane::Tallyrun::GameUi
