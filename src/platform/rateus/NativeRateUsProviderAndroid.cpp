/*
 * Answers the crash and ANR questions from the device utilities and sends the dialog and store
 * requests to a static Java helper. The dialog request waits in a detached task, while the store
 * request is made at once. Each helper call builds its own short-lived invoker, so the utilities
 * pointer is the object's only state.
 */
#include "platform/rateus/NativeRateUsProviderAndroid.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskClock.h"
#include "platform/bridge/AndroidInvoker.h"
#include "session/api/platform/IVaneUtils.h"

#include <exception>
#include <string>

namespace Corvane::Platform {

namespace {

// -1 is the device's "never".
Core::TimeSpan SinceSeconds(std::int64_t seconds) {
    return seconds == -1 ? Core::TimeSpan() : Core::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

// Takes the delay by value and touches no member, so the wait does not depend on the provider
// staying alive.
Core::Tasks::Task<> ShowAfter(double seconds) {
    co_await Core::Tasks::Delay(seconds);
    AndroidNativeInvoker(std::string(NativeRateUsProviderAndroid::HelperClass))
        .CallStatic("ShowRateUsDialog", {});
}

} // namespace

NativeRateUsProviderAndroid::NativeRateUsProviderAndroid(std::shared_ptr<IVaneUtils> vaneUtils)
    : _vaneUtils(std::move(vaneUtils)) {
    if (!_vaneUtils) {
        throw Base::ArgumentNullException("vaneUtils");
    }
}

Core::TimeSpan NativeRateUsProviderAndroid::GetLastAnrDateTime() {
    return SinceSeconds(_vaneUtils->SecondsFromLastAnr());
}

Core::TimeSpan NativeRateUsProviderAndroid::GetLastCrashDateTime() {
    return SinceSeconds(_vaneUtils->SecondsFromLastCrash());
}

void NativeRateUsProviderAndroid::ShowRateDialog(std::int32_t delayMilliseconds) {
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 seconds, where an integer division
    // would give 1. The task is detached, so the dialog's outcome is not returned to the caller.
    Core::Tasks::Forget(ShowAfter(delayMilliseconds / 1000.0));
}

bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
    const NativeArg package[] = {std::string(AppPackage)};
    AndroidNativeInvoker(std::string(HelperClass)).CallStatic("OpenAppInPlayStore", package);
    // True means that the call was made without throwing. The helper's own reply is not looked at.
    return true;
}

} // namespace Corvane::Platform
