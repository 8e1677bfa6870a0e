#pragma once

#include "base/Subscription.h"
#include "game_ui/board/input/InputListener.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {
class ISignalsToViewReceiver;
}

namespace Corvane::Tallyrun::GameUi {

// The board's pointer events, passed on from the listener unless the game's
// input lock is on (then they are dropped, drags included). Switches the
// engine's multi-touch off, so one finger is followed. Main thread only.
class InputProvider {
public:
    // `listener` must outlive the provider; `signals` may be null (no lock
    // is then heard).
    InputProvider(InputListener& listener, const std::shared_ptr<Gameplay::ISignalsToViewReceiver>& signals);
    virtual ~InputProvider() = default;
    InputProvider(const InputProvider&) = delete;
    InputProvider& operator=(const InputProvider&) = delete;

    InputListener::PointerEvent& OnPointerDown() { return _onPointerDown; }
    InputListener::PointerEvent& OnPointerUp() { return _onPointerUp; }
    InputListener::PointerEvent& OnPointerBeginDrag() { return _onPointerBeginDrag; }
    InputListener::PointerEvent& OnPointerDrag() { return _onPointerDrag; }
    InputListener::PointerEvent& OnPointerEndDrag() { return _onPointerEndDrag; }

    bool IsEnabled() const { return _isEnabled; }
    // Drops every subscription; a second call does nothing.
    virtual void Dispose();

private:
    void Forward(InputListener::PointerEvent& to, Engine::PointerEventData& e) const;

    InputListener::PointerEvent _onPointerDown;
    InputListener::PointerEvent _onPointerUp;
    InputListener::PointerEvent _onPointerBeginDrag;
    InputListener::PointerEvent _onPointerDrag;
    InputListener::PointerEvent _onPointerEndDrag;
    bool _isEnabled = true;

    Base::Subscription _blockUi;
    Base::Subscription _down;
    Base::Subscription _up;
    Base::Subscription _beginDrag;
    Base::Subscription _drag;
    Base::Subscription _endDrag;
};

} // namespace Corvane::Tallyrun::GameUi
