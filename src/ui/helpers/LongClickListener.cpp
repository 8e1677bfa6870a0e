/*
 * Times a press by polling: pointer down stores the start time, pointer up cancels, and Update
 * fires the event and then the haptic once the limit has passed.
 */
#include "ui/helpers/LongClickListener.h"

#include "core/api/IHapticProvider.h"
#include "core/di/ProjectContext.h"
#include "engine/Time.h"

namespace Corvane::Tallyrun::UI {

void LongClickListener::DescribeCopy(Engine::CopyDescription<LongClickListener>& d) {
    d.Base<Engine::Behaviour>().Field(&LongClickListener::_hapticProvider);
}

Base::Event<>& LongClickListener::OnLongClick() {
    if (!_onLongClick) {
        _onLongClick = std::make_unique<Base::Event<>>();
    }
    return *_onLongClick;
}

void LongClickListener::OnPointerDown(Engine::PointerEventData& e) {
    (void)e;
    // A further pointer down restarts the timing from zero.
    _pointerDownTimestamp = Engine::Time::time();
    _isPointerDown = true;
}

void LongClickListener::OnPointerUp(Engine::PointerEventData& e) {
    (void)e;
    _isPointerDown = false;
}

void LongClickListener::Update() {
    // The comparison is strict, so a press exactly at the limit still waits for a later frame.
    if (!_isPointerDown || Engine::Time::time() - _pointerDownTimestamp <= Interval) {
        return;
    }
    // Cleared before the listeners run, so later frames return early until the next pointer down.
    _isPointerDown = false;
    if (_onLongClick) {
        _onLongClick->Invoke();
    }
    const std::shared_ptr<Haptic::IHapticProvider> haptic =
        _hapticProvider ? _hapticProvider
                        : Core::DI::ProjectContext::TryGetInstance<Haptic::IHapticProvider>();
    if (haptic) {
        haptic->OnMatch();
    }
}

void LongClickListener::OnDestroy() {
    // Tested directly because OnLongClick() would create the event just to clear it.
    if (_onLongClick) {
        _onLongClick->Clear();
    }
}

} // namespace Corvane::Tallyrun::UI
