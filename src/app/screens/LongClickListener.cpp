/*
 * Turns a press held longer than Interval into one long click. The pointer handlers record when a
 * press starts and ends, and Update compares the elapsed time.
 */
#include "app/screens/LongClickListener.h"

#include "app/runtime/IHapticProvider.h"
#include "engine/Time.h"

namespace Corvane::Tallyrun::UI {

Base::Event<>& LongClickListener::OnLongClick() {
    // Created on first request, so Update must allow for a null event when nobody has asked for
    // it.
    if (!_onLongClick) {
        _onLongClick = std::make_unique<Base::Event<>>();
    }
    return *_onLongClick;
}

void LongClickListener::OnPointerDown(Engine::PointerEventData& e) {
    (void)e;
    _pointerDownTimestamp = Engine::Time::time();
    _isPointerDown = true;
}

void LongClickListener::OnPointerUp(Engine::PointerEventData& e) {
    (void)e;
    _isPointerDown = false;
}

void LongClickListener::Update() {
    if (!_isPointerDown || Engine::Time::time() - _pointerDownTimestamp <= Interval) {
        return;
    }
    // Cleared before the handlers run, so one press fires once however long it lasts.
    _isPointerDown = false;
    if (_onLongClick) {
        _onLongClick->Invoke();
    }
    if (_hapticProvider) {
        _hapticProvider->OnMatch();
    }
}

void LongClickListener::OnDestroy() {
    if (_onLongClick) {
        _onLongClick->Clear();
    }
}

} // namespace Corvane::Tallyrun::UI
