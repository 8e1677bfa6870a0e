#include "app/context/SleepTimeoutController.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"

namespace Corvane::Tallyrun {

SleepTimeoutController& SleepTimeoutController::Instance() {
    return Core::Runtime::Current().GetOrCreate<SleepTimeoutController>();
}

void SleepTimeoutController::Init(AutoLockSetting isAutoLock, ScreenTimeout applyTimeout) {
    if (!isAutoLock) {
        throw Base::ArgumentNullException("userProfileManager");
    }
    if (!applyTimeout) {
        throw Base::ArgumentNullException("applyTimeout");
    }
    _isAutoLock = std::move(isAutoLock);
    _applyTimeout = std::move(applyTimeout);
}

void SleepTimeoutController::OnWindowOpened(OpenedWindowKind window) {
    if (!_isEnabled || !_applyTimeout) {
        return;
    }
    std::int32_t timeout = SleepTimeout::SystemSetting;
    if (window != OpenedWindowKind::Other && !_isAutoLock()) {
        timeout = SleepTimeout::NeverSleep;
    }
    _applyTimeout(timeout);
}

} // namespace Corvane::Tallyrun
